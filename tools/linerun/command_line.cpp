#include "linerun/command_line.h"

namespace linerun::tool {
namespace {

const OptionSpec* FindLong(std::span<const OptionSpec> specs, std::string_view name) {
  for (const OptionSpec& spec : specs) {
    if (spec.name == name) return &spec;
  }
  return nullptr;
}

const OptionSpec* FindLetter(std::span<const OptionSpec> specs, char letter) {
  for (const OptionSpec& spec : specs) {
    if (spec.letter != '\0' && spec.letter == letter) return &spec;
  }
  return nullptr;
}

}  // namespace

std::string CommandLine::Value(std::string_view name) const {
  const auto found = options.find(name);
  return found == options.end() || found->second.empty() ? std::string() : found->second.back();
}

bool ParseCommandLine(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                      CommandLine& parsed, std::string& error) {
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      parsed.operands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    const OptionSpec* spec = nullptr;
    std::string written;
    std::string value;
    bool hasValue = false;
    if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      written = arg.substr(0, equals);
      spec = FindLong(specs, std::string_view(written).substr(2));
      if (equals != std::string::npos) {
        value = arg.substr(equals + 1);
        hasValue = true;
      }
    } else {
      written = arg.substr(0, 2);
      spec = FindLetter(specs, arg[1]);
      if (arg.size() > 2) {
        value = arg.substr(2);
        hasValue = true;
      }
    }
    if (spec == nullptr) {
      error = "unknown option " + written;
      return false;
    }
    if (!spec->takesValue && hasValue) {
      error = "option " + written + " takes no value";
      return false;
    }
    if (spec->takesValue && !hasValue) {
      if (i + 1 >= args.size()) {
        error = "option " + written + " needs a value";
        return false;
      }
      value = args[++i];
    }
    parsed.options[std::string(spec->name)].push_back(value);
  }
  return true;
}

}  // namespace linerun::tool
