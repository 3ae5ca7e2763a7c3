#pragma once
// How a Stream is made on Windows (private to the *_windows.cpp files): a C
// stream and the direction it was last used in. The C library of Windows
// cannot tell whether a stream was last read or written, and a stream open
// for update needs a positioning whenever the direction changes.
#include <cstdio>

namespace linerun::platform {

enum class LastUse : unsigned char { None, Read, Write };

struct Stream {
  std::FILE* file;
  LastUse last;
  // Written bytes were lost. Kept apart from the C stream's error state,
  // which a positioning clears (see SetStreamPosition).
  bool lost = false;
};

// Whether bytes written to the stream were lost, remembering what the C
// stream's error state shows now.
inline bool NoteLoss(Stream* stream) {
  if (std::ferror(stream->file) != 0) stream->lost = true;
  return stream->lost;
}

inline std::FILE* FileOf(Stream* stream) { return stream != nullptr ? stream->file : nullptr; }

// Positions in place when the direction changes, so reads and writes may
// follow each other freely.
void UseForReading(Stream* stream);
void UseForWriting(Stream* stream);

}  // namespace linerun::platform
