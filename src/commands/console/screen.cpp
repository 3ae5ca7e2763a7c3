// Cursor, screen and colours. The terminal itself is the platform's: these
// commands check their arguments and turn them into console terms.
#include "core/decoder.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/terminal.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The language counts rows and columns from 1; the console counts from 0 in
// signed 16 bits, so 0 (and any value whose low 16 bits are 0) lands off the
// screen and moves nothing, while 65537 wraps round to the first cell.
int ToConsoleCoordinate(int32_t value) {
  return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(value) - 1u));
}

bool IsEmptyArgument(char* text) { return *SkipBlanks(text) == '\0'; }

}  // namespace

ArgBlock* commands::SetCursor(Interpreter& in, ArgBlock* block) {
  ArgValue row;
  ArgValue column;
  if (!in.GetArgValue(row, block, 0, WANT_NUMBER) || !in.GetArgValue(column, block, 1, WANT_NUMBER)) return nullptr;
  platform::MoveCursor(ToConsoleCoordinate(column.intValue), ToConsoleCoordinate(row.intValue));
  return block;
}

ArgBlock* commands::ClearScreen(Interpreter&, ArgBlock* block) {
  platform::ClearScreen();
  return block;
}

// Each colour given is applied as soon as it is read, so COLOR 14, "x"
// leaves yellow on black set before it stops with the error. Attributes are
// not masked: a foreground above 15 reaches into the background bits.
ArgBlock* commands::SetColor(Interpreter& in, ArgBlock* block) {
  uint32_t foreground = 0;
  ArgValue value;
  if (!IsEmptyArgument(block->args[0])) {
    if (!in.GetArgValue(value, block, 0, WANT_NUMBER)) return nullptr;
    foreground = static_cast<uint32_t>(value.intValue);
    platform::SetTextAttribute(static_cast<uint16_t>(foreground));
  }
  if (block->argCount == 2 && !IsEmptyArgument(block->args[1])) {
    if (!in.GetArgValue(value, block, 1, WANT_NUMBER)) return nullptr;
    const uint32_t background = static_cast<uint32_t>(value.intValue);
    platform::SetTextAttribute(static_cast<uint16_t>((background << 4) | foreground));
  }
  return block;
}

}  // namespace linerun
