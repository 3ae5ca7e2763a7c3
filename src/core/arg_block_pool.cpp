// The interpreter's blocks for decoded lines: the run loop's own, and the
// spare ones that lines decoded beside it reuse.
#include "core/interpreter.h"

namespace linerun {

ArgBlock* Interpreter::NewArgBlock(int n) {
  ArgBlock* block = AllocateArgBlock(n);
  if (block == nullptr) Reset("Out of Memory");
  return block;
}

ArgBlock* Interpreter::AllocateSpareArgBlock() {
  // Not NewArgBlock: a reset in the middle of a run would pull the line
  // table from under the run loop; the caller reports the shortage instead.
  return AllocateArgBlock(kMaxArgs);
}

}  // namespace linerun
