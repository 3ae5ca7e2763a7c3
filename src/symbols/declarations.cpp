// Commands that introduce names.
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Labels and SUB entries. The first definition of a name wins, so a
// repeated label is no error; a name held by anything else is.
ArgBlock* Interpreter::OP_LABEL(ArgBlock* block) {
  if (block->argCount != 1) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  Symbol* existing = FindSymbol(block->argText, nullptr, false);
  if (existing != nullptr) {
    if (existing->type == LABEL_0) return block;
    errorCode = kErrGeneral;
    return nullptr;
  }
  errorCode = 0;
  Symbol* label = CreateSymbol(block->argText, LABEL_0, 0, nullptr);
  if (label == nullptr) return nullptr;
  label->line = static_cast<int32_t>(currentLine);
  return block;
}

}  // namespace linerun
