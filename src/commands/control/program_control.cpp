// Commands that set how the interpreter behaves.
#include <strings.h>

#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* Interpreter::OP_SET_DECIMALS(ArgBlock* block) {
  if (block->argCount != 1) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  ArgValue value;
  if (!GetArgValue(value, block, 0, WANT_NUMBER)) return nullptr;
  // The count goes through ShownDecimals before it is kept, and PRINT passes the kept value
  // through it again when formatting.
  decimalPrec = ShownDecimals(value.intValue);
  return block;
}

// CONST name = value, ...: each is assigned, then made read-only. The
// assignment comes first, so running the line again fails with 58.
ArgBlock* Interpreter::OP_DECLARE_CONSTANTS(ArgBlock* block) {
  if (block->argCount == 0) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  // The assignments run through a block of their own, since this loop still reads its remaining
  // arguments from the caller's block.
  ArgBlock* assignment = AcquireArgBlock();
  if (assignment == nullptr) {
    errorCode = kErrNoMemory;
    return nullptr;
  }
  for (int i = 0; i < block->argCount; ++i) {
    char* text = block->args[i];
    // Failures leave the loop by break, not return, so that the acquired block is still released
    // below. Constants already made stay: CONST A = 1, B keeps A read-only and then stops at B
    // with kErrGeneral.
    if (std::strchr(text, '=') == nullptr) {
      errorCode = kErrGeneral;
      break;
    }
    if (RunText(text, assignment) == nullptr) break;
    // After the run, the block's first argument names the variable just assigned.
    Symbol* constant = FindSymbol(assignment->args[0], nullptr, true);
    if (constant == nullptr) break;
    constant->isConst = 1;
  }
  ReleaseArgBlock(assignment);
  return errorCode == 0 ? block : nullptr;
}

ArgBlock* Interpreter::OP_RETURN_ZERO(ArgBlock* block) {
  if (block->argCount != 0) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  ReturnInt(block, 0);
  return block;
}

ArgBlock* Interpreter::OP_SET_AUTO_DECLARE(ArgBlock* block) {
  if (block->argCount != 1) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  ArgValue value;
  if (!GetArgValue(value, block, 0, STRING)) return nullptr;
  // Letter case is ignored, so "on" and "ON" both store 1; any other word is refused and leaves
  // the setting as it was.
  if (strcasecmp(value.text, "ON") == 0) {
    autoDeclare = 1;
  } else if (strcasecmp(value.text, "OFF") == 0) {
    autoDeclare = 0;
  } else {
    errorCode = kErrBadOption;
    return nullptr;
  }
  return block;
}

}  // namespace linerun
