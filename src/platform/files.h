#pragma once
// Files and the file system: opening streams, reading and positioning
// them, copying and deleting files, directories and wildcard listings.
// Streams are the `Stream`s of platform.h (Write and CloseStream are there).
#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace linerun::platform {

// Room for one path; a longer name is refused, never cut, since a cut name
// could name another file.
inline constexpr size_t kPathBufferSize = 4096;

// How a stream is opened.
enum class OpenMode : uint8_t {
  Read,            // read only; the file must exist
  ReadWrite,       // read and write from the start; must exist, is not truncated
  CreateReadWrite, // read and write; created, or truncated when it exists
  ReadAppend,      // read anywhere, every write at the end; created if missing
};

// Opens a file; null when it cannot be opened (a directory never opens).
// Text streams end lines with LF on this platform; binary streams pass
// bytes unchanged. A backslash in the name separates directories.
Stream* OpenStream(const char* name, OpenMode mode, bool binary);

// Sequential reading. All reads and writes on a stream opened for reading
// and writing may follow each other without positioning in between.
// The next byte, or -1 at the end of the file (or on a read error).
int ReadByte(Stream* stream);
// Gives back the one byte just read, so the next read sees it again.
void UnreadByte(Stream* stream, int byte);
// The next character of a text stream: CR LF reads as one LF.
int ReadTextChar(Stream* stream);
// Reads a text line into buffer, at most maxChars characters, stopping
// after a line end (stored as one LF, whether written LF or CR LF). No
// terminator is written. Returns the number of characters stored; 0 when
// the file had none left. The rest of a longer line stays for the next read.
size_t ReadTextLine(Stream* stream, char* buffer, size_t maxChars);
// Reads up to length bytes; returns how many arrived.
size_t ReadBytes(Stream* stream, void* bytes, size_t length);
// Reads up to length bytes and drops them; returns how many arrived.
size_t SkipBytes(Stream* stream, size_t length);
// Call before writing through Write (platform.h) on a stream that may have
// been read from last.
void PrepareToWrite(Stream* stream);
// Whether a read has met the end of the file since the last positioning.
bool AtEndOfFile(Stream* stream);
// Byte offset from the start of the file; -1 when it cannot be told.
int64_t StreamPosition(Stream* stream);
// Moves to a byte offset from the start; false when it cannot be taken.
bool SetStreamPosition(Stream* stream, int64_t offset);

// The file system; each call is true on success.
// Copies a regular file. The destination is replaced only once the whole
// copy is written, so a failed copy leaves it as it was; with failIfExists
// an existing destination is left alone and the copy fails.
bool CopyFileTo(const char* from, const char* to, bool failIfExists);
bool RemoveFile(const char* name);
// Creates one directory: its parent must exist.
bool MakeDirectory(const char* name);
// Removes an empty directory.
bool RemoveEmptyDirectory(const char* name);
// The absolute form of a path (backslashes as separators) in a buffer of
// `size` bytes; false when it does not fit.
bool FullPath(const char* path, char* buffer, size_t size);

// Wildcard listings: the entries of one directory whose names match the
// last part of a pattern, where `*` and `?` are the only wildcards; the
// entries come in the order the directory gives them, `.` and `..` included
// when they match.
struct Listing;
enum class ListingStep : uint8_t { Entry, End, Failed };
// Null when the pattern names no readable directory.
Listing* OpenListing(const char* pattern);
// The next matching name, without its directory, into name (size bytes).
ListingStep NextListingEntry(Listing* listing, char* name, size_t size);
// Accepts null.
void CloseListing(Listing* listing);

}  // namespace linerun::platform
