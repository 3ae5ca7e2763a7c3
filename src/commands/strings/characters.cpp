// Single characters: their codes, and texts made of one repeated character.
#include <algorithm>
#include <cstring>

#include "commands/strings/text_args.h"
#include "commands/strings/text_functions.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The repeated character of STRING$: the first byte of a text, or the low
// 8 bits of the four numeric types it accepts; other types are refused.
bool ReadRepeatedChar(Interpreter& in, ArgBlock* block, int index, char& c) {
  ArgValue value;
  if (!in.GetArgValue(value, block, index, WANT_ANY)) return false;
  switch (value.type) {
    case STRING: {
      const std::string_view text = TextOf(in, value);
      c = text.empty() ? '\0' : text[0];
      return true;
    }
    case CHAR: case INT: case FLOAT: case DOUBLE:
      c = static_cast<char>(value.intValue & 0xFF);
      return true;
    default:
      in.errorCode = kErrWrongType;
      return false;
  }
}

// N copies of c, N cut to what SYSTEM_STRING0 holds; a NUL character
// would end the text at once, so it gives the empty text.
void ReturnRepeated(Interpreter& in, ArgBlock* block, int32_t count, char c) {
  const size_t room = in.sysString->count - 1;
  const size_t length = count <= 0 || c == '\0' ? 0 : std::min(static_cast<size_t>(count), room);
  std::memset(in.sysString->base, c, length);
  in.sysString->base[length] = '\0';
  block->resultType = STRING;
}

}  // namespace

void CharCodeOf(Interpreter& in, std::string_view text, ArgBlock* result) {
  in.ReturnInt(result, text.empty() ? 0 : static_cast<unsigned char>(text[0]));
}

void CharOf(Interpreter& in, int32_t code, ArgBlock* result) {
  const char c = static_cast<char>(code & 0xFF);
  ReturnText(in, result, std::string_view(&c, c == '\0' ? 0 : 1));
}

bool GetCharCodeOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  std::string_view text;
  if (!ReadText(in, args, 0, text)) return false;
  CharCodeOf(in, text, result);
  return true;
}

bool MakeCharOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  int32_t code = 0;
  if (!ReadInt(in, args, 0, code)) return false;
  CharOf(in, code, result);
  return true;
}

ArgBlock* commands::GetCharCode(Interpreter& in, ArgBlock* block) { return OverBlockArguments<GetCharCodeOf>(in, block); }

ArgBlock* commands::MakeChar(Interpreter& in, ArgBlock* block) { return OverBlockArguments<MakeCharOf>(in, block); }

ArgBlock* commands::RepeatChar(Interpreter& in, ArgBlock* block) {
  int32_t count = 0;
  char c = '\0';
  if (!ReadInt(in, block, 0, count) ||
      !ReadRepeatedChar(in, block, 1, c)) {
    return nullptr;
  }
  ReturnRepeated(in, block, count, c);
  return block;
}

ArgBlock* commands::MakeSpaces(Interpreter& in, ArgBlock* block) {
  int32_t count = 0;
  if (!ReadInt(in, block, 0, count)) return nullptr;
  ReturnRepeated(in, block, count, ' ');
  return block;
}

}  // namespace linerun
