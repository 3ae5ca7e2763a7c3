#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Ends the run normally; it takes no argument, so one is an error.
ArgBlock* Interpreter::OP_END_PROGRAM(ArgBlock* block) {
  if (block->argCount != 0) errorCode = kErrGeneral;
  return nullptr;
}

}  // namespace linerun
