// The executable's own PE resources.
#include <windows.h>

#include "platform/module_resources.h"

namespace linerun::platform {
namespace {

// The form FindResourceA takes: a number in the low word of the pointer,
// or a text (compared without regard to case).
LPCSTR AsResourceName(const ModuleResourceId& id) {
  return id.isNumber ? MAKEINTRESOURCEA(id.number) : id.text.c_str();
}

}  // namespace

bool FindModuleResource(const ModuleResourceId& type, const ModuleResourceId& name, const uint8_t*& data,
                        size_t& size) {
  HMODULE self = GetModuleHandleA(nullptr);
  HRSRC found = FindResourceA(self, AsResourceName(name), AsResourceName(type));
  if (found == nullptr) return false;
  HGLOBAL loaded = LoadResource(self, found);
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return false;
  // The module stays mapped until the process ends, and its resources with it.
  data = static_cast<const uint8_t*>(bytes);
  size = SizeofResource(self, found);
  return true;
}

}  // namespace linerun::platform
