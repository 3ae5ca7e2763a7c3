// Standard output on Windows: the C library's own stdout buffer, so output
// of library functions a program calls keeps its place among the program's.
// Into pipes and files it goes out in large blocks. The C library of Windows
// treats line buffering as full buffering, so on a console the engine itself
// flushes at each line end. Ctrl-C, Ctrl-Break and closing the console run a
// handler (on a thread of its own) that writes out what is buffered and
// gives the console its mode back before the process ends.
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/platform.h"
#include "platform/standard_error.h"
#include "platform/standard_output_windows.h"
#include "platform/terminal.h"

namespace linerun::platform {
namespace {

constexpr size_t kBufferSize = 1 << 16;

bool lineBuffered = false;

BOOL WINAPI OnConsoleEnding(DWORD) {
  // The stream's lock keeps this flush from mixing with a write under way.
  std::fflush(stdout);
  RestoreTerminalMode();
  // Not handled: the system's default action ends the process.
  return FALSE;
}

}  // namespace

bool WriteStandardOutput(const char* bytes, size_t length) {
  bool ok = std::fwrite(bytes, 1, length, stdout) == length;
  if (lineBuffered && std::memchr(bytes, '\n', length) != nullptr) ok = std::fflush(stdout) == 0 && ok;
  return ok && std::ferror(stdout) == 0;
}

void FlushStandardOutput() { std::fflush(stdout); }

void WriteStandardError(std::string_view text) {
  FlushStandardOutput();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

void PrepareStandardStreams() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  static char buffer[kBufferSize];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  lineBuffered = _isatty(_fileno(stdout)) != 0;
  SetConsoleCtrlHandler(OnConsoleEnding, TRUE);
}

}  // namespace linerun::platform
