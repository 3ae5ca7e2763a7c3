/*
 * Answers from stat, errno and raw descriptor reads. Errno is the only state the functions share,
 * so a failure's text is fetched before another call can replace it.
 */
#include "platform/file_questions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace linerun::platform {

std::string LastFailureReason() { return std::strerror(errno); }

std::string ReadFailureReason(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return LastFailureReason();
  if (S_ISDIR(info.st_mode)) return "is a directory";
  // Tested before the open, since opening a FIFO for reading waits until a writer appears.
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return LastFailureReason();
  close(fd);
  // Both stat and open succeeded, which leaves the reading itself as what failed.
  return "could not be read to its end";
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat one, two;
  if (stat(first.c_str(), &one) != 0 || stat(second.c_str(), &two) != 0) return false;
  // Inode numbers are unique only within one device, so both must match.
  return one.st_dev == two.st_dev && one.st_ino == two.st_ino;
}

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool ReadStandardInput(std::vector<unsigned char>& bytes) {
  unsigned char chunk[1 << 16];
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
}

}  // namespace linerun::platform
