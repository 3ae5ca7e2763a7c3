#include "platform/module_resources.h"

namespace linerun::platform {

// ELF executables carry no resources: the bundle holds them all.
bool FindModuleResource(const ModuleResourceId&, const ModuleResourceId&, const uint8_t*&, size_t&) {
  return false;
}

}  // namespace linerun::platform
