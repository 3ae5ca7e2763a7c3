#pragma once
#include <string>
#include <vector>

namespace linerun::tool {

// The tool's commands. Each takes the arguments after its name and gives
// the tool's exit status (exit_status.h).
int RunCommand(const std::vector<std::string>& args);
int BuildCommand(const std::vector<std::string>& args);
int TokenizeCommand(const std::vector<std::string>& args);
int ListCommand(const std::vector<std::string>& args);

// Usage errors name the command's help: "linerun: MESSAGE (see linerun help CMD)".
int UsageError(const std::string& command, const std::string& message);

}  // namespace linerun::tool
