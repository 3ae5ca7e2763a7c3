#pragma once
#include <cstddef>

#include "core/interpreter.h"

namespace linerun {

// Bytes of a work text: the longest text result and its terminator.
inline constexpr size_t kWorkTextBytes = kScratchTextSize + 1;

// A text buffer lent to one running command. Commands that keep text in
// hand while they read further arguments (a joined text, a template, a held
// argument) can be re-entered by those reads, since an argument may itself
// run a command; every running command therefore borrows a buffer of its
// own. Buffers go back to a pool and are reused, so warm commands allocate
// nothing and the stack stays small however deep the nesting.
class WorkText {
 public:
  WorkText();
  ~WorkText();
  WorkText(const WorkText&) = delete;
  WorkText& operator=(const WorkText&) = delete;

  // kWorkTextBytes bytes; null when memory ran out.
  char* data() const { return data_; }

 private:
  char* data_ = nullptr;
};

}  // namespace linerun
