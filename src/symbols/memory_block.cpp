#include "symbols/memory_block.h"

#include <cstdlib>
#include <cstring>

namespace linerun {
namespace {

// The size sits in a header before the bytes; 16 keeps the bytes aligned
// for any value a library may store there.
constexpr size_t kHeader = 16;

unsigned char* HeaderOf(const unsigned char* block) { return const_cast<unsigned char*>(block) - kHeader; }

}  // namespace

unsigned char* AllocateBlock(size_t size) {
  // A zero byte past the block's end ends a block read as text.
  auto* raw = static_cast<unsigned char*>(std::calloc(1, kHeader + size + 1));
  if (raw == nullptr) return nullptr;
  std::memcpy(raw, &size, sizeof size);
  return raw + kHeader;
}

unsigned char* ResizeBlock(unsigned char* block, size_t size) {
  if (block == nullptr) return AllocateBlock(size);
  const size_t old = BlockSize(block);
  if (size == 0) {
    FreeBlock(block);
    return nullptr;
  }
  auto* raw = static_cast<unsigned char*>(std::realloc(HeaderOf(block), kHeader + size + 1));
  if (raw == nullptr) {
    FreeBlock(block);
    return nullptr;
  }
  if (size > old) std::memset(raw + kHeader + old, 0, size - old);
  raw[kHeader + size] = 0;
  std::memcpy(raw, &size, sizeof size);
  return raw + kHeader;
}

void FreeBlock(unsigned char* block) {
  if (block != nullptr) std::free(HeaderOf(block));
}

size_t BlockSize(const unsigned char* block) {
  if (block == nullptr) return 0;
  size_t size;
  std::memcpy(&size, HeaderOf(block), sizeof size);
  return size;
}

}  // namespace linerun
