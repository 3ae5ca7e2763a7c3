#pragma once
// Questions the command-line tool asks about files and its environment
// before it reads or writes them.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/environment.h"

namespace linerun::platform {

// Why `path` cannot be read, in the system's words ("No such file or
// directory", "Permission denied", "is a directory").
std::string ReadFailureReason(const std::string& path);
// The system's words for the failure of the last call that failed.
std::string LastFailureReason();
// True when both paths name the same existing file (also through links).
bool SameFile(const std::string& first, const std::string& second);
bool IsDirectory(const std::string& path);
// All of standard input, to its end; false when it cannot be read.
bool ReadStandardInput(std::vector<unsigned char>& bytes);

}  // namespace linerun::platform
