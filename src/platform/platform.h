#pragma once
// The one place the engine and the tool reach the operating system. Every
// other directory calls these functions; each platform has its own
// implementation file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace linerun::platform {

// An open text or binary stream.
struct Stream;

Stream* StandardOutput();
Stream* StandardInput();
// Writes bytes to a stream; false when the stream refuses them, now or
// (the bytes being buffered) at an earlier write whose data was lost.
bool Write(Stream* stream, const char* bytes, size_t length);
// Whether bytes written to the stream have been lost: a write or a flush
// of its buffer failed. It stays so until the stream is closed.
bool WriteFailed(Stream* stream);
// Closes a stream opened by the program; the standard streams stay open
// and are flushed. False when written bytes could not all reach the file
// (now, in the final flush, or earlier). Accepts null (true).
bool CloseStream(Stream* stream);
// Reads one line into buffer (at most size - 1 characters and a terminator);
// the line end (LF, or CR LF) is not stored, and the rest of a line too long
// for the buffer is read and dropped, so the next read starts on the next
// line. False when the input has ended before any character.
bool ReadLine(Stream* stream, char* buffer, size_t size);
// Standard output is buffered: by line on a terminal, in large blocks into
// pipes and files. This pushes what is pending out.
void FlushStandardOutput();
// Sets up the standard streams for a run: the C library's standard output
// joins the engine's buffer, and a signal that ends the process writes out
// what is buffered and gives the terminal its mode back first.
void PrepareStandardStreams();

// Reports a run that ended with an error: the caption line, then the text,
// each followed by a line end, on standard error (standard output first
// flushed, so that the report follows what the program printed).
void ShowErrorReport(const char* caption, const char* text);

// Full path of the running executable, empty when it cannot be found.
std::string OwnExecutablePath();
// The directory of a path, made absolute, ending with '/'.
std::string DirectoryOf(const std::string& path);

// Whole-file reads refuse files larger than this: programs, sounds and
// resources are held in memory whole, and a huge (or sparse) file must give
// a clear refusal rather than exhaust memory.
inline constexpr uint64_t kMaxWholeFileRead = uint64_t{1} << 30;

enum class ReadResult : uint8_t { Done, Failed, TooLarge };

// Reads a whole regular file of at most `limit` bytes.
ReadResult ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes,
                         uint64_t limit = kMaxWholeFileRead);
// The same, true only when the read is Done.
bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes);
// Size of a regular file; false for anything else.
bool FileSize(const std::string& path, uint64_t& size);
// Reads `length` bytes from `offset`; false when the file cannot give them
// all. Memory grows with what is read, never ahead of it, so a size taken
// from the file's own claims cannot make an allocation larger than the file.
bool ReadFileRange(const std::string& path, uint64_t offset, size_t length,
                   std::vector<unsigned char>& bytes);
// Writes (replacing) a file; with `executable`, the run bits are set. The
// file is complete or untouched: the bytes go to a temporary file beside
// it, which takes its place only once fully written and is removed when
// the write fails.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, bool executable);

}  // namespace linerun::platform
