#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace linerun::tool {

// An option a command accepts: "--name", with a one-letter form "-x" when
// `letter` is set; with `takesValue`, written "--name V", "--name=V", "-x V"
// or "-xV".
struct OptionRule {
  std::string_view name;
  char letter = '\0';
  bool takesValue = false;
};

// A command's arguments: its operands ("-" is one: standard input) and its
// options by long name, each with every value given, in order.
struct CommandLine {
  std::vector<std::string> operands;
  std::map<std::string, std::vector<std::string>, std::less<>> options;

  bool Has(std::string_view name) const { return options.find(name) != options.end(); }
  // The last value given, or "" when none.
  std::string Value(std::string_view name) const;
};

// False with `error` set for an option the command does not know or one
// without its value. "--" ends the options.
bool ParseCommandLine(const std::vector<std::string>& args, std::span<const OptionRule> rules,
                      CommandLine& parsed, std::string& error);

}  // namespace linerun::tool
