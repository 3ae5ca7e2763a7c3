// Searching a text, and overwriting characters of a text in place.
#include <algorithm>
#include <cstring>

#include "commands/strings/text_args.h"
#include "commands/strings/text_functions.h"
#include "core/command_handlers.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// Where OVERWRITE may write: the characters of the target as read. Only a
// variable's text (or memory block) is changed; a literal or an
// expression's value is a copy nobody sees again, so it is left alone.
struct OverwriteTarget {
  char* at = nullptr;
  size_t length = 0;
};

bool ReadOverwriteTarget(Interpreter& in, ArgBlock* block, OverwriteTarget& target) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, STRING)) return false;
  const Symbol* symbol = value.symbol;
  if (symbol == nullptr || value.text == nullptr) return true;
  // value.text points at this same storage, only typed read-only.
  if (symbol->type == STRING) {
    target.at = reinterpret_cast<char*>(symbol->data);
  } else if (symbol->type == MEMORY) {
    target.at = static_cast<char*>(in.handles().Resolve(value.raw, HandleKind::MemoryBlock));
  }
  target.length = target.at == value.text ? TextOf(in, value).size() : 0;
  return true;
}

}  // namespace

ArgBlock* commands::FindText(Interpreter& in, ArgBlock* block) { return OverBlockArguments<FindTextOf>(in, block); }

void PositionOf(Interpreter& in, int32_t start, std::string_view text, std::string_view sought, ArgBlock* result) {
  const size_t from = static_cast<size_t>(std::max(start, 1)) - 1;
  int32_t position = 0;
  if (from < text.size()) {
    const size_t found = text.find(sought, from);
    if (found != std::string_view::npos) position = static_cast<int32_t>(found + 1);
  }
  in.ReturnInt(result, position);
}

bool FindTextOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  int32_t start = 1;
  const int first = args.count() == 3 ? 1 : 0;
  if (first == 1 && !ReadInt(in, args, 0, start)) return false;
  HeldText haystack;
  std::string_view sought;
  if (!haystack.Read(in, args, first) || !ReadText(in, args, first + 1, sought)) return false;
  PositionOf(in, start, haystack.view(), sought, result);
  return true;
}

ArgBlock* commands::OverwriteText(Interpreter& in, ArgBlock* block) {
  OverwriteTarget target;
  int32_t position = 0;
  int32_t count = 0;
  std::string_view replacement;
  // The target's address is taken before the other arguments are read: a
  // lookup of another element of the same array would move its `data`.
  if (!ReadOverwriteTarget(in, block, target) || !ReadInt(in, block, 1, position) ||
      !ReadInt(in, block, 2, count) || !ReadText(in, block, 3, replacement)) {
    return nullptr;
  }
  const int64_t offset = static_cast<int64_t>(position) - 1;
  if (offset < 0 || count <= 0 || static_cast<uint64_t>(offset) >= target.length) return block;
  const size_t room = target.length - static_cast<size_t>(offset);
  const size_t replaced = std::min({room, replacement.size(), static_cast<size_t>(count)});
  // The replacement may be the target's own text.
  if (replaced > 0) std::memmove(target.at + offset, replacement.data(), replaced);
  return block;
}

}  // namespace linerun
