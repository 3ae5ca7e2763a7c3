// OPEN and CLOSE: tying a FILE or BFILE variable to a file and untying it.
#include <cstring>

#include "commands/files/file_streams.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "platform/files.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// Only the first letter of the mode counts.
struct OpenRule {
  char letter;
  platform::OpenMode textMode;
  platform::OpenMode binaryMode;
  int32_t failStatus;
};

// The binary append mode opens an existing file for reading and writing
// from its start; unlike the text one it creates nothing.
constexpr OpenRule kOpenRules[] = {
    {'a', platform::OpenMode::ReadAppend, platform::OpenMode::ReadWrite, files::kStatusAppendOpenFailed},
    {'r', platform::OpenMode::Read, platform::OpenMode::Read, files::kStatusReadOpenFailed},
    {'w', platform::OpenMode::CreateReadWrite, platform::OpenMode::CreateReadWrite, files::kStatusWriteOpenFailed},
};

const OpenRule* RuleForMode(const char* mode) {
  const char letter = mode != nullptr ? mode[0] : '\0';
  for (const OpenRule& rule : kOpenRules) {
    if (letter == rule.letter || letter == rule.letter - 'a' + 'A') return &rule;
  }
  return nullptr;
}

// Copies the name out of its argument before the next argument is read (an
// expression there reuses the scratch text); false when it does not fit.
bool CopyName(const char* text, char (&name)[platform::kPathBufferSize]) {
  if (text == nullptr) text = "";
  const size_t length = std::strlen(text);
  if (length >= sizeof name) return false;
  std::memcpy(name, text, length + 1);
  return true;
}

}  // namespace

ArgBlock* commands::OpenFile(Interpreter& in, ArgBlock* block) {
  ArgValue variable;
  if (!in.GetArgValue(variable, block, 0, WANT_ANY)) return nullptr;
  if (!files::IsStreamType(static_cast<TypeCode>(variable.type)) || variable.symbol == nullptr ||
      variable.dataPtr == nullptr) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  // The built-in stream variables hold the process's standard streams.
  if (variable.symbol->isStatic) {
    in.errorCode = kErrStaticSymbol;
    return nullptr;
  }
  ArgValue nameValue;
  if (!in.GetArgValue(nameValue, block, 1, STRING)) return nullptr;
  char name[platform::kPathBufferSize];
  const bool nameFits = CopyName(nameValue.text, name);
  ArgValue mode;
  if (!in.GetArgValue(mode, block, 2, STRING)) return nullptr;
  files::SetFileStatus(in, files::kStatusOk);
  const OpenRule* rule = RuleForMode(mode.text);
  if (rule == nullptr) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  // A stream the variable still holds would be lost to the program.
  files::CloseCellStream(in, variable.dataPtr);
  const bool binary = variable.type == BFILE;
  platform::Stream* stream =
      nameFits ? platform::OpenStream(name, binary ? rule->binaryMode : rule->textMode, binary) : nullptr;
  uint32_t handle = stream != nullptr ? in.handles().Issue(HandleKind::Stream, stream) : 0;
  if (handle == 0) {
    platform::CloseStream(stream);
    files::SetFileStatus(in, rule->failStatus);
  }
  std::memcpy(variable.dataPtr, &handle, sizeof handle);
  files::ReturnFileStatus(in, block);
  return block;
}

ArgBlock* commands::CloseFile(Interpreter& in, ArgBlock* block) {
  Symbol* variable = in.FindArg(block, 0, false);
  if (variable == nullptr) return nullptr;
  if (!files::IsStreamType(variable->type)) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  // Closing a stream whose buffered bytes cannot all be written reports
  // it as a failed write would; the status is left alone when nothing was open.
  platform::Stream* stream = files::StreamOfHandle(in, files::CellHandle(variable->data));
  if (stream == nullptr) {
    files::ReturnFileStatus(in, block);
    return block;
  }
  bool complete;
  if (variable->isStatic) {
    // SYSTEM_STDOUT0 and SYSTEM_STDIN0 stay open; closing flushes.
    complete = platform::CloseStream(stream);
  } else {
    complete = files::CloseCellStream(in, variable->data);
  }
  files::SetFileStatus(in, complete ? files::kStatusOk : files::kStatusNotWritten);
  files::ReturnFileStatus(in, block);
  return block;
}

}  // namespace linerun
