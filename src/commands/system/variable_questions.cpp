// TARGETTYPE and HASBLOCK: questions about a variable rather than its value.
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

// The type of what a POINTER points at; -1 for nothing (or a released target).
ArgBlock* commands::GetTargetType(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, POINTER)) return nullptr;
  const Symbol* target = value.symbol != nullptr ? in.LiveTarget(value.symbol) : nullptr;
  in.ReturnInt(block, target != nullptr ? static_cast<int32_t>(target->type) : -1);
  return block;
}

// Whether a variable's value lives in a block of its own (through a pointer,
// the target's); 0 for a value that is not a variable.
ArgBlock* commands::TestHasBlock(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_ANY)) return nullptr;
  const Symbol* variable = value.symbol;
  if (variable != nullptr && variable->type == POINTER) {
    if (const Symbol* target = in.LiveTarget(variable)) variable = target;
  }
  in.ReturnInt(block, variable != nullptr && variable->hasBlock != 0 ? 1 : 0);
  return block;
}

}  // namespace linerun
