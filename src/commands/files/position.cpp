// EOF and SEEK: where a stream stands.
#include "commands/files/file_streams.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "platform/files.h"
#include "symbols/arg_value.h"

namespace linerun {

ArgBlock* commands::TestEndOfFile(Interpreter& in, ArgBlock* block) {
  ArgValue variable;
  if (!in.GetArgValue(variable, block, 0, WANT_ANY)) return nullptr;
  if (!files::IsStreamType(static_cast<TypeCode>(variable.type))) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  platform::Stream* stream = files::StreamOfHandle(in, variable.raw);
  if (stream == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return nullptr;
  }
  in.ReturnInt(block, platform::AtEndOfFile(stream) ? files::kAtEndOfFile : 0);
  return block;
}

ArgBlock* commands::SeekFile(Interpreter& in, ArgBlock* block) {
  ArgValue file;
  if (!in.GetArgValue(file, block, 0, BFILE)) return nullptr;
  if (files::StreamOfHandle(in, file.raw) == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return nullptr;
  }
  if (block->argCount == 1) {
    // A 32-bit result: the low half of the offset.
    const int64_t offset = platform::StreamPosition(files::StreamOfHandle(in, file.raw));
    in.ReturnInt(block, static_cast<int32_t>(static_cast<uint32_t>(offset)));
    return block;
  }
  ArgValue position;
  if (!in.GetArgValue(position, block, 1, WANT_NUMBER)) return nullptr;
  // Taken again: an expression in the position may have closed the stream.
  platform::Stream* stream = files::StreamOfHandle(in, file.raw);
  if (stream == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return nullptr;
  }
  // The whole 64-bit value, so that files beyond 2 GB can be positioned;
  // a position that cannot be taken (negative, say) is ignored.
  platform::SetStreamPosition(stream, position.int64Value);
  return block;
}

}  // namespace linerun
