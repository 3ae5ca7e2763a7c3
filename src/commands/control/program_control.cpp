// Commands that set how the interpreter behaves.
#include <strings.h>

#include <cstring>

#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* commands::SetDecimals(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_NUMBER)) return nullptr;
  in.decimalPrec = Interpreter::ShownDecimals(value.intValue);
  return block;
}

// CONST name = value, ...: each is assigned, then made read-only. The
// assignment comes first, so running the line again fails with 58.
ArgBlock* commands::DeclareConstants(Interpreter& in, ArgBlock* block) {
  ArgBlock* assignment = in.AcquireArgBlock();
  if (assignment == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  for (int i = 0; i < block->argCount; ++i) {
    char* text = block->args[i];
    if (std::strchr(text, '=') == nullptr) {
      in.errorCode = kErrGeneral;
      break;
    }
    if (in.RunText(text, assignment) == nullptr) break;
    Symbol* constant = in.FindSymbol(assignment->args[0], nullptr, true);
    if (constant == nullptr) break;
    constant->isConst = 1;
  }
  in.ReleaseArgBlock(assignment);
  return in.errorCode == 0 ? block : nullptr;
}

ArgBlock* commands::ReturnZero(Interpreter& in, ArgBlock* block) {
  in.ReturnInt(block, 0);
  return block;
}

ArgBlock* commands::SetAutoDeclare(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, STRING)) return nullptr;
  if (strcasecmp(value.text, "ON") == 0) {
    in.autoDeclare = 1;
  } else if (strcasecmp(value.text, "OFF") == 0) {
    in.autoDeclare = 0;
  } else {
    in.errorCode = kErrBadOption;
    return nullptr;
  }
  return block;
}

}  // namespace linerun
