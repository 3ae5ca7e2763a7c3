// FILECOPY, KILL, MKDIR, RMDIR: the file system itself. Failures are
// results (0), never errors.
#include <cstring>

#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/files.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

using NameBuffer = char[platform::kPathBufferSize];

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
  if (!ReadName(in, block, 0, name, fits)) return nullptr;
  in.ReturnInt(block, fits && operation(name) ? 1 : 0);
  return block;
}

}  // namespace

ArgBlock* commands::CopyFile(Interpreter& in, ArgBlock* block) {
  NameBuffer source;
  NameBuffer destination;
  bool fits = true;
  if (!ReadName(in, block, 0, source, fits) ||
      !ReadName(in, block, 1, destination, fits)) {
    return nullptr;
  }
  ArgValue failIfExists;
  if (!in.GetArgValue(failIfExists, block, 2, WANT_NUMBER)) return nullptr;
  const bool copied = fits && platform::CopyFileTo(source, destination, failIfExists.intValue != 0);
  in.ReturnInt(block, copied ? 1 : 0);
  return block;
}

ArgBlock* commands::DeleteFile(Interpreter& in, ArgBlock* block) { return RunOnName(in, block, platform::RemoveFile); }

ArgBlock* commands::CreateDirectory(Interpreter& in, ArgBlock* block) {
  return RunOnName(in, block, platform::MakeDirectory);
}

ArgBlock* commands::RemoveDirectory(Interpreter& in, ArgBlock* block) {
  return RunOnName(in, block, platform::RemoveEmptyDirectory);
}

}  // namespace linerun
