#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace linerun {

// The blocks whose end a command looks for ahead of the run. Each kind says
// which lines open a nested block of its own, which close one, and which
// end it early (see Interpreter::FindBlockEnd).
enum class BlockKind : uint8_t {
  kIfFalse,  // an IF whose condition failed: its top-level ELSE, or its END IF
  kElse,     // an ELSE reached by running: its END IF
  kSelect,
  kRepeat,
  kWhile,
  kType,  // a TYPE body: its END TYPE; a TYPE inside it is refused
};

}  // namespace linerun

namespace linerun {

// The ends found so far, per kind and opening line. A block's end depends
// on the program text alone, so one scan per line answers for the whole
// run; reference mode keeps nothing and scans every time.
class BlockEnds {
 public:
  static constexpr int64_t kNotScanned = -2;
  void Reset(uint32_t lineCount);
  // The kept end, or kNotScanned.
  int64_t Kept(uint32_t opener, BlockKind kind) const {
    const std::vector<int64_t>& ends = ends_[static_cast<size_t>(kind)];
    return opener < ends.size() ? ends[opener] : kNotScanned;
  }
  void Keep(uint32_t opener, BlockKind kind, int64_t end);

 private:
  static constexpr size_t kKinds = static_cast<size_t>(BlockKind::kType) + 1;
  std::array<std::vector<int64_t>, kKinds> ends_;
  uint32_t lineCount_ = 0;
  bool keeping_ = false;
};

}  // namespace linerun
