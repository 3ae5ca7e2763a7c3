// Joining texts.
#include <algorithm>
#include <cstring>

#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"

namespace linerun {
namespace {

// The joined text is built in a work buffer of this many bytes, so it keeps
// at most one character less.
constexpr size_t kJoinBufferBytes = 32767;

}  // namespace

ArgBlock* commands::JoinTexts(Interpreter& in, ArgBlock* block) {
  // Later arguments may evaluate and so overwrite SYSTEM_STRING0: the
  // joined text grows aside and becomes the result at the end.
  WorkText joined;
  if (joined.data() == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  size_t length = 0;
  for (int i = 0; i < block->argCount; ++i) {
    std::string_view text;
    if (!ReadText(in, block, i, text)) return nullptr;
    const size_t taken = std::min(text.size(), kJoinBufferBytes - 1 - length);
    if (taken > 0) std::memcpy(joined.data() + length, text.data(), taken);
    length += taken;
  }
  ReturnText(in, block, std::string_view(joined.data(), length));
  return block;
}

}  // namespace linerun
