// TARGETTYPE and HASBLOCK: questions about a variable rather than its value.
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

// The type of what a POINTER points at; -1 for nothing (or a released target).
ArgBlock* Interpreter::OP_GET_TARGET_TYPE(ArgBlock* block) {
  if (block->argCount != 1) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  ArgValue value;
  if (!GetArgValue(value, block, 0, POINTER)) return nullptr;
  const Symbol* target = value.symbol != nullptr ? LiveTarget(value.symbol) : nullptr;
  ReturnInt(block, target != nullptr ? static_cast<int32_t>(target->type) : -1);
  return block;
}

// Whether a variable's value lives in a block of its own (through a pointer,
// the target's); 0 for a value that is not a variable.
ArgBlock* Interpreter::OP_TEST_HAS_BLOCK(ArgBlock* block) {
  if (block->argCount != 1) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  ArgValue value;
  if (!GetArgValue(value, block, 0, WANT_ANY)) return nullptr;
  const Symbol* variable = value.symbol;
  if (variable != nullptr && variable->type == POINTER) {
    if (const Symbol* target = LiveTarget(variable)) variable = target;
  }
  ReturnInt(block, variable != nullptr && variable->hasBlock != 0 ? 1 : 0);
  return block;
}

}  // namespace linerun
