// The counted loop, the loop tested at its head and the loop tested at its end.
#include <cstring>

#include "core/control_frames.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

int32_t ReadCounter(const unsigned char* data) {
  int32_t value;
  std::memcpy(&value, data, sizeof value);
  return value;
}

void WriteCounter(unsigned char* data, int32_t value) { std::memcpy(data, &value, sizeof value); }

bool IsCounterType(TypeCode type) { return type == INT || type == UINT; }

}  // namespace

// FOR: the loop's whole state lives in its variable, so the body always runs
// at least once and the end line decides whether to go round again.
ArgBlock* Interpreter::OP_BEGIN_COUNTED_LOOP(ArgBlock* block) {
  if (block->argCount == 0) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  uint8_t failure = 0;
  Symbol* counter = ProbeSymbol(block->args[0], true, failure);
  if (counter == nullptr) {
    if (failure != kErrUnknownName) {
      errorCode = failure;
      return nullptr;
    }
    counter = CreateSymbol(block->args[0], INT, 1, nullptr);
    if (counter == nullptr) return nullptr;
    // Made here rather than found, yet written after its bounds run.
    Hold(counter);
  }
  if (!IsCounterType(counter->type) || counter->data == nullptr) {
    errorCode = kErrIntRequired;
    return nullptr;
  }
  // Reading the bounds may look the variable's array up again.
  unsigned char* value = counter->data;
  ArgValue start;
  if (!GetArgValue(start, block, 1, WANT_NUMBER)) return nullptr;
  WriteCounter(value, start.intValue);
  counter->line = static_cast<int32_t>(currentLine);
  ArgValue limit;
  if (!GetArgValue(limit, block, 2, WANT_NUMBER)) return nullptr;
  counter->step = 1;
  counter->limit = limit.intValue;
  if (block->argCount == 4) {
    ArgValue step;
    if (!GetArgValue(step, block, 3, WANT_NUMBER)) return nullptr;
    counter->step = step.intValue;
  }
  return block;
}

ArgBlock* Interpreter::OP_END_COUNTED_LOOP(ArgBlock* block) {
  if (block->argCount == 0) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  Symbol* counter = FindSymbol(block->args[0], nullptr, true);
  if (counter == nullptr) return nullptr;
  if (!IsCounterType(counter->type) || counter->step == 0 || counter->data == nullptr) {
    errorCode = kErrWrongType;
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
    currentLine = static_cast<uint32_t>(counter->line);
  }
  return block;
}

ArgBlock* Interpreter::OP_BEGIN_WHILE_LOOP(ArgBlock* block) {
  const int64_t end = FindBlockEnd(currentLine, BlockKind::kWhile);
  if (end < 0) {
    errorCode = kErrNoWend;
    return nullptr;
  }
  const double condition = Evaluate(block->argCount > 0 ? block->args[0] : "");
  if (errorCode != 0) return nullptr;
  if (condition == 0.0) {
    currentLine = static_cast<uint32_t>(end);
    return block;
  }
  if (!PushFrame(static_cast<int32_t>(currentLine) - 1, kWhileMark)) {
    errorCode = kErrControlStackFull;
    return nullptr;
  }
  return block;
}

ArgBlock* Interpreter::OP_END_WHILE_LOOP(ArgBlock* block) {
  if (PopControl() != kWhileMark) {
    errorCode = kErrWendOutsideWhile;
    return nullptr;
  }
  currentLine = static_cast<uint32_t>(PopControl());
  return block;
}

ArgBlock* Interpreter::OP_BEGIN_REPEAT_LOOP(ArgBlock* block) {
  if (FindBlockEnd(currentLine, BlockKind::kRepeat) < 0) {
    errorCode = kErrNoUntil;
    return nullptr;
  }
  if (block->argCount != 0) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  if (!PushFrame(static_cast<int32_t>(currentLine) - 1, kRepeatMark)) {
    errorCode = kErrControlStackFull;
    return nullptr;
  }
  return block;
}

// LOOP [UNTIL condition]: without a condition the body runs once; the
// condition is read as a whole number, so 0.5 counts as 0 and repeats.
ArgBlock* Interpreter::OP_END_REPEAT_LOOP(ArgBlock* block) {
  int32_t condition = 1;
  if (block->argCount == 1) {
    ArgValue value;
    if (GetArgValue(value, block, 0, WANT_NUMBER)) condition = value.intValue;
  }
  if (PopControl() != kRepeatMark) {
    if (errorCode == 0) errorCode = kErrUntilOutsideDo;
    return nullptr;
  }
  const int32_t head = PopControl();
  if (errorCode != 0) return nullptr;
  if (condition == 0) currentLine = static_cast<uint32_t>(head);
  return block;
}

}  // namespace linerun
