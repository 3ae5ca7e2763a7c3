#pragma once
#include <cstdint>

namespace linerun {

inline constexpr int kTypeDefNameSize = 32;
// User type names are cut to this many characters.
inline constexpr int kMaxTypeDefNameLength = 16;
inline constexpr int32_t kDefaultPacking = 8;

// One user-defined record type: its name and the body lines that declare
// its members, kept in definition order.
struct TypeDef {
  char name[kTypeDefNameSize];
  uint32_t firstLine;
  uint32_t lastLine;
  int32_t packing;
  TypeDef* prev;
  TypeDef* next;
};

// The first definition of that name (compared without regard to case), or null.
const TypeDef* FindTypeDef(const TypeDef* first, const char* name);

}  // namespace linerun
