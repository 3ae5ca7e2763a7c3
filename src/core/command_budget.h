#pragma once
// Fuzzing builds (compiled with LINERUN_COMMAND_BUDGET) stop a run after a
// set number of commands, so that a program that never ends still ends;
// in every other build there is neither a budget nor a check.
#ifdef LINERUN_COMMAND_BUDGET
#include <cstdint>

namespace linerun::command_budget {

// Commands a run may still dispatch; negative for no limit. Once spent,
// every further command fails, so no error path keeps a loop going.
inline int64_t left = -1;

inline bool Spend() {
  if (left < 0) return true;
  if (left == 0) return false;
  --left;
  return true;
}

}  // namespace linerun::command_budget
#endif
