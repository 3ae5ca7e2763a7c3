// Parts of a text: from a position, from the left, from the right.
#include <algorithm>

#include "commands/strings/text_args.h"
#include "commands/strings/text_functions.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"

namespace linerun {
namespace {

// True means the value was refused and errorCode is already set, so the caller only has to return
// false. Zero passes.
bool RefuseNegative(Interpreter& in, int64_t value) {
  if (value >= 0) return false;
  in.errorCode = kErrNegativeValue;
  return true;
}

}  // namespace

bool SubstringOf(Interpreter& in, std::string_view source, int32_t start, int64_t length, ArgBlock* result) {
  // 64 bits: a start of the lowest 32-bit value must not wrap to a high offset.
  const int64_t offset = static_cast<int64_t>(start) - 1;
  // Start counts from 1, so a start of 0 gives offset -1 and is refused even when the length is
  // valid.
  if (RefuseNegative(in, length) || RefuseNegative(in, offset)) return false;
  // substr throws when its position lies past the end. With the clamp, start 9 in "ABC" gives from
  // = 3 and an empty result.
  const size_t from = std::min(static_cast<size_t>(offset), source.size());
  ReturnText(in, result, source.substr(from, static_cast<size_t>(length)));
  return true;
}

bool LeftOf(Interpreter& in, std::string_view source, int32_t count, ArgBlock* result) {
  if (RefuseNegative(in, count)) return false;
  // substr stops at the end of the source, so a count above its size returns the whole text.
  ReturnText(in, result, source.substr(0, static_cast<size_t>(count)));
  return true;
}

bool RightOf(Interpreter& in, std::string_view source, int32_t count, ArgBlock* result) {
  if (RefuseNegative(in, count)) return false;
  const size_t wanted = static_cast<size_t>(count);
  // For "HELLO" and count 2, from is 5 - 2 = 3, which leaves "LO". The comparison keeps the
  // unsigned subtraction from wrapping when count exceeds the size.
  const size_t from = wanted < source.size() ? source.size() - wanted : 0;
  ReturnText(in, result, source.substr(from, wanted));
  return true;
}

bool TakeSubstringOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  HeldText text;
  int32_t start = 0;
  if (!text.Read(in, args, 0) || !ReadInt(in, args, 1, start)) return false;
  // The full size serves as the default for any start, because SubstringOf cuts the length to what
  // remains.
  int64_t length = static_cast<int64_t>(text.view().size());
  if (args.count() == 3) {
    int32_t given = 0;
    if (!ReadInt(in, args, 2, given)) return false;
    length = given;
  }
  return SubstringOf(in, text.view(), start, length, result);
}

bool TakeLeftOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  HeldText text;
  int32_t count = 0;
  // The text is held first because evaluating the count may overwrite SYSTEM_STRING0.
  if (!text.Read(in, args, 0) || !ReadInt(in, args, 1, count)) return false;
  return LeftOf(in, text.view(), count, result);
}

bool TakeRightOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  HeldText text;
  int32_t count = 0;
  if (!text.Read(in, args, 0) || !ReadInt(in, args, 1, count)) return false;
  return RightOf(in, text.view(), count, result);
}

ArgBlock* commands::TakeSubstring(Interpreter& in, ArgBlock* block) { return OverBlockArguments<TakeSubstringOf>(in, block); }

ArgBlock* commands::TakeLeft(Interpreter& in, ArgBlock* block) { return OverBlockArguments<TakeLeftOf>(in, block); }

ArgBlock* commands::TakeRight(Interpreter& in, ArgBlock* block) { return OverBlockArguments<TakeRightOf>(in, block); }

}  // namespace linerun
