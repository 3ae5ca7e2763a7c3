// Portable: the C library's getenv is the same on every system the engine
// builds for.
#include "platform/environment.h"

#include <cstdlib>
#include <cstring>

namespace linerun::platform {

std::string EnvironmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? value : "";
}

bool EnvironmentFlag(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

}  // namespace linerun::platform
