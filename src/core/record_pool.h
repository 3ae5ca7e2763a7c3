#pragma once
#include <cstddef>
#include <vector>

namespace linerun {

struct Symbol;

// Symbol records, kept for reuse once freed: a run makes and frees a
// record for every parameter of every call, and a record taken from here
// is as zero-filled as a newly allocated one. In the sanitizer build a kept
// record is poisoned, so a use after it was freed is still reported.
class RecordPool {
 public:
  RecordPool() = default;
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;
  ~RecordPool();
  // A zero-filled record, or null when memory runs out.
  Symbol* Take();
  // Accepts null.
  void Give(Symbol* record);

 private:
  static constexpr size_t kMostKept = 4096;
  std::vector<Symbol*> kept_;
};

}  // namespace linerun
