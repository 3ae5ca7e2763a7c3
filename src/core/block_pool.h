#pragma once
#include <cstddef>
#include <vector>

namespace linerun {

// Heap blocks of one size, kept for reuse once given back: a run makes and
// frees a record and a small block of storage for every parameter of
// every call. A block taken from here is as zero-filled as a newly
// allocated one, and each block is allocated alone at its exact size, so
// the sanitizer build still reports a write past its end; while kept, a
// block is poisoned there, so a use after it was given back is reported too.
class BlockPool {
 public:
  explicit BlockPool(size_t bytes) : bytes_(bytes) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;
  ~BlockPool();
  size_t bytes() const { return bytes_; }
  // A zero-filled block, or null when memory runs out.
  void* Take();
  // Accepts null; the block must have come from this pool's Take.
  void Give(void* block);

 private:
  static constexpr size_t kMostKept = 4096;
  size_t bytes_;
  std::vector<void*> kept_;
};

// Storage blocks of any size: the sizes every scalar and plain string
// takes come from pools of their own, any other size straight from the heap.
class StoragePool {
 public:
  // A zero-filled block of `bytes`, or null when memory runs out.
  unsigned char* Take(size_t bytes);
  // Accepts null; `bytes` must be what the block was taken with.
  void Give(unsigned char* block, size_t bytes);

 private:
  BlockPool* PoolFor(size_t bytes);
  // One byte (CHAR), two (WORD), four, eight, and a plain string with its
  // guard byte.
  BlockPool pools_[5] = {BlockPool(1), BlockPool(2), BlockPool(4), BlockPool(8), BlockPool(256)};
};

}  // namespace linerun
