/*
 * Gets a stream's size from the status of its descriptor, leaving `size` untouched on failure.
 */
#include <sys/stat.h>

#include <cstdio>

#include "platform/stream_info.h"
#include "platform/stream_windows.h"

namespace linerun::platform {

bool StreamSize(Stream* stream, uint64_t& size) {
  std::FILE* file = FileOf(stream);
  if (file == nullptr) return false;
  const int descriptor = _fileno(file);
  // The 64-bit status holds sizes past 2 GB.
  struct _stat64 status;
  if (descriptor < 0 || _fstat64(descriptor, &status) != 0 || (status.st_mode & _S_IFREG) == 0) return false;
  size = static_cast<uint64_t>(status.st_size);
  return true;
}

}  // namespace linerun::platform
