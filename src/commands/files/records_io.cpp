// GET and PUT: a variable as a numbered fixed-size record of a binary file.
#include "commands/files/file_streams.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "platform/files.h"
#include "symbols/arg_value.h"
#include "symbols/records.h"

namespace linerun {
namespace {

// Offsets in 64 bits: record numbers times sizes reach past 2 GB.
int64_t RecordOffset(int32_t number, uint32_t size) {
  return (static_cast<int64_t>(number) - 1) * static_cast<int64_t>(size);
}

// An instance moves in the record layout; its outcome is not reported.
void TransferInstance(Interpreter& in, platform::Stream* stream, int32_t number, Symbol* instance, bool reading) {
  if (instance == nullptr) return;
  if (!platform::SetStreamPosition(stream, RecordOffset(number, RecordSize(in, instance)))) return;
  if (reading) {
    ReadRecordFromFile(in, stream, instance);
  } else {
    WriteRecordToFile(in, stream, instance);
  }
}

// Any other variable moves its image; the record is its whole storage,
// whatever element its name selects. A read that gets no byte, or a record
// that cannot be reached, reports 999.
void TransferImage(Interpreter& in, platform::Stream* stream, int32_t number, Symbol& variable, bool reading) {
  const bool placed = platform::SetStreamPosition(stream, RecordOffset(number, StorageBytes(variable)));
  if (!reading) {
    if (placed) WriteImageToFile(stream, variable);
    return;
  }
  if (!placed || ReadImageFromFile(stream, variable) == 0) files::SetFileStatus(in, files::kStatusNothingRead);
}

ArgBlock* TransferRecord(Interpreter& in, ArgBlock* block, bool reading) {
  ArgValue file;
  if (!in.GetArgValue(file, block, 0, BFILE)) return nullptr;
  if (files::StreamOfHandle(in, file.raw) == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return nullptr;
  }
  ArgValue number;
  if (!in.GetArgValue(number, block, 1, WANT_NUMBER)) return nullptr;
  if (number.intValue <= 0) {
    in.errorCode = kErrNegativeValue;
    return nullptr;
  }
  Symbol* variable = in.FindArg(block, 2, false);
  if (variable == nullptr) return nullptr;
  files::SetFileStatus(in, files::kStatusOk);
  // Taken again: an expression among the arguments may have closed it.
  platform::Stream* stream = files::StreamOfHandle(in, file.raw);
  if (stream == nullptr) {
    in.errorCode = kErrFileNotOpen;
    return nullptr;
  }
  if (variable->type == USER_0) {
    TransferInstance(in, stream, number.intValue, in.InstanceAt(variable->data), reading);
  } else {
    TransferImage(in, stream, number.intValue, *variable, reading);
  }
  if (!reading) files::NoteLostWrites(in, stream);
  files::ReturnFileStatus(in, block);
  return block;
}

}  // namespace

ArgBlock* commands::ReadRecord(Interpreter& in, ArgBlock* block) { return TransferRecord(in, block, true); }

ArgBlock* commands::WriteRecord(Interpreter& in, ArgBlock* block) { return TransferRecord(in, block, false); }

}  // namespace linerun
