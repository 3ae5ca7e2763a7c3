// Windows implementation of files and the file system (files.h).
#include <windows.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "platform/sandbox.h"
#include "platform/stream_windows.h"

namespace linerun::platform {
namespace {

using PathBuffer = char[kPathBufferSize];

// The name with backslashes only: the file functions take either, and a
// listing splits its pattern at the last separator.
bool LocalPath(const char* name, PathBuffer& path) {
  if (!NameAllowed(name)) return false;
  const size_t length = std::strlen(name);
  if (length >= kPathBufferSize) return false;
  for (size_t i = 0; i <= length; ++i) path[i] = name[i] == '/' ? '\\' : name[i];
  return true;
}

// Text streams use the C library's text mode (CR LF on disk, either read
// back as one LF); the 'N' keeps programs started by the program from
// inheriting the file.
const char* ModeText(OpenMode mode, bool binary) {
  switch (mode) {
    case OpenMode::Read: return binary ? "rbN" : "rtN";
    case OpenMode::ReadWrite: return binary ? "r+bN" : "r+tN";
    case OpenMode::CreateReadWrite: return binary ? "w+bN" : "w+tN";
    case OpenMode::ReadAppend: return binary ? "a+bN" : "a+tN";
  }
  return "rtN";
}

// A CR read from a text stream: with the LF after it, one line end. Text
// mode has already joined CR LF pairs; this catches what it leaves.
int TranslateCarriageReturn(std::FILE* file) {
  const int next = std::getc(file);
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file);
  return '\r';
}

bool IsDirectoryAttribute(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The directory part of a path ("." when it has none), into directory.
void DirectoryPart(const char* path, PathBuffer& directory) {
  const char* slash = std::strrchr(path, '\\');
  const char* colon = std::strchr(path, ':');
  if (slash == nullptr && colon != nullptr) slash = colon;  // "C:name"
  if (slash == nullptr) {
    std::strcpy(directory, ".");
    return;
  }
  // Keep the separator of a root ("\", "C:\") and the colon of "C:".
  const bool root = slash == path || *slash == ':' || slash[-1] == ':';
  const auto length = static_cast<size_t>(slash - path) + (root ? 1 : 0);
  std::memcpy(directory, path, length);
  directory[length] = '\0';
}

// The same file under two names: same volume and same file index.
bool SameFile(const char* first, const char* second) {
  auto identify = [](const char* name, BY_HANDLE_FILE_INFORMATION& info) {
    HANDLE handle = CreateFileA(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const bool ok = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    return ok;
  };
  BY_HANDLE_FILE_INFORMATION a;
  BY_HANDLE_FILE_INFORMATION b;
  return identify(first, a) && identify(second, b) && a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
         a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// Whether an existing destination rules the copy out: a directory, the
// source itself, or any entry when the caller asked not to replace one.
bool DestinationRefused(const char* source, const char* target, bool failIfExists) {
  const DWORD attributes = GetFileAttributesA(target);
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return failIfExists || IsDirectoryAttribute(attributes) || SameFile(source, target);
}

}  // namespace

Stream* OpenStream(const char* name, OpenMode mode, bool binary) {
  PathBuffer path;
  if (name == nullptr || !LocalPath(name, path)) return nullptr;
  if (IsDirectoryAttribute(GetFileAttributesA(path))) return nullptr;
  std::FILE* file = std::fopen(path, ModeText(mode, binary));
  if (file == nullptr) return nullptr;
  auto* stream = new (std::nothrow) Stream{file, LastUse::None};
  if (stream == nullptr) std::fclose(file);
  return stream;
}

int ReadByte(Stream* stream) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr) return -1;
  UseForReading(stream);
  const int c = std::getc(file);
  return c == EOF ? -1 : c;
}

void UnreadByte(Stream* stream, int byte) {
  if (stream != nullptr && byte >= 0) std::ungetc(byte, stream->file);
}

int ReadTextChar(Stream* stream) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr) return -1;
  UseForReading(stream);
  const int c = std::getc(file);
  if (c == EOF) return -1;
  return c == '\r' ? TranslateCarriageReturn(file) : c;
}

size_t ReadTextLine(Stream* stream, char* buffer, size_t maxChars) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr) return 0;
  UseForReading(stream);
  size_t count = 0;
  while (count < maxChars) {
    int c = std::getc(file);
    if (c == EOF) break;
    if (c == '\r') c = TranslateCarriageReturn(file);
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return count;
}

size_t ReadBytes(Stream* stream, void* bytes, size_t length) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr || length == 0) return 0;
  UseForReading(stream);
  return std::fread(bytes, 1, length, file);
}

size_t SkipBytes(Stream* stream, size_t length) {
  char dropped[512];
  size_t total = 0;
  while (total < length) {
    const size_t want = std::min(length - total, sizeof dropped);
    const size_t got = ReadBytes(stream, dropped, want);
    total += got;
    if (got < want) break;
  }
  return total;
}

void PrepareToWrite(Stream* stream) {
  if (stream != nullptr) UseForWriting(stream);
}

bool AtEndOfFile(Stream* stream) { return stream != nullptr && std::feof(stream->file) != 0; }

int64_t StreamPosition(Stream* stream) {
  if (stream == nullptr) return -1;
  return _ftelli64(stream->file);
}

bool SetStreamPosition(Stream* stream, int64_t offset) {
  if (stream == nullptr || offset < 0) return false;
  // The positioning writes out what is buffered; its failure, which the
  // positioning may not report, is kept before the error state is cleared.
  if (stream->last == LastUse::Write && std::fflush(stream->file) != 0) stream->lost = true;
  NoteLoss(stream);
  if (_fseeki64(stream->file, offset, SEEK_SET) != 0) return false;
  // Some C libraries keep the end-of-file mark across a positioning.
  std::clearerr(stream->file);
  stream->last = LastUse::None;
  return true;
}

// Copied beside the destination first, then moved over it in one step, so
// a failed copy leaves the destination as it was.
bool CopyFileTo(const char* from, const char* to, bool failIfExists) {
  PathBuffer source;
  PathBuffer target;
  if (!LocalPath(from, source) || !LocalPath(to, target)) return false;
  const DWORD attributes = GetFileAttributesA(source);
  if (attributes == INVALID_FILE_ATTRIBUTES || IsDirectoryAttribute(attributes)) return false;
  if (DestinationRefused(source, target, failIfExists)) return false;
  PathBuffer directory;
  DirectoryPart(target, directory);
  char temporary[MAX_PATH];
  if (std::strlen(directory) + 14 >= MAX_PATH || GetTempFileNameA(directory, "lrc", 0, temporary) == 0) {
    return false;
  }
  const DWORD replace = failIfExists ? 0 : MOVEFILE_REPLACE_EXISTING;
  if (CopyFileA(source, temporary, FALSE) && MoveFileExA(temporary, target, replace)) return true;
  SetFileAttributesA(temporary, FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(temporary);
  return false;
}

bool RemoveFile(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && DeleteFileA(path) != 0;
}

bool MakeDirectory(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && CreateDirectoryA(path, nullptr) != 0;
}

bool RemoveEmptyDirectory(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && RemoveDirectoryA(path) != 0;
}

bool FullPath(const char* path, char* buffer, size_t size) {
  PathBuffer local;
  if (!LocalPath(path, local) || size == 0 || size > MAXDWORD) return false;
  const DWORD length = GetFullPathNameA(local, static_cast<DWORD>(size), buffer, nullptr);
  return length > 0 && length < size;
}

// FindFirstFileA matches the pattern itself, with the system's own rules
// for `*` and `?`; the first entry waits here until it is asked for.
struct Listing {
  HANDLE search;
  WIN32_FIND_DATAA entry;
  bool entryWaiting;
};

Listing* OpenListing(const char* pattern) {
  PathBuffer path;
  if (pattern == nullptr || !LocalPath(pattern, path)) return nullptr;
  const char* slash = std::strrchr(path, '\\');
  const char* namePattern = slash != nullptr ? slash + 1 : path;
  if (*namePattern == '\0') return nullptr;
  auto* listing = new (std::nothrow) Listing;
  if (listing == nullptr) return nullptr;
  listing->search = FindFirstFileA(path, &listing->entry);
  listing->entryWaiting = listing->search != INVALID_HANDLE_VALUE;
  // A readable directory without a matching entry is an empty listing.
  if (!listing->entryWaiting && GetLastError() != ERROR_FILE_NOT_FOUND) {
    delete listing;
    return nullptr;
  }
  return listing;
}

ListingStep NextListingEntry(Listing* listing, char* name, size_t size) {
  if (listing == nullptr) return ListingStep::Failed;
  for (;;) {
    if (!listing->entryWaiting) {
      if (listing->search == INVALID_HANDLE_VALUE) return ListingStep::End;
      if (!FindNextFileA(listing->search, &listing->entry)) {
        return GetLastError() == ERROR_NO_MORE_FILES ? ListingStep::End : ListingStep::Failed;
      }
    }
    listing->entryWaiting = false;
    const size_t length = std::strlen(listing->entry.cFileName);
    if (length < size) {
      std::memcpy(name, listing->entry.cFileName, length + 1);
      return ListingStep::Entry;
    }
  }
}

void CloseListing(Listing* listing) {
  if (listing == nullptr) return;
  if (listing->search != INVALID_HANDLE_VALUE) FindClose(listing->search);
  delete listing;
}

}  // namespace linerun::platform
