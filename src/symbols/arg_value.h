#pragma once
#include <cstdint>

#include "core/symbol.h"

namespace linerun {

// Wanted types beyond the twenty type codes: groups of types.
enum WantedGroup : int {
  WANT_NUMBER = 20,  // any numeric type
  WANT_ANY = 21,     // anything
  WANT_HANDLE = 25,  // anything; a number literal is taken as a window handle
};

// The value of one argument in every form a command may need.
struct ArgValue {
  int32_t intValue;
  float floatValue;
  double doubleValue;
  Symbol* symbol;       // when the argument is a name
  const char* text;     // string values; for MEMORY, the block
  uint32_t raw;         // the 32-bit cell of handle-like values
  unsigned char* dataPtr;  // the symbol's data, when the argument is a name
  int64_t int64Value;
  uint8_t charValue;
  uint8_t type;
};

bool IsNumericType(int type);

}  // namespace linerun
