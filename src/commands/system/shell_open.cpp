// SHELLOPEN: starts a program or opens a document, never waiting for it.
#include <string>

#include "commands/system/shell_words.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* commands::ShellOpen(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, STRING)) return nullptr;
  const std::string file = value.text != nullptr ? value.text : "";
  std::vector<std::string> arguments;
  if (block->argCount == 2) {
    if (!in.GetArgValue(value, block, 1, STRING)) return nullptr;
    arguments = SplitShellWords(value.text != nullptr ? value.text : "");
  }
  // What the program printed so far comes before anything the started one prints.
  platform::FlushStandardOutput();
  in.ReturnInt(block, platform::StartDetached(file, arguments) ? 0 : 1);
  return block;
}

}  // namespace linerun
