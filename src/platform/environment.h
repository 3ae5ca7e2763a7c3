#pragma once
// The process's environment variables.
#include <string>

namespace linerun::platform {

// The value of an environment variable; empty when it is unset.
std::string EnvironmentValue(const std::string& name);
// True when the environment variable is set to something other than "" or "0".
bool EnvironmentFlag(const char* name);

}  // namespace linerun::platform
