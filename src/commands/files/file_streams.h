#pragma once
// What the file commands share: the status word and the stream cells of
// FILE and BFILE variables.
#include <cstdint>
#include <string_view>

#include "core/constants.h"
#include "core/interpreter.h"
#include "platform/platform.h"

namespace linerun::files {

// Values of the status word (FILESTATUS, entry 70 of the constant table),
// taken from the named constants programs compare it with.
consteval int32_t StatusNamed(std::string_view name) { return static_cast<int32_t>(NamedConstantValue(name)); }
inline constexpr int32_t kStatusOk = 0;
inline constexpr int32_t kStatusReadOpenFailed = StatusNamed("FS_READ_FAILED");
inline constexpr int32_t kStatusWriteOpenFailed = StatusNamed("FS_WRITE_FAILED");
inline constexpr int32_t kStatusAppendOpenFailed = StatusNamed("FS_APPEND_FAILED");
inline constexpr int32_t kStatusNothingRead = StatusNamed("FS_NOTHING_READ");
// Bytes written to the stream were lost: a write, a flush of its buffer or
// the close failed (a full disk, a device that takes nothing).
inline constexpr int32_t kStatusNotWritten = StatusNamed("FS_NOT_WRITTEN");
// What the end-of-file test gives for a stream at its end.
inline constexpr int32_t kAtEndOfFile = StatusNamed("EOF_REACHED");

void SetFileStatus(Interpreter& in, int32_t status);
int32_t FileStatus(const Interpreter& in);
// The status word as the command's result in SYSTEM_INT0.
void ReturnFileStatus(Interpreter& in, ArgBlock* block);

bool IsStreamType(TypeCode type);
// The handle in a 4-byte cell (0 for no cell).
uint32_t CellHandle(const unsigned char* cell);
// The live stream a handle names, else null: a stale or forged handle is
// never taken for a stream.
platform::Stream* StreamOfHandle(Interpreter& in, uint32_t handle);
bool IsStandardStream(const platform::Stream* stream);

// The stream of a variable named as the stream argument of READ or WRITE.
// errorCode 52 when it holds none; a variable of another type holds "one"
// when its first four bytes (as far as its storage reaches) are not all
// zero, and then stops with errorCode 14. Null on either error.
platform::Stream* StreamOfVariable(Interpreter& in, const Symbol& variable, const unsigned char* cell);

// Empties a stream cell. Its stream is closed, unless it is a standard
// stream: those outlive every variable that refers to them (they are
// flushed). False when written bytes were lost (see platform::CloseStream).
bool CloseCellStream(Interpreter& in, unsigned char* cell);

// Sets the status word to kStatusNotWritten when bytes written to the
// stream have been lost; a write command calls it after writing.
void NoteLostWrites(Interpreter& in, platform::Stream* stream);

}  // namespace linerun::files
