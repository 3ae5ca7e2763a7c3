#pragma once
#include <cstdint>

namespace linerun {

// One named entry of the constant table (constants.def).
struct NamedConstant {
  int entry;
  const char* name;
  uint32_t value;
};

inline constexpr NamedConstant kNamedConstants[] = {
#define CONSTANT(entry, name, value) {entry, #name, value},
#include "core/constants.def"
#undef CONSTANT
};

// Entry of the file commands' status word.
inline constexpr int kFileStatusEntry = 70;

}  // namespace linerun
