// READ and WRITE: variables through a text or binary stream, one after
// another.
#include <string>

#include "commands/console/printed_values.h"
#include "commands/files/file_streams.h"
#include "commands/files/text_read.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "platform/files.h"
#include "symbols/records.h"

namespace linerun {
namespace {

// A memory variable's block, when its cell names a live one.
void* BlockOf(Interpreter& in, const Symbol& variable) {
  return in.handles().Resolve(files::CellHandle(variable.data), HandleKind::MemoryBlock);
}

// Reads a variable's bytes from a binary stream: an instance in the record
// layout, a memory variable its block's content, any other its image.
void ReadBinaryValue(Interpreter& in, platform::Stream* stream, Symbol& target) {
  bool gotBytes = true;
  if (target.type == USER_0) {
    Symbol* instance = in.InstanceAt(target.data);
    if (instance != nullptr) gotBytes = ReadRecordFromFile(in, stream, instance);
  } else if (target.type == MEMORY) {
    void* block = BlockOf(in, target);
    if (block != nullptr) gotBytes = platform::ReadBytes(stream, block, MemoryBlockBytes(target, block)) > 0;
  } else {
    gotBytes = ReadImageFromFile(stream, target) > 0;
  }
  if (!gotBytes) files::SetFileStatus(in, files::kStatusNothingRead);
}

void WriteBinaryValue(Interpreter& in, platform::Stream* stream, Symbol& source) {
  if (source.type == USER_0) {
    Symbol* instance = in.InstanceAt(source.data);
    if (instance != nullptr) WriteRecordToFile(in, stream, instance);
  } else if (source.type == MEMORY) {
    void* block = BlockOf(in, source);
    if (block == nullptr) return;
    platform::PrepareToWrite(stream);
    platform::Write(stream, static_cast<const char*>(block), MemoryBlockBytes(source, block));
  } else {
    WriteImageToFile(stream, source);
  }
}

// The values after the file, printed as PRINT shows them, as one line of a
// text file. The variable is looked up again once they are read: a call
// among them may have closed its stream or made it another kind.
bool WriteTextLine(Interpreter& in, ArgBlock* block) {
  std::string line;
  if (!FormatPrintedValues(in, block, 1, block->argCount, line)) return false;
  line += '\n';
  Symbol* file = in.FindArg(block, 0, false);
  if (file == nullptr) return false;
  platform::Stream* stream = files::StreamOfHandle(in, files::CellHandle(file->data));
  if (file->type != FILE_T || stream == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return false;
  }
  platform::Write(stream, line.data(), line.size());
  return true;
}

}  // namespace

ArgBlock* commands::ReadFile(Interpreter& in, ArgBlock* block) {
  Symbol* file = in.FindArg(block, 0, false);
  if (file == nullptr) return nullptr;
  // Fixed now: a later lookup of another element would move `data`.
  unsigned char* cell = file->data;
  files::SetFileStatus(in, files::kStatusOk);
  for (int i = 1; i < block->argCount && files::FileStatus(in) == files::kStatusOk; ++i) {
    Symbol* target = in.FindArg(block, i, false);
    if (target == nullptr) return nullptr;
    platform::Stream* stream = files::StreamOfVariable(in, *file, cell);
    if (stream == nullptr) return nullptr;
    if (stream == platform::StandardInput()) platform::FlushStandardOutput();
    if (file->type == FILE_T) {
      files::ReadTextValue(in, stream, *target);
    } else {
      ReadBinaryValue(in, stream, *target);
    }
  }
  files::ReturnFileStatus(in, block);
  return block;
}

ArgBlock* commands::WriteFile(Interpreter& in, ArgBlock* block) {
  Symbol* file = in.FindArg(block, 0, false);
  if (file == nullptr) return nullptr;
  unsigned char* cell = file->data;
  platform::Stream* stream = files::StreamOfVariable(in, *file, cell);
  if (stream == nullptr) return nullptr;
  files::SetFileStatus(in, files::kStatusOk);
  if (file->type == FILE_T) {
    platform::PrepareToWrite(stream);
    if (!WriteTextLine(in, block)) return nullptr;
  } else {
    for (int i = 1; i < block->argCount; ++i) {
      Symbol* source = in.FindArg(block, i, false);
      if (source == nullptr) return nullptr;
      // Taken again: an index expression may have closed the stream.
      stream = files::StreamOfVariable(in, *file, cell);
      if (stream == nullptr) return nullptr;
      WriteBinaryValue(in, stream, *source);
    }
  }
  // Taken again: a call among the values may have closed the stream.
  if (platform::Stream* written = files::StreamOfHandle(in, files::CellHandle(cell))) {
    files::NoteLostWrites(in, written);
  }
  files::ReturnFileStatus(in, block);
  return block;
}

}  // namespace linerun
