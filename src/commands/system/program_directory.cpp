#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {
// The longest directory handed to the program, as a path buffer allows.
constexpr size_t kMaxDirectoryLength = 260;
}  // namespace

// The program's own directory, ending with '/'.
ArgBlock* Interpreter::OP_GET_PROGRAM_DIRECTORY(ArgBlock* block) {
  if (block->argCount != 0) {
    errorCode = kErrArgumentCount;
    return nullptr;
  }
  ReturnString(block, exeDirectory.text(), kMaxDirectoryLength);
  return block;
}

}  // namespace linerun
