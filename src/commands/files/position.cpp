// EOF and SEEK: where a stream stands.
#include "commands/files/file_streams.h"
#include "core/error_codes.h"
#include "platform/files.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* Interpreter::OP_TEST_END_OF_FILE(ArgBlock* block) {
  ArgValue variable;
  if (!GetArgValue(variable, block, 0, WANT_ANY)) return nullptr;
  if (!files::IsStreamType(static_cast<TypeCode>(variable.type))) {
    errorCode = kErrWrongType;
    return nullptr;
  }
  platform::Stream* stream = files::StreamOfHandle(*this, variable.raw);
  if (stream == nullptr) {
    errorCode = kErrFileNotOpen;
    return nullptr;
  }
  ReturnInt(block, platform::AtEndOfFile(stream) ? files::kAtEndOfFile : 0);
  return block;
}

ArgBlock* Interpreter::OP_SEEK_FILE(ArgBlock* block) {
  if (block->argCount != 1 && block->argCount != 2) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  ArgValue file;
  if (!GetArgValue(file, block, 0, BFILE)) return nullptr;
  if (files::StreamOfHandle(*this, file.raw) == nullptr) {
    errorCode = kErrFileNotOpen;
    return nullptr;
  }
  if (block->argCount == 1) {
    // A 32-bit result: the low half of the offset.
    const int64_t offset = platform::StreamPosition(files::StreamOfHandle(*this, file.raw));
    ReturnInt(block, static_cast<int32_t>(static_cast<uint32_t>(offset)));
    return block;
  }
  ArgValue position;
  if (!GetArgValue(position, block, 1, WANT_NUMBER)) return nullptr;
  // Taken again: an expression in the position may have closed the stream.
  platform::Stream* stream = files::StreamOfHandle(*this, file.raw);
  if (stream == nullptr) {
    errorCode = kErrFileNotOpen;
    return nullptr;
  }
  // The whole 64-bit value, so that files beyond 2 GB can be positioned;
  // a position that cannot be taken (negative, say) is ignored.
  platform::SetStreamPosition(stream, position.int64Value);
  return block;
}

}  // namespace linerun
