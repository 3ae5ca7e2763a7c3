// Jumps to labels and the end of the program.
#include <cstring>

#include "commands/control/routines.h"
#include "core/command_handlers.h"
#include "core/control_frames.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {

// Ends the run normally (an argument is refused by the dispatcher).
ArgBlock* commands::EndProgram(Interpreter&, ArgBlock*) { return nullptr; }

// The label or SUB named as written, or by the STRING variable named after
// a '$': 12 when there is no such name, 14 when it is no label. The name is
// only ever looked up, never run: a name read from data must not be able to
// execute a command.
namespace {

Symbol* CheckRoutine(Interpreter& in, Symbol* routine, const char* name) {
  if (routine == nullptr) {
    in.errorCode = kErrNoSuchLabel;
    in.NoteFailingName(name);
    return nullptr;
  }
  if (routine->type != LABEL_0) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  return routine;
}

}  // namespace

Symbol* FindRoutine(Interpreter& in, const char* written) {
  const char* text = SkipBlanks(const_cast<char*>(written));
  if (*text == '$') {
    char variableName[kSlotSize];
    CopyText(variableName, text + 1, kSlotSize - 1);
    Symbol* variable = in.FindSymbol(variableName, nullptr, true);
    if (variable == nullptr) return nullptr;
    if (variable->type != STRING || variable->data == nullptr) {
      in.errorCode = kErrWrongType;
      return nullptr;
    }
    text = reinterpret_cast<const char*>(variable->data);
  }
  char name[kSlotSize];
  CopyText(name, text, kSlotSize - 1);
  return CheckRoutine(in, in.FindSymbol(name, nullptr, false), name);
}

// A name written in the argument itself is looked up as the argument
// (through its hint, when the line was kept); the name is no longer than
// the slot, so it is the name FindRoutine would cut.
Symbol* FindRoutineArg(Interpreter& in, ArgBlock* block, int index) {
  const char* text = SkipBlanks(block->args[index]);
  if (*text == '$') return FindRoutine(in, block->args[index]);
  return CheckRoutine(in, in.FindArg(block, index, false), text);
}

ArgBlock* commands::Goto(Interpreter& in, ArgBlock* block) {
  Symbol* label = FindRoutineArg(in, block, 0);
  if (label == nullptr) return nullptr;
  in.currentLine = static_cast<uint32_t>(label->line);
  // A jump leaves any selection it was in; loop and call frames stay.
  while (in.controlTop >= 2 && in.controlStack[in.controlTop - 1] == kSelectMark) in.controlTop -= 2;
  return block;
}

}  // namespace linerun
