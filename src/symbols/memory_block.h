#pragma once
#include <cstddef>

namespace linerun {

// Memory blocks of MEMORY variables: zero-filled heap bytes that remember
// the size they were last allocated or resized to, so that writes can be
// bounded by the block itself whatever a variable has recorded.

// A zero-filled block of `size` bytes (an empty block for 0); null when
// memory runs out.
unsigned char* AllocateBlock(size_t size);
// Resizes keeping the content up to the smaller size (new bytes zero).
// A size of 0 releases the block. Null when the block is released or
// memory runs out; the old block is released then too.
unsigned char* ResizeBlock(unsigned char* block, size_t size);
void FreeBlock(unsigned char* block);
// The size the block was last given.
size_t BlockSize(const unsigned char* block);

}  // namespace linerun
