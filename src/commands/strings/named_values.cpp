// DEFNAME: values the program names at run time, read back as @NAME.
#include <algorithm>
#include <cstring>

#include "commands/strings/ascii_case.h"
#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"

namespace linerun {

ArgBlock* commands::DefineNamedValue(Interpreter& in, ArgBlock* block) {
  HeldText name;
  int32_t value = 0;
  if (!name.Read(in, block, 0) || !ReadInt(in, block, 1, value)) {
    return nullptr;
  }
  // Stored upper-cased: the evaluator upper-cases an @name before it looks
  // it up, which makes the names case-insensitive.
  WorkText key;
  if (key.data() == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  const std::string_view text = name.view();
  const size_t length = std::min(text.size(), kWorkTextBytes - 1);
  std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), key.data(), ToUpperAscii);
  key.data()[length] = '\0';
  in.namedConsts.Set(key.data(), value);
  return block;
}

}  // namespace linerun
