// The loops' logic shared by their handlers and the kept forms of their
// lines: the parts a handler reads from its line's text are given.
#pragma once
#include <cstring>

#include "core/control_frames.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

inline int32_t ReadCounter(const unsigned char* data) {
  int32_t value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

inline void WriteCounter(unsigned char* data, int32_t value) { std::memcpy(data, &value, sizeof value); }

inline bool IsCounterType(TypeCode type) { return type == INT || type == UINT; }

// NEXT with its counter found (null: the lookup failed, errorCode set).
inline ArgBlock* StepCountedLoop(Interpreter& in, ArgBlock* block, Symbol* counter) {
  if (counter == nullptr) return nullptr;
  if (!IsCounterType(counter->type) || counter->step == 0 || counter->data == nullptr) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  const auto next = static_cast<int32_t>(static_cast<uint32_t>(ReadCounter(counter->data)) +
                                         static_cast<uint32_t>(counter->step));
  WriteCounter(counter->data, next);
  const bool finished = (counter->step > 0 && next > counter->limit) ||
                        (counter->step < 0 && next < counter->limit);
  if (finished) {
    counter->step = 0;
    counter->limit = 0;
    counter->line = 0;
  } else {
    in.currentLine = static_cast<uint32_t>(counter->line);
  }
  return block;
}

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
