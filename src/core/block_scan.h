#pragma once
#include <cstdint>

namespace linerun {

// The blocks whose end a command looks for ahead of the run. Each kind says
// which lines open a nested block of its own, which close one, and which
// end it early (see Interpreter::FindBlockEnd).
enum class BlockKind : uint8_t {
  kIfFalse,  // an IF whose condition failed: its top-level ELSE, or its END IF
  kElse,     // an ELSE reached by running: its END IF
  kSelect,
  kRepeat,
  kWhile,
  kType,  // a TYPE body: its END TYPE; a TYPE inside it is refused
};

}  // namespace linerun
