// Parts of a text: from a position, from the left, from the right.
#include <algorithm>

#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"

namespace linerun {
namespace {

// True means the value was refused and the error code is set, so the caller only has to return
// nullptr. Zero passes.
bool RefuseNegative(Interpreter& in, int64_t value) {
  if (value >= 0) return false;
  in.errorCode = kErrNegativeValue;
  return true;
}

}  // namespace

// Positions count from 1: "HELLO" with start 2 and length 3 gives offset 1 and the result "ELL".
// The text is held because reading the numbers after it may overwrite SYSTEM_STRING0.
ArgBlock* commands::TakeSubstring(Interpreter& in, ArgBlock* block) {
  HeldText text;
  int32_t start = 0;
  if (!text.Read(in, block, 0) || !ReadInt(in, block, 1, start)) return nullptr;
  const std::string_view source = text.view();
  int64_t length = static_cast<int64_t>(source.size());
  if (block->argCount == 3) {
    int32_t given = 0;
    if (!ReadInt(in, block, 2, given)) return nullptr;
    length = given;
  }
  // 64 bits: a start of the lowest 32-bit value must not wrap to a high offset.
  const int64_t offset = static_cast<int64_t>(start) - 1;
  // Both checks must precede the casts to size_t, which would turn a negative into a huge count.
  // Start 0 gives offset -1 and is refused.
  if (RefuseNegative(in, length) || RefuseNegative(in, offset)) return nullptr;
  // substr throws when its position lies past the end, so a start beyond the text is pulled back
  // to the end and yields an empty result.
  const size_t from = std::min(static_cast<size_t>(offset), source.size());
  ReturnText(in, block, source.substr(from, static_cast<size_t>(length)));
  return block;
}

ArgBlock* commands::TakeLeft(Interpreter& in, ArgBlock* block) {
  HeldText text;
  int32_t count = 0;
  if (!text.Read(in, block, 0) || !ReadInt(in, block, 1, count)) return nullptr;
  if (RefuseNegative(in, count)) return nullptr;
  ReturnText(in, block, text.view().substr(0, static_cast<size_t>(count)));
  return block;
}

ArgBlock* commands::TakeRight(Interpreter& in, ArgBlock* block) {
  HeldText text;
  int32_t count = 0;
  if (!text.Read(in, block, 0) || !ReadInt(in, block, 1, count)) return nullptr;
  if (RefuseNegative(in, count)) return nullptr;
  const std::string_view source = text.view();
  const size_t wanted = static_cast<size_t>(count);
  // The comparison keeps the unsigned subtraction from wrapping: 2 of "HELLO" starts at 5 - 2 = 3,
  // while 9 starts at 0 and returns the whole text.
  const size_t from = wanted < source.size() ? source.size() - wanted : 0;
  ReturnText(in, block, source.substr(from, wanted));
  return block;
}

}  // namespace linerun
