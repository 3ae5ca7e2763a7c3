// Linux implementation of files and the file system (files.h).
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/files.h"
#include "platform/sandbox.h"
#include "platform/temporary_file.h"

namespace linerun::platform {
namespace {

// Streams are C stdio streams on this platform (platform_linux.cpp).
std::FILE* AsFile(Stream* stream) { return reinterpret_cast<std::FILE*>(stream); }

using PathBuffer = char[kPathBufferSize];

// The name as this platform spells it: backslashes become slashes.
bool LocalPath(const char* name, PathBuffer& path) {
  if (!NameAllowed(name)) return false;
  const size_t length = std::strlen(name);
  if (length >= kPathBufferSize) return false;
  for (size_t i = 0; i <= length; ++i) path[i] = name[i] == '\\' ? '/' : name[i];
  return true;
}

// C streams open for update need a positioning between a write and a
// following read, and back; the program may mix them freely, so the
// positioning is made here whenever the direction changes.
void SwitchToReading(std::FILE* file) {
  if (__fwriting(file)) fseeko(file, 0, SEEK_CUR);
}

void SwitchToWriting(std::FILE* file) {
  if (__freading(file)) fseeko(file, 0, SEEK_CUR);
}

// The 'e' keeps programs started by the program from inheriting the file.
const char* ModeText(OpenMode mode, bool binary) {
  switch (mode) {
    case OpenMode::Read: return binary ? "rbe" : "re";
    case OpenMode::ReadWrite: return binary ? "rb+e" : "r+e";
    case OpenMode::CreateReadWrite: return binary ? "wb+e" : "w+e";
    case OpenMode::ReadAppend: return binary ? "ab+e" : "a+e";
  }
  return "re";
}

// Streams are used by the one thread that runs the program, so bytes are
// read without the stream's lock, which costs more than the read.

// A CR read from a text stream: with the LF after it, one line end.
int TranslateCarriageReturn(std::FILE* file) {
  const int next = getc_unlocked(file);
  if (next == '\n') return '\n';
  if (next != EOF) std::ungetc(next, file);
  return '\r';
}

bool IsDirectory(int descriptor) {
  struct stat info;
  return fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode);
}

// The directory part of a path ("." when it has none), into directory.
void DirectoryPart(const char* path, PathBuffer& directory) {
  const char* slash = std::strrchr(path, '/');
  if (slash == nullptr) {
    std::strcpy(directory, ".");
  } else if (slash == path) {
    std::strcpy(directory, "/");
  } else {
    const auto length = static_cast<size_t>(slash - path);
    std::memcpy(directory, path, length);
    directory[length] = '\0';
  }
}

bool CopyContent(int from, TemporaryFile& to) {
  char buffer[1 << 15];
  for (;;) {
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (!to.WriteAll(buffer, static_cast<size_t>(got))) return false;
  }
}

// Whether an existing destination rules the copy out: a directory, the
// source itself, or any entry when the caller asked not to replace one.
bool DestinationRefused(const char* target, const struct stat& source, bool failIfExists) {
  struct stat existing;
  if (stat(target, &existing) != 0) return false;
  return failIfExists || S_ISDIR(existing.st_mode) ||
         (existing.st_dev == source.st_dev && existing.st_ino == source.st_ino);
}

}  // namespace

Stream* OpenStream(const char* name, OpenMode mode, bool binary) {
  PathBuffer path;
  if (name == nullptr || !LocalPath(name, path)) return nullptr;
  std::FILE* file = std::fopen(path, ModeText(mode, binary));
  if (file == nullptr) return nullptr;
  if (IsDirectory(fileno(file))) {
    std::fclose(file);
    return nullptr;
  }
  return reinterpret_cast<Stream*>(file);
}

int ReadByte(Stream* stream) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr) return -1;
  SwitchToReading(file);
  const int c = getc_unlocked(file);
  return c == EOF ? -1 : c;
}

void UnreadByte(Stream* stream, int byte) {
  if (stream != nullptr && byte >= 0) std::ungetc(byte, AsFile(stream));
}

int ReadTextChar(Stream* stream) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr) return -1;
  SwitchToReading(file);
  const int c = getc_unlocked(file);
  if (c == EOF) return -1;
  return c == '\r' ? TranslateCarriageReturn(file) : c;
}

size_t ReadTextLine(Stream* stream, char* buffer, size_t maxChars) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr) return 0;
  SwitchToReading(file);
  size_t count = 0;
  while (count < maxChars) {
    int c = getc_unlocked(file);
    if (c == EOF) break;
    if (c == '\r') c = TranslateCarriageReturn(file);
    buffer[count++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  return count;
}

size_t ReadBytes(Stream* stream, void* bytes, size_t length) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr || length == 0) return 0;
  SwitchToReading(file);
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
  if (stream != nullptr) SwitchToWriting(AsFile(stream));
}

bool AtEndOfFile(Stream* stream) { return stream != nullptr && std::feof(AsFile(stream)) != 0; }

int64_t StreamPosition(Stream* stream) {
  if (stream == nullptr) return -1;
  return static_cast<int64_t>(ftello(AsFile(stream)));
}

bool SetStreamPosition(Stream* stream, int64_t offset) {
  if (stream == nullptr || offset < 0) return false;
  return fseeko(AsFile(stream), static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool CopyFileTo(const char* from, const char* to, bool failIfExists) {
  PathBuffer source;
  PathBuffer target;
  if (!LocalPath(from, source) || !LocalPath(to, target)) return false;
  const int input = open(source, O_RDONLY | O_CLOEXEC);
  if (input < 0) return false;
  struct stat info;
  bool ok = fstat(input, &info) == 0 && S_ISREG(info.st_mode) && !DestinationRefused(target, info, failIfExists);
  if (ok) {
    // The copy is written beside the destination and put in its place once
    // complete, so a failed copy leaves the destination as it was.
    TemporaryFile output(target);
    ok = output.ok() && CopyContent(input, output) &&
         output.Commit(info.st_mode & 07777, failIfExists, /*sync=*/false);
  }
  close(input);
  return ok;
}

bool RemoveFile(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && unlink(path) == 0;
}

bool MakeDirectory(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && mkdir(path, 0777) == 0;
}

bool RemoveEmptyDirectory(const char* name) {
  PathBuffer path;
  return LocalPath(name, path) && rmdir(path) == 0;
}

bool FullPath(const char* path, char* buffer, size_t size) {
  PathBuffer local;
  if (!LocalPath(path, local) || size == 0) return false;
  size_t used = 0;
  if (local[0] != '/') {
    if (getcwd(buffer, size) == nullptr) return false;
    used = std::strlen(buffer);
    if (used == 0 || buffer[used - 1] != '/') {
      if (used + 1 >= size) return false;
      buffer[used++] = '/';
    }
  }
  const size_t length = std::strlen(local);
  if (used + length >= size) return false;
  std::memcpy(buffer + used, local, length + 1);
  return true;
}

struct Listing {
  DIR* directory;
  // The name pattern, with '[' escaped: only '*' and '?' are wildcards.
  char pattern[2 * kPathBufferSize];
};

Listing* OpenListing(const char* pattern) {
  PathBuffer path;
  if (pattern == nullptr || !LocalPath(pattern, path)) return nullptr;
  const char* slash = std::strrchr(path, '/');
  const char* namePattern = slash != nullptr ? slash + 1 : path;
  if (*namePattern == '\0') return nullptr;
  PathBuffer directoryName;
  DirectoryPart(path, directoryName);
  auto* listing = new (std::nothrow) Listing;
  if (listing == nullptr) return nullptr;
  size_t length = 0;
  for (const char* c = namePattern; *c != '\0'; ++c) {
    if (*c == '[') listing->pattern[length++] = '\\';
    listing->pattern[length++] = *c;
  }
  listing->pattern[length] = '\0';
  listing->directory = opendir(directoryName);
  if (listing->directory == nullptr) {
    delete listing;
    return nullptr;
  }
  return listing;
}

ListingStep NextListingEntry(Listing* listing, char* name, size_t size) {
  if (listing == nullptr) return ListingStep::Failed;
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(listing->directory);
    if (entry == nullptr) return errno == 0 ? ListingStep::End : ListingStep::Failed;
    const size_t length = std::strlen(entry->d_name);
    if (length < size && fnmatch(listing->pattern, entry->d_name, 0) == 0) {
      std::memcpy(name, entry->d_name, length + 1);
      return ListingStep::Entry;
    }
  }
}

void CloseListing(Listing* listing) {
  if (listing == nullptr) return;
  closedir(listing->directory);
  delete listing;
}

}  // namespace linerun::platform
