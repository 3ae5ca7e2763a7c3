// The control stack.
#include "core/control_frames.h"

#include "core/interpreter.h"

namespace linerun {

bool Interpreter::PushControl(int32_t entry) {
  if (controlStack == nullptr || controlTop >= kControlStackEntries) return false;
  controlStack[controlTop++] = entry;
  return true;
}

// A missing or empty stack gives 0 without setting an error, so callers compare the popped entry
// with the mark they expect.
int32_t Interpreter::PopControl() {
  if (controlStack == nullptr || controlTop == 0) return 0;
  return controlStack[--controlTop];
}

}  // namespace linerun
