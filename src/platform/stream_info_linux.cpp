#include "platform/stream_info.h"

#include <sys/stat.h>

#include <cstdio>

namespace linerun::platform {

// Streams are C stdio streams on this platform (platform_linux.cpp).
bool StreamSize(Stream* stream, uint64_t& size) {
  if (stream == nullptr) return false;
  const int descriptor = fileno(reinterpret_cast<std::FILE*>(stream));
  struct stat status;
  if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  size = static_cast<uint64_t>(status.st_size);
  return true;
}

}  // namespace linerun::platform
