/*
 * Allocates and frees argument blocks whose slots share a single zeroed buffer, so the args
 * pointers lead into it and are not freed one by one.
 */
#include "core/arg_block.h"

#include <cstdlib>

namespace linerun {

ArgBlock* AllocateArgBlock(int n) {
  if (n < 1 || n > kMaxArgs) return nullptr;
  auto* block = static_cast<ArgBlock*>(std::calloc(1, sizeof(ArgBlock)));
  if (block == nullptr) return nullptr;
  block->slotBuffer = static_cast<char*>(std::calloc(static_cast<size_t>(n) * kSlotSize + 1, 1));
  if (block->slotBuffer == nullptr) {
    std::free(block);
    return nullptr;
  }
  for (int i = 0; i < n; ++i) {
    // Slot 2 starts at byte 512; pointers from n onwards stay null.
    block->args[i] = block->slotBuffer + i * kSlotSize;
    block->kinds[i] = ARG_OTHER;
  }
  block->resultType = kNoResult;
  return block;
}

void FreeArgBlock(ArgBlock* block) {
  if (block == nullptr) return;
  std::free(block->slotBuffer);
  std::free(block->argCopy);
  std::free(block);
}

}  // namespace linerun
