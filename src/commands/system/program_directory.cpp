#include "core/command_handlers.h"
#include "core/interpreter.h"

namespace linerun {
namespace {
// The longest directory handed to the program, as a path buffer allows.
constexpr size_t kMaxDirectoryLength = 260;
}  // namespace

// The program's own directory, ending with '/'.
ArgBlock* commands::GetProgramDirectory(Interpreter& in, ArgBlock* block) {
  in.ReturnString(block, in.exeDirectory.text(), kMaxDirectoryLength);
  return block;
}

}  // namespace linerun
