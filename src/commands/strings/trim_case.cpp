// Trimming white space and converting case.
#include <string_view>

#include "commands/strings/ascii_case.h"
#include "commands/strings/text_args.h"

namespace linerun {
namespace {

// Left trims only blanks and tabs; right trims the C locale's white space.
constexpr std::string_view kLeftWhiteSpace = " \t";
constexpr std::string_view kRightWhiteSpace = " \t\n\v\f\r";

ArgBlock* ReturnConverted(Interpreter& in, ArgBlock* block, char (*convert)(char)) {
  std::string_view text;
  if (!HasArgCount(in, block, 1, 1) || !ReadText(in, block, 0, text)) return nullptr;
  const size_t length = ReturnText(in, block, text);
  char* stored = reinterpret_cast<char*>(in.sysString->base);
  for (size_t i = 0; i < length; ++i) stored[i] = convert(stored[i]);
  return block;
}

}  // namespace

ArgBlock* Interpreter::OP_TRIM_LEFT(ArgBlock* block) {
  std::string_view text;
  if (!HasArgCount(*this, block, 1, 1) || !ReadText(*this, block, 0, text)) return nullptr;
  const size_t first = text.find_first_not_of(kLeftWhiteSpace);
  ReturnText(*this, block, first == std::string_view::npos ? std::string_view{} : text.substr(first));
  return block;
}

ArgBlock* Interpreter::OP_TRIM_RIGHT(ArgBlock* block) {
  std::string_view text;
  if (!HasArgCount(*this, block, 1, 1) || !ReadText(*this, block, 0, text)) return nullptr;
  const size_t last = text.find_last_not_of(kRightWhiteSpace);
  ReturnText(*this, block, last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
  return block;
}

ArgBlock* Interpreter::OP_TO_UPPER(ArgBlock* block) { return ReturnConverted(*this, block, ToUpperAscii); }

ArgBlock* Interpreter::OP_TO_LOWER(ArgBlock* block) { return ReturnConverted(*this, block, ToLowerAscii); }

}  // namespace linerun
