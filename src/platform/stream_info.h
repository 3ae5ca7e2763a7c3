#pragma once
// What the file system knows about an open stream.
#include <cstdint>

#include "platform/platform.h"

namespace linerun::platform {

// The size in bytes of the file behind an open stream, as the file system
// records it: data still buffered in the stream is not counted. False when
// the stream is null, is no regular file (a terminal, a pipe) or its size
// cannot be read.
bool StreamSize(Stream* stream, uint64_t& size);

}  // namespace linerun::platform
