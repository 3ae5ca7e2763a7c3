// Keys typed at the terminal: the next one without waiting, or whether one
// was typed at all.
#include "core/decoder.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "platform/terminal.h"
#include "symbols/arg_value.h"

namespace linerun {

// INKEY$: the character of the key (mode 0 or none) or its virtual-key code
// (any other mode) as a one-character text; the empty text for no key and
// for keys that have no character.
ArgBlock* commands::PollKey(Interpreter& in, ArgBlock* block) {
  bool virtualKeyMode = false;
  if (block->argCount == 1 && *SkipBlanks(block->args[0]) != '\0') {
    ArgValue mode;
    if (!in.GetArgValue(mode, block, 0, WANT_NUMBER)) return nullptr;
    virtualKeyMode = mode.intValue != 0;
  }
  // Whatever the program printed must be on the screen before it reacts to a key.
  platform::FlushStandardOutput();
  platform::ansi::Key key = {0, 0};
  platform::TakeKey(key);
  const char text[2] = {static_cast<char>(virtualKeyMode ? key.virtualKey : key.character), '\0'};
  in.ReturnString(block, text, 1);
  return block;
}

// KEYSTATE: bit 0 set when the key was typed since the previous question
// about it. A terminal sends keys only as they are typed, so the bit of a
// key held down (bit 15) is never set.
ArgBlock* commands::GetKeyState(Interpreter& in, ArgBlock* block) {
  ArgValue code;
  if (!in.GetArgValue(code, block, 0, WANT_NUMBER)) return nullptr;
  platform::FlushStandardOutput();
  in.ReturnInt(block, platform::KeyTypedSinceLastQuery(code.intValue) ? 1 : 0);
  return block;
}

}  // namespace linerun
