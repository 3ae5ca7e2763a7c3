/*
 * Sorts a command's arguments into operands and options by the rules the command passes in. Each
 * option is looked up by long name or by letter and its value stored under the long name, so Has
 * and Value find it however it was written. The first bad option ends the parse, and what was read
 * before it stays in the result.
 */
#include "linerun/command_line.h"

namespace linerun::tool {
namespace {

const OptionRule* FindLong(std::span<const OptionRule> rules, std::string_view name) {
  for (const OptionRule& rule : rules) {
    if (rule.name == name) return &rule;
  }
  return nullptr;
}

const OptionRule* FindLetter(std::span<const OptionRule> rules, char letter) {
  for (const OptionRule& rule : rules) {
    if (rule.letter != '\0' && rule.letter == letter) return &rule;
  }
  return nullptr;
}

}  // namespace

std::string CommandLine::Value(std::string_view name) const {
  const auto found = options.find(name);
  return found == options.end() || found->second.empty() ? std::string() : found->second.back();
}

bool ParseCommandLine(const std::vector<std::string>& args, std::span<const OptionRule> rules,
                      CommandLine& parsed, std::string& error) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" and an empty argument are operands by their length. Options may still follow an
    // operand.
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionRule* rule = nullptr;
    std::string written;
    std::string value;
    bool hasValue = false;
    if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      written = arg.substr(0, equals);
      rule = FindLong(rules, std::string_view(written).substr(2));
      if (equals != std::string::npos) {
        // The split is at the first "=", so "--name=a=b" gives "a=b", and "--name=" counts as a
        // given, empty value.
        value = arg.substr(equals + 1);
        hasValue = true;
      }
    } else {
      written = arg.substr(0, 2);
      rule = FindLetter(rules, arg[1]);
      if (arg.size() > 2) {
        // Letters do not combine: in "-ab" the "b" is the value of "-a".
        value = arg.substr(2);
        hasValue = true;
      }
    }
    if (rule == nullptr) {
      error = "unknown option " + written;
      return false;
    }
    if (!rule->takesValue && hasValue) {
      error = "option " + written + " takes no value";
      return false;
    }
    if (rule->takesValue && !hasValue) {
      if (i + 1 >= args.size()) {
        error = "option " + written + " needs a value";
        return false;
      }
      // The next argument is taken as it stands, even when it starts with "-".
      value = args[++i];
    }
    parsed.options[std::string(rule->name)].push_back(value);
  }
  return true;
}

}  // namespace linerun::tool
