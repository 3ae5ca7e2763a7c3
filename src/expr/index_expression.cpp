#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Dimensions and indexes written as expressions need the expression
// evaluator, which is not part of the engine yet: until it is, such an
// index is refused with the general error rather than guessed.
bool Interpreter::EvaluateIndexExpression(char* /*text*/, int32_t& value) {
  value = 0;
  errorCode = kErrGeneral;
  return false;
}

}  // namespace linerun
