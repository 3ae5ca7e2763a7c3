// Trimming white space and converting case.
#include <string_view>

#include "commands/strings/ascii_case.h"
#include "commands/strings/text_args.h"
#include "core/command_handlers.h"

namespace linerun {
namespace {

// Left trims only blanks and tabs; right trims the C locale's white space.
constexpr std::string_view kLeftWhiteSpace = " \t";
constexpr std::string_view kRightWhiteSpace = " \t\n\v\f\r";

// Converts the copy in SYSTEM_STRING0, not the argument's own storage, so a variable passed in
// keeps its case. The loop runs over the stored length, which may be shorter than the text read.
ArgBlock* ReturnConverted(Interpreter& in, ArgBlock* block, char (*convert)(char)) {
  std::string_view text;
  if (!ReadText(in, block, 0, text)) return nullptr;
  const size_t length = ReturnText(in, block, text);
  char* stored = reinterpret_cast<char*>(in.sysString->base);
  for (size_t i = 0; i < length; ++i) stored[i] = convert(stored[i]);
  return block;
}

}  // namespace

// A plain view is enough here, as no further argument is read that could overwrite it. It may
// already lie in SYSTEM_STRING0; ReturnText moves overlapping bytes correctly.
ArgBlock* commands::TrimLeft(Interpreter& in, ArgBlock* block) {
  std::string_view text;
  if (!ReadText(in, block, 0, text)) return nullptr;
  const size_t first = text.find_first_not_of(kLeftWhiteSpace);
  // npos means the text is empty or all blanks and tabs; passing it to substr would throw.
  ReturnText(in, block, first == std::string_view::npos ? std::string_view{} : text.substr(first));
  return block;
}

ArgBlock* commands::TrimRight(Interpreter& in, ArgBlock* block) {
  std::string_view text;
  if (!ReadText(in, block, 0, text)) return nullptr;
  const size_t last = text.find_last_not_of(kRightWhiteSpace);
  // The index of the last kept character plus one is the length: "AB" followed by two blanks has
  // last = 1 and keeps 2.
  ReturnText(in, block, last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
  return block;
}

ArgBlock* commands::ToUpper(Interpreter& in, ArgBlock* block) { return ReturnConverted(in, block, ToUpperAscii); }

ArgBlock* commands::ToLower(Interpreter& in, ArgBlock* block) { return ReturnConverted(in, block, ToLowerAscii); }

}  // namespace linerun
