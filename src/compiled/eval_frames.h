// Working storage of compiled evaluations: one frame per nesting depth,
// made on first use and reused, so that a warm evaluation allocates nothing
// even though commands called from an expression evaluate again.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "expr/operators.h"

namespace linerun::compiled {

// The most results one compiled expression stores, over all its groups:
// within both of the text evaluator's slot limits, so that no compiled
// expression can run out of slots.
inline constexpr int kMaxStoredResults = 28;

struct EvalFrame {
  expr::Group group;
  expr::GroupResults results;
  expr::Operand stored[kMaxStoredResults];
};

class EvalFrames {
 public:
  // The frame of the current depth, or null when memory runs out.
  EvalFrame* Enter();
  void Leave() { --depth_; }

 private:
  std::vector<std::unique_ptr<EvalFrame>> frames_;
  uint32_t depth_ = 0;
};

}  // namespace linerun::compiled
