#pragma once
#include <string>

namespace linerun::tool {

// The tool's own exit status. A program's run ends with kSuccess whatever
// the program did, unless `run --status` asks otherwise.
inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;

// Prints "linerun: MESSAGE" on standard error and gives `status` back.
int Complain(int status, const std::string& message);

}  // namespace linerun::tool
