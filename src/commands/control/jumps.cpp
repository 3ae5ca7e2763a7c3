// Jumps to labels and the end of the program.
#include <cstring>

#include "commands/control/control_stack.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Ends the run normally; it takes no argument, so one is an error.
ArgBlock* Interpreter::OP_END_PROGRAM(ArgBlock* block) {
  if (block->argCount != 0) errorCode = kErrGeneral;
  return nullptr;
}

// The name of a label or SUB as written, or taken from the STRING variable
// named after a '$'. The name is only ever looked up, never run: a name
// read from data must not be able to execute a command.
bool Interpreter::ResolveRoutineName(const char* written, char* name, size_t size) {
  const char* text = SkipBlanks(const_cast<char*>(written));
  if (*text == '$') {
    char variableName[kSlotSize];
    CopyText(variableName, text + 1, kSlotSize - 1);
    Symbol* variable = FindSymbol(variableName, nullptr, true);
    if (variable == nullptr) return false;
    if (variable->type != STRING || variable->data == nullptr) {
      errorCode = kErrWrongType;
      return false;
    }
    text = reinterpret_cast<const char*>(variable->data);
  }
  CopyText(name, text, static_cast<int>(size) - 1);
  return true;
}

ArgBlock* Interpreter::OP_GOTO(ArgBlock* block) {
  if (block->argCount == 0) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  char name[kSlotSize];
  if (!ResolveRoutineName(block->args[0], name, sizeof name)) return nullptr;
  Symbol* label = FindSymbol(name, nullptr, false);
  if (label == nullptr) {
    errorCode = kErrNoSuchLabel;
    return nullptr;
  }
  if (label->type != LABEL_0) {
    errorCode = kErrWrongType;
    return nullptr;
  }
  currentLine = static_cast<uint32_t>(label->line);
  // A jump leaves any selection it was in; loop and call frames stay.
  while (controlTop >= 2 && controlStack[controlTop - 1] == kSelectMark) controlTop -= 2;
  return block;
}

}  // namespace linerun
