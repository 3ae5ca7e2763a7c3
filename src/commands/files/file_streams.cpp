/*
 * Keeps one status word in the interpreter's constant table and turns the handle stored in a
 * variable's cell into a live stream. Cells hold handles, not pointers, so each use resolves the
 * handle again and a stream closed in between comes back as null. Closing ends the handle, then
 * zeroes the cell.
 */
#include "commands/files/file_streams.h"

#include <algorithm>
#include <cstring>

#include "core/constants.h"
#include "core/error_codes.h"
#include "symbols/records.h"

namespace linerun::files {

void SetFileStatus(Interpreter& in, int32_t status) {
  in.constTable[kFileStatusEntry] = static_cast<uint32_t>(status);
}

int32_t FileStatus(const Interpreter& in) { return static_cast<int32_t>(in.constTable[kFileStatusEntry]); }

void ReturnFileStatus(Interpreter& in, ArgBlock* block) { in.ReturnInt(block, FileStatus(in)); }

bool IsStreamType(TypeCode type) { return type == FILE_T || type == BFILE; }

uint32_t CellHandle(const unsigned char* cell) {
  uint32_t handle = 0;
  // Copied bytewise, so the cell needs no particular alignment.
  if (cell != nullptr) std::memcpy(&handle, cell, sizeof handle);
  return handle;
}

platform::Stream* StreamOfHandle(Interpreter& in, uint32_t handle) {
  return static_cast<platform::Stream*>(in.handles().Resolve(handle, HandleKind::Stream));
}

bool IsStandardStream(const platform::Stream* stream) {
  return stream == platform::StandardOutput() || stream == platform::StandardInput();
}

platform::Stream* StreamOfVariable(Interpreter& in, const Symbol& variable, const unsigned char* cell) {
  if (IsStreamType(variable.type)) {
    platform::Stream* stream = StreamOfHandle(in, CellHandle(cell));
    if (stream == nullptr) in.errorCode = kErrFileNotOpen;
    return stream;
  }
  const ByteSpan image = BinaryImage(variable);
  // Bytes 0 0 1 0 give the wrong-type error, 0 0 0 0 the not-open one; an empty image counts as
  // all zero.
  const size_t checked = std::min<size_t>(image.size, 4);
  const bool allZero = std::all_of(image.data, image.data + checked, [](unsigned char b) { return b == 0; });
  in.errorCode = allZero ? kErrFileNotOpen : kErrWrongType;
  return nullptr;
}

bool CloseCellStream(Interpreter& in, unsigned char* cell) {
  const uint32_t handle = CellHandle(cell);
  platform::Stream* stream = StreamOfHandle(in, handle);
  // Nothing to close counts as success, and the cell keeps its bytes.
  if (stream == nullptr) return true;
  bool complete;
  if (IsStandardStream(stream)) {
    complete = platform::CloseStream(stream);  // flushes only
  } else {
    // Release runs before the close, so copies of this handle in other cells stop resolving too.
    complete = platform::CloseStream(static_cast<platform::Stream*>(in.handles().Release(handle, HandleKind::Stream)));
  }
  const uint32_t none = 0;
  std::memcpy(cell, &none, sizeof none);
  return complete;
}

void NoteLostWrites(Interpreter& in, platform::Stream* stream) {
  // Success leaves the status untouched, so an earlier failure survives.
  if (platform::WriteFailed(stream)) SetFileStatus(in, kStatusNotWritten);
}

}  // namespace linerun::files
