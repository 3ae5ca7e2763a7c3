/*
 * Keeps returned heap blocks on a stack for each pool's size, so the next request for that size
 * can skip the allocator. StoragePool picks a pool by exact size and otherwise uses calloc and
 * free.
 */
#include "core/block_pool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define LINERUN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINERUN_ASAN 1
#endif
#endif
#ifdef LINERUN_ASAN
#include <sanitizer/asan_interface.h>
#define POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define POISON(block, bytes) ((void)(block), (void)(bytes))
#define UNPOISON(block, bytes) ((void)(block), (void)(bytes))
#endif

namespace linerun {

BlockPool::~BlockPool() {
  for (void* block : kept_) {
    UNPOISON(block, bytes_);
    std::free(block);
  }
}

void* BlockPool::Take() {
  if (kept_.empty()) return std::calloc(1, bytes_);
  void* block = kept_.back();
  kept_.pop_back();
  UNPOISON(block, bytes_);
  // A reused block still holds its last user's bytes; it must be unpoisoned before this write.
  std::memset(block, 0, bytes_);
  return block;
}

void BlockPool::Give(void* block) {
  if (block == nullptr) return;
  if (kept_.size() < kMostKept) {
    try {
      // Growing the list may throw, so poisoning follows it and a block that was not kept reaches
      // free unpoisoned.
      kept_.push_back(block);
      POISON(block, bytes_);
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  std::free(block);
}

BlockPool* StoragePool::PoolFor(size_t bytes) {
  for (BlockPool& pool : pools_) {
    if (pool.bytes() == bytes) return &pool;
  }
  return nullptr;
}

unsigned char* StoragePool::Take(size_t bytes) {
  BlockPool* pool = PoolFor(bytes);
  return static_cast<unsigned char*>(pool != nullptr ? pool->Take() : std::calloc(bytes, 1));
}

void StoragePool::Give(unsigned char* block, size_t bytes) {
  // A 4-byte block given back as 8 would later be handed out as an 8-byte one.
  BlockPool* pool = PoolFor(bytes);
  if (pool != nullptr) {
    pool->Give(block);
  } else {
    std::free(block);
  }
}

}  // namespace linerun
