#pragma once
#include <cstdint>
#include <string_view>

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

// The value of a named constant; a name the table lacks fails the build
// where it is used in a constant expression.
consteval uint32_t NamedConstantValue(std::string_view name) {
  for (const NamedConstant& constant : kNamedConstants) {
    if (name == constant.name) return constant.value;
  }
  throw "no such named constant";
}

// Entry of the file commands' status word.
inline constexpr int kFileStatusEntry = 70;

}  // namespace linerun
