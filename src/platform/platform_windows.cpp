// Windows implementation of the platform layer (platform.h).
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/sandbox.h"
#include "platform/standard_output_windows.h"
#include "platform/stream_windows.h"
#include "platform/terminal.h"

namespace linerun::platform {
namespace {

// Ranged reads take this much at a time.
constexpr size_t kReadStep = size_t{1} << 24;
// Longest path GetModuleFileNameA is asked for; the classic limit is 260.
constexpr DWORD kLongestModulePath = 32768;

Stream standardOutput{stdout, LastUse::None};
Stream standardInput{stdin, LastUse::None};

bool IsStandard(const Stream* stream) { return stream == &standardOutput || stream == &standardInput; }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A file opened for whole-file reading and writing: binary, not inherited.
std::FILE* OpenBinary(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

}  // namespace

void UseForReading(Stream* stream) {
  if (stream->last == LastUse::Write) _fseeki64(stream->file, 0, SEEK_CUR);
  stream->last = LastUse::Read;
}

void UseForWriting(Stream* stream) {
  if (stream->last == LastUse::Read) _fseeki64(stream->file, 0, SEEK_CUR);
  stream->last = LastUse::Write;
}

Stream* StandardOutput() { return &standardOutput; }
Stream* StandardInput() { return &standardInput; }

bool Write(Stream* stream, const char* bytes, size_t length) {
  if (stream == nullptr) return false;
  UseForWriting(stream);
  if (stream == &standardOutput) return WriteStandardOutput(bytes, length) && !NoteLoss(stream);
  // A buffered write succeeds even when the flush of an earlier one
  // failed; the stream keeps that loss.
  if (std::fwrite(bytes, 1, length, stream->file) != length) stream->lost = true;
  return !NoteLoss(stream);
}

bool WriteFailed(Stream* stream) { return stream != nullptr && NoteLoss(stream); }

bool CloseStream(Stream* stream) {
  if (stream == nullptr) return true;
  if (stream == &standardInput) return true;
  const bool earlierLoss = NoteLoss(stream);
  // Flushed first: the C library's fclose may not report a failed flush.
  const bool flushed = std::fflush(stream->file) == 0;
  if (IsStandard(stream)) return flushed && !earlierLoss;
  const bool closed = std::fclose(stream->file) == 0;
  delete stream;
  return flushed && closed && !earlierLoss;
}

bool ReadLine(Stream* stream, char* buffer, size_t size) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr || size == 0) return false;
  if (file == stdin) RestoreTerminalMode();
  UseForReading(stream);
  size_t length = 0;
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) {
    if (length + 1 < size) buffer[length++] = static_cast<char>(c);
  }
  if (length > 0 && buffer[length - 1] == '\r' && c == '\n') --length;
  buffer[length] = '\0';
  return true;
}

// The report as a message box with the error icon; where no box can be
// shown (no desktop, as in a service or under a headless emulator), the
// same lines go to standard error as on other platforms. A box that could
// not be shown answers 0, or -1 under some emulations of the system.
void ShowErrorReport(const char* caption, const char* text) {
  FlushStandardOutput();
  if (MessageBoxA(nullptr, text, caption, MB_OK | MB_ICONERROR) > 0) return;
  std::fprintf(stderr, "%s\n%s\n", caption, text);
  std::fflush(stderr);
}

std::string OwnExecutablePath() {
  std::string path(MAX_PATH, '\0');
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    if (path.size() >= kLongestModulePath) return {};
    path.resize(path.size() * 2);
  }
}

std::string DirectoryOf(const std::string& path) {
  size_t cut = path.size();
  while (cut > 0 && !IsSeparator(path[cut - 1])) --cut;
  std::string directory = cut == 0 ? "." : path.substr(0, cut);
  // "C:\" keeps its separator; "dir\" loses it before being made absolute.
  if (directory.size() > 1 && IsSeparator(directory.back()) && directory[directory.size() - 2] != ':') {
    directory.pop_back();
  }
  char full[MAX_PATH * 4];
  const DWORD length = GetFullPathNameA(directory.c_str(), sizeof full, full, nullptr);
  if (length > 0 && length < sizeof full) directory.assign(full, length);
  if (directory.empty() || !IsSeparator(directory.back())) directory += '\\';
  return directory;
}

bool FileSize(const std::string& path, uint64_t& size) {
  WIN32_FILE_ATTRIBUTE_DATA info;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &info)) return false;
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  size = (static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return true;
}

bool ReadFileRange(const std::string& path, uint64_t offset, size_t length,
                   std::vector<unsigned char>& bytes) {
  bytes.clear();
  std::FILE* file = OpenBinary(path, "rbN");
  if (file == nullptr) return false;
  bool ok = _fseeki64(file, static_cast<int64_t>(offset), SEEK_SET) == 0;
  size_t done = 0;
  while (ok && done < length) {
    bytes.resize(done + std::min(length - done, kReadStep));
    const size_t got = std::fread(bytes.data() + done, 1, bytes.size() - done, file);
    done += got;
    ok = got > 0;
  }
  std::fclose(file);
  bytes.resize(done);
  return done == length;
}

ReadResult ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, uint64_t limit) {
  uint64_t size = 0;
  if (!NameAllowed(path.c_str()) || !FileSize(path, size)) return ReadResult::Failed;
  if (size > limit) return ReadResult::TooLarge;
  return ReadFileRange(path, 0, static_cast<size_t>(size), bytes) ? ReadResult::Done : ReadResult::Failed;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
  return ReadWholeFile(path, bytes) == ReadResult::Done;
}

// Windows runs any file whose name says so: `executable` needs nothing more.
// The bytes go to a temporary file beside the destination, written through
// to the disk, which replaces it in one step only once complete.
bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, bool /*executable*/) {
  std::string directory = path;
  while (!directory.empty() && !IsSeparator(directory.back()) && directory.back() != ':') directory.pop_back();
  if (directory.empty()) directory = ".";
  char temporary[MAX_PATH];
  if (directory.size() + 14 >= MAX_PATH || GetTempFileNameA(directory.c_str(), "lrw", 0, temporary) == 0) {
    return false;
  }
  std::FILE* file = OpenBinary(temporary, "wbN");
  bool ok = file != nullptr;
  if (ok) {
    ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = _commit(_fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
  }
  if (ok && MoveFileExA(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
  DeleteFileA(temporary);
  return false;
}

}  // namespace linerun::platform
