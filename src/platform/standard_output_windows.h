#pragma once
// Standard output on Windows (standard_output_windows.cpp), private to the
// *_windows.cpp files.
#include <cstddef>

namespace linerun::platform {

// Writes to the C library's standard output, going out at each line end
// when it is a console; false when these or earlier buffered bytes were lost.
bool WriteStandardOutput(const char* bytes, size_t length);

}  // namespace linerun::platform
