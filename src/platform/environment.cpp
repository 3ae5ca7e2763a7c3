// Portable: the C library's getenv is the same on every system the engine
// builds for.
#include "platform/environment.h"

#include <cstdlib>

namespace linerun::platform {

std::string EnvironmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? value : "";
}

}  // namespace linerun::platform
