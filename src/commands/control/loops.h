// The loops' logic shared by their handlers and the kept forms of their
// lines: the parts a handler reads from its line's text are given.
#pragma once
#include "core/control_frames.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// NEXT with its counter found (null: the lookup failed, errorCode set).
ArgBlock* StepCountedLoop(Interpreter& in, ArgBlock* block, Symbol* counter);

// WHILE: `condition()` gives the head's value once the loop's end is known.
template <typename Condition>
ArgBlock* EnterWhileLoop(Interpreter& in, ArgBlock* block, Condition condition) {
  const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kWhile);
  if (end < 0) {
    in.errorCode = kErrNoWend;
    return nullptr;
  }
  const double value = condition();
  if (in.errorCode != 0) return nullptr;
  if (value == 0.0) {
    in.currentLine = static_cast<uint32_t>(end);
    return block;
  }
  if (!in.PushFrame(static_cast<int32_t>(in.currentLine) - 1, kWhileMark)) {
    in.errorCode = kErrControlStackFull;
    return nullptr;
  }
  return block;
}

}  // namespace linerun
