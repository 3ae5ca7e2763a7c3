#pragma once
#include <cstdint>

#include "core/arg_block.h"

namespace linerun {

// How many arguments a command takes, and the error code a wrong count
// stops it with; the arguments column of the command table (opcodes.def).
struct ArgRule {
  uint16_t least;
  uint16_t most;
  uint8_t errorCode;
  // True when the dispatcher checks the count before the handler runs;
  // false when the handler checks it itself (or there is nothing to check).
  bool checkedByDispatcher;

  constexpr bool Admits(uint16_t count) const { return count >= least && count <= most; }
};

// From `least` to `most` arguments, checked before the handler runs.
constexpr ArgRule Args(uint16_t least, uint16_t most, uint8_t errorCode) {
  return {least, most, errorCode, true};
}

// The same rule, checked by the handler itself: it does something first
// that must come before the count error (DO looks for its LOOP), or the
// check sits where the handler shares it with other callers (DIM's names,
// which a type's body declares too).
constexpr ArgRule ArgsInHandler(uint16_t least, uint16_t most, uint8_t errorCode) {
  return {least, most, errorCode, false};
}

// No fixed count: the handler reads what it is given.
inline constexpr ArgRule AnyArgs = {0, kMaxArgs, 0, false};

}  // namespace linerun
