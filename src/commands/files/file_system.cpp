// FILECOPY, KILL, MKDIR, RMDIR: the file system itself. Failures are
// results (0), never errors.
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/files.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

using NameBuffer = char[platform::kPathBufferSize];

bool HasArgCount(Interpreter& in, const ArgBlock* block, int count) {
  if (block->argCount == count) return true;
  in.errorCode = kErrArgumentCount;
  return false;
}

// Argument index as a name copied into the command's own buffer (the next
// argument may reuse the scratch text). `fits` turns false for a name the
// buffer cannot hold: such a name is refused, never cut.
bool ReadName(Interpreter& in, ArgBlock* block, int index, NameBuffer& name, bool& fits) {
  ArgValue value;
  if (!in.GetArgValue(value, block, index, STRING)) return false;
  const char* text = value.text != nullptr ? value.text : "";
  const size_t length = std::strlen(text);
  if (length >= sizeof name) {
    fits = false;
    name[0] = '\0';
  } else {
    std::memcpy(name, text, length + 1);
  }
  return true;
}

// The three commands that take one name and give the call's success.
ArgBlock* RunOnName(Interpreter& in, ArgBlock* block, bool (*operation)(const char*)) {
  NameBuffer name;
  bool fits = true;
  if (!HasArgCount(in, block, 1) || !ReadName(in, block, 0, name, fits)) return nullptr;
  in.ReturnInt(block, fits && operation(name) ? 1 : 0);
  return block;
}

}  // namespace

ArgBlock* Interpreter::OP_COPY_FILE(ArgBlock* block) {
  NameBuffer source;
  NameBuffer destination;
  bool fits = true;
  if (!HasArgCount(*this, block, 3) || !ReadName(*this, block, 0, source, fits) ||
      !ReadName(*this, block, 1, destination, fits)) {
    return nullptr;
  }
  ArgValue failIfExists;
  if (!GetArgValue(failIfExists, block, 2, WANT_NUMBER)) return nullptr;
  const bool copied = fits && platform::CopyFileTo(source, destination, failIfExists.intValue != 0);
  ReturnInt(block, copied ? 1 : 0);
  return block;
}

ArgBlock* Interpreter::OP_DELETE_FILE(ArgBlock* block) { return RunOnName(*this, block, platform::RemoveFile); }

ArgBlock* Interpreter::OP_CREATE_DIRECTORY(ArgBlock* block) {
  return RunOnName(*this, block, platform::MakeDirectory);
}

ArgBlock* Interpreter::OP_REMOVE_DIRECTORY(ArgBlock* block) {
  return RunOnName(*this, block, platform::RemoveEmptyDirectory);
}

}  // namespace linerun
