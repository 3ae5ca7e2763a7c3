// Jumps to labels and the end of the program.
#include <cstring>

#include "core/control_frames.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Ends the run normally; it takes no argument, so one is an error.
ArgBlock* Interpreter::OP_END_PROGRAM(ArgBlock* block) {
  if (block->argCount != 0) errorCode = kErrGeneral;
  return nullptr;
}

// The label or SUB named as written, or by the STRING variable named after
// a '$': 12 when there is no such name, 14 when it is no label. The name is
// only ever looked up, never run: a name read from data must not be able to
// execute a command.
Symbol* Interpreter::FindRoutine(const char* written) {
  const char* text = SkipBlanks(const_cast<char*>(written));
  if (*text == '$') {
    char variableName[kSlotSize];
    CopyText(variableName, text + 1, kSlotSize - 1);
    Symbol* variable = FindSymbol(variableName, nullptr, true);
    if (variable == nullptr) return nullptr;
    if (variable->type != STRING || variable->data == nullptr) {
      errorCode = kErrWrongType;
      return nullptr;
    }
    text = reinterpret_cast<const char*>(variable->data);
  }
  char name[kSlotSize];
  CopyText(name, text, kSlotSize - 1);
  Symbol* routine = FindSymbol(name, nullptr, false);
  if (routine == nullptr) {
    errorCode = kErrNoSuchLabel;
    NoteFailingName(name);
    return nullptr;
  }
  if (routine->type != LABEL_0) {
    errorCode = kErrWrongType;
    return nullptr;
  }
  return routine;
}

ArgBlock* Interpreter::OP_GOTO(ArgBlock* block) {
  if (block->argCount == 0) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  Symbol* label = FindRoutine(block->args[0]);
  if (label == nullptr) return nullptr;
  currentLine = static_cast<uint32_t>(label->line);
  // A jump leaves any selection it was in; loop and call frames stay.
  while (controlTop >= 2 && controlStack[controlTop - 1] == kSelectMark) controlTop -= 2;
  return block;
}

}  // namespace linerun
