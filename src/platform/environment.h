#pragma once
// The process's environment variables.
#include <string>

namespace linerun::platform {

// The value of an environment variable; empty when it is unset.
std::string EnvironmentValue(const std::string& name);

}  // namespace linerun::platform
