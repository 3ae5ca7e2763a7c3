#pragma once
// Resources that the executable file format itself carries: on Windows the
// resources that the usual resource tools add to a .exe. The bundle (the
// program and the resources the tool adds) comes first; these are asked
// for a type and name that the bundle lacks.
#include <cstddef>
#include <cstdint>
#include <string>

namespace linerun::platform {

// A resource type or name: a 16-bit number or a text.
struct ModuleResourceId {
  bool isNumber;
  uint16_t number;
  std::string text;
};

// The bytes of the running executable's own resource of that type and
// name; they stay valid for the whole run. False when there is none
// (always where executables carry no resources).
bool FindModuleResource(const ModuleResourceId& type, const ModuleResourceId& name, const uint8_t*& data,
                        size_t& size);

}  // namespace linerun::platform
