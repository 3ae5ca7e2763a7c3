// The interpreter's blocks for decoded lines: the run loop's own, and the
// spare ones that lines decoded beside it reuse.
#include "core/interpreter.h"

namespace linerun {

ArgBlock* Interpreter::NewArgBlock(int n) {
  ArgBlock* block = AllocateArgBlock(n);
  if (block == nullptr) Reset("Out of Memory");
  return block;
}

ArgBlock* Interpreter::AcquireArgBlock() {
  if (!spareArgBlocks_.empty()) {
    ArgBlock* block = spareArgBlocks_.back();
    spareArgBlocks_.pop_back();
    return block;
  }
  // Not NewArgBlock: a reset in the middle of a run would pull the line
  // table from under the run loop; the caller reports the shortage instead.
  return AllocateArgBlock(kMaxArgs);
}

void Interpreter::ReleaseArgBlock(ArgBlock* block) {
  if (block == nullptr) return;
  spareArgBlocks_.push_back(block);
}

}  // namespace linerun
