// The counted loop, the loop tested at its head and the loop tested at its end.
#include <cstring>

#include "commands/control/loops.h"

#include "core/command_handlers.h"
#include "core/control_frames.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

// FOR: the loop's whole state lives in its variable, so the body always runs
// at least once and the end line decides whether to go round again.
ArgBlock* commands::BeginCountedLoop(Interpreter& in, ArgBlock* block) {
  uint8_t failure = 0;
  Symbol* counter = in.ProbeArg(block, 0, true, failure);
  if (counter == nullptr) {
    if (failure != kErrUnknownName) {
      in.errorCode = failure;
      return nullptr;
    }
    counter = in.CreateSymbol(block->args[0], INT, 1, nullptr);
    if (counter == nullptr) return nullptr;
    // Made here rather than found, yet written after its bounds run.
    in.Hold(counter);
  }
  if (!IsCounterType(counter->type) || counter->data == nullptr) {
    in.errorCode = kErrIntRequired;
    return nullptr;
  }
  // Reading the bounds may look the variable's array up again.
  unsigned char* value = counter->data;
  ArgValue start;
  if (!in.GetArgValue(start, block, 1, WANT_NUMBER)) return nullptr;
  WriteCounter(value, start.intValue);
  counter->line = static_cast<int32_t>(in.currentLine);
  ArgValue limit;
  if (!in.GetArgValue(limit, block, 2, WANT_NUMBER)) return nullptr;
  counter->step = 1;
  counter->limit = limit.intValue;
  if (block->argCount == 4) {
    ArgValue step;
    if (!in.GetArgValue(step, block, 3, WANT_NUMBER)) return nullptr;
    counter->step = step.intValue;
  }
  return block;
}

ArgBlock* commands::EndCountedLoop(Interpreter& in, ArgBlock* block) {
  return StepCountedLoop(in, block, in.FindArg(block, 0, true));
}

ArgBlock* commands::BeginWhileLoop(Interpreter& in, ArgBlock* block) {
  return EnterWhileLoop(in, block, [&] { return block->argCount > 0 ? in.EvaluateArg(block, 0) : in.Evaluate(""); });
}

ArgBlock* commands::EndWhileLoop(Interpreter& in, ArgBlock* block) {
  if (in.PopControl() != kWhileMark) {
    in.errorCode = kErrWendOutsideWhile;
    return nullptr;
  }
  in.currentLine = static_cast<uint32_t>(in.PopControl());
  return block;
}

ArgBlock* commands::BeginRepeatLoop(Interpreter& in, ArgBlock* block) {
  if (in.FindBlockEnd(in.currentLine, BlockKind::kRepeat) < 0) {
    in.errorCode = kErrNoUntil;
    return nullptr;
  }
  if (block->argCount != 0) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  if (!in.PushFrame(static_cast<int32_t>(in.currentLine) - 1, kRepeatMark)) {
    in.errorCode = kErrControlStackFull;
    return nullptr;
  }
  return block;
}

// LOOP [UNTIL condition]: without a condition the body runs once; the
// condition is read as a whole number, so 0.5 counts as 0 and repeats.
ArgBlock* commands::EndRepeatLoop(Interpreter& in, ArgBlock* block) {
  int32_t condition = 1;
  if (block->argCount == 1) {
    ArgValue value;
    if (in.GetArgValue(value, block, 0, WANT_NUMBER)) condition = value.intValue;
  }
  if (in.PopControl() != kRepeatMark) {
    if (in.errorCode == 0) in.errorCode = kErrUntilOutsideDo;
    return nullptr;
  }
  const int32_t head = in.PopControl();
  if (in.errorCode != 0) return nullptr;
  if (condition == 0) in.currentLine = static_cast<uint32_t>(head);
  return block;
}

}  // namespace linerun
