// Numbers read from text and written as hexadecimal text.
#include <cinttypes>
#include <cstdio>

#include "commands/strings/decimal_text.h"
#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* commands::ParseNumber(Interpreter& in, ArgBlock* block) {
  std::string_view text;
  if (!ReadText(in, block, 0, text)) return nullptr;
  WorkText work;
  if (work.data() == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  in.ReturnDouble(block, ParseDecimal(text, work.data()));
  return block;
}

// The number as a signed 64-bit integer, in upper-case digits without
// prefix or leading zeros: negative numbers show their two's complement.
ArgBlock* commands::FormatHex(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_NUMBER)) return nullptr;
  char digits[17];
  std::snprintf(digits, sizeof digits, "%" PRIX64, static_cast<uint64_t>(value.int64Value));
  ReturnText(in, block, digits);
  return block;
}

}  // namespace linerun
