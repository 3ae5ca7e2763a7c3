// Linux implementation of the platform layer.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/sandbox.h"
#include "platform/temporary_file.h"
#include "platform/terminal.h"

namespace linerun::platform {
namespace {

std::FILE* AsFile(Stream* stream) { return reinterpret_cast<std::FILE*>(stream); }
Stream* AsStream(std::FILE* file) { return reinterpret_cast<Stream*>(file); }

// Ranged reads take this much at a time.
constexpr size_t kReadStep = size_t{1} << 24;

}  // namespace

Stream* StandardInput() { return AsStream(stdin); }

bool Write(Stream* stream, const char* bytes, size_t length) {
  if (stream == nullptr) return false;
  std::FILE* file = AsFile(stream);
  // A buffered write succeeds even when the flush of an earlier one
  // failed; the stream's error state keeps that loss.
  return std::fwrite(bytes, 1, length, file) == length && std::ferror(file) == 0;
}

bool WriteFailed(Stream* stream) { return stream != nullptr && std::ferror(AsFile(stream)) != 0; }

bool CloseStream(Stream* stream) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr) return true;
  const bool earlierLoss = std::ferror(file) != 0;
  if (stream == StandardOutput() || file == stdout) {
    FlushStandardOutput();
    return !earlierLoss;
  }
  if (file == stdin) return true;
  if (file == stderr) return std::fflush(file) == 0 && !earlierLoss;
  return std::fclose(file) == 0 && !earlierLoss;
}

bool ReadLine(Stream* stream, char* buffer, size_t size) {
  std::FILE* file = AsFile(stream);
  if (file == nullptr || size == 0) return false;
  // A line is typed with the terminal's own editing and echo, also after
  // the program has polled single keys.
  if (file == stdin) RestoreTerminalMode();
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

void ShowErrorReport(const char* caption, const char* text) {
  FlushStandardOutput();
  std::fprintf(stderr, "%s\n%s\n", caption, text);
  std::fflush(stderr);
}

std::string OwnExecutablePath() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return {};
  return std::string(path, static_cast<size_t>(length));
}

std::string DirectoryOf(const std::string& path) {
  std::string directory = ".";
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos) directory = slash == 0 ? "/" : path.substr(0, slash);
  char resolved[PATH_MAX];
  if (realpath(directory.c_str(), resolved) != nullptr) directory = resolved;
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

bool FileSize(const std::string& path, uint64_t& size) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  size = static_cast<uint64_t>(info.st_size);
  return true;
}

bool ReadFileRange(const std::string& path, uint64_t offset, size_t length,
                   std::vector<unsigned char>& bytes) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < length) {
    bytes.resize(done + std::min(length - done, kReadStep));
    const ssize_t got = pread(fd, bytes.data() + done, bytes.size() - done,
                              static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  close(fd);
  bytes.resize(done);
  return done == length;
}

ReadResult ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, uint64_t limit) {
  uint64_t size = 0;
  if (!NameAllowed(path.c_str()) || !FileSize(path, size)) return ReadResult::Failed;
  if (size > limit) return ReadResult::TooLarge;
  return ReadFileRange(path, 0, static_cast<size_t>(size), bytes) ? ReadResult::Done
                                                                  : ReadResult::Failed;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
  return ReadWholeFile(path, bytes) == ReadResult::Done;
}

static mode_t CreationMask() {
  // The mask can only be read by setting it; it is put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes, bool executable) {
  const mode_t mode = (executable ? 0777 : 0666) & ~CreationMask();
  TemporaryFile output(path.c_str());
  // Synced before the rename, so that after a crash of the machine the name
  // holds the old file or the new one, never an empty one.
  return output.ok() && output.WriteAll(bytes.data(), bytes.size()) &&
         output.Commit(mode, /*failIfExists=*/false, /*sync=*/true);
}

}  // namespace linerun::platform
