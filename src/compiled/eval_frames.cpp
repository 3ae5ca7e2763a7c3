#include "compiled/eval_frames.h"

#include <new>

namespace linerun::compiled {

EvalFrame* EvalFrames::Enter() {
  if (depth_ == frames_.size()) {
    std::unique_ptr<EvalFrame> frame(new (std::nothrow) EvalFrame);
    if (frame == nullptr) return nullptr;
    try {
      frames_.push_back(std::move(frame));
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return frames_[depth_++].get();
}

}  // namespace linerun::compiled
