/*
 * Recycles symbol records through a last-in, first-out list on top of calloc and free, keeping
 * them poisoned while they wait.
 */
#include "core/record_pool.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/symbol.h"

#if defined(__SANITIZE_ADDRESS__)
#define LINERUN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINERUN_ASAN 1
#endif
#endif
#ifdef LINERUN_ASAN
#include <sanitizer/asan_interface.h>
#define POISON(record) ASAN_POISON_MEMORY_REGION(record, sizeof(Symbol))
#define UNPOISON(record) ASAN_UNPOISON_MEMORY_REGION(record, sizeof(Symbol))
#else
#define POISON(record) ((void)(record))
#define UNPOISON(record) ((void)(record))
#endif

namespace linerun {

RecordPool::~RecordPool() {
  for (Symbol* record : kept_) {
    UNPOISON(record);
    std::free(record);
  }
}

Symbol* RecordPool::Take() {
  if (kept_.empty()) return static_cast<Symbol*>(std::calloc(1, sizeof(Symbol)));
  Symbol* record = kept_.back();
  kept_.pop_back();
  // Must come before the memset, which would otherwise be reported as a use of a freed record.
  UNPOISON(record);
  std::memset(static_cast<void*>(record), 0, sizeof(Symbol));
  return record;
}

void RecordPool::Give(Symbol* record) {
  if (record == nullptr) return;
  if (kept_.size() < kMostKept) {
    try {
      kept_.push_back(record);
      // Poisoned only once push_back has succeeded: if that throws, the record drops through to
      // free unpoisoned, as does one beyond kMostKept.
      POISON(record);
      return;
    } catch (const std::bad_alloc&) {
    }
  }
  std::free(record);
}

}  // namespace linerun
