// LEN: the length of a text, or the size in bytes of what a value stands for.
#include "commands/strings/text_args.h"
#include "commands/strings/text_functions.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "platform/stream_info.h"
#include "symbols/arg_value.h"
#include "symbols/record_size.h"

namespace linerun {
namespace {

// The file behind a FILE or BFILE variable: its size on disk (0 for a
// stream that is no regular file, such as a terminal or a pipe).
bool OpenFileSize(Interpreter& in, const ArgValue& value, int32_t& size) {
  auto* stream = static_cast<platform::Stream*>(in.handles().Resolve(value.raw, HandleKind::Stream));
  if (stream == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return false;
  }
  uint64_t bytes = 0;
  if (!platform::StreamSize(stream, bytes)) bytes = 0;
  // A 32-bit result: the low half of the size.
  size = static_cast<int32_t>(static_cast<uint32_t>(bytes));
  return true;
}

// A user-type variable: its first instance when it is an array, else the
// instance it currently addresses.
int32_t InstanceSize(const Interpreter& in, const Symbol& symbol) {
  const unsigned char* cell = symbol.hasBlock ? symbol.base : symbol.data;
  return static_cast<int32_t>(RecordSize(in, in.InstanceAt(cell)));
}

// Any other value names a variable: the size of its whole storage.
bool StorageSize(Interpreter& in, ArgBlock* block, int32_t& size) {
  const Symbol* symbol = in.FindArg(block, 0, false);
  if (symbol == nullptr) return false;
  size = static_cast<int32_t>(symbol->count * static_cast<uint32_t>(ElementSize(symbol->type)));
  return true;
}

bool ValueLength(Interpreter& in, ArgBlock* block, const ArgValue& value, int32_t& length) {
  switch (value.type) {
    case STRING:
      length = static_cast<int32_t>(TextOf(in, value).size());
      return true;
    case MEMORY:
      length = value.symbol->blockSize;
      return true;
    case FILE_T:
    case BFILE:
      return OpenFileSize(in, value, length);
    case USER_0:
      length = InstanceSize(in, *value.symbol);
      return true;
    default:
      return StorageSize(in, block, length);
  }
}

}  // namespace

bool GetTextLengthOf(Interpreter& in, ArgReader& args, ArgBlock* result, bool& notText) {
  ArgValue value;
  if (!args.Read(0, WANT_ANY, value)) return false;
  notText = value.type != STRING;
  if (notText) return false;
  TextLengthOf(in, TextOf(in, value), result);
  return true;
}

void TextLengthOf(Interpreter& in, std::string_view text, ArgBlock* result) {
  in.ReturnInt(result, static_cast<int32_t>(text.size()));
}

ArgBlock* commands::GetLength(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_ANY)) return nullptr;
  int32_t length = 0;
  if (!ValueLength(in, block, value, length)) return nullptr;
  in.ReturnInt(block, length);
  return block;
}

}  // namespace linerun
