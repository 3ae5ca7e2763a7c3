// Standard output with a buffer of the engine's own. The stdio buffer of a
// stream cannot be reached from a signal handler, so the text waits here and
// goes out with write(2): a handler can then write out what is buffered when
// Ctrl-C or a kill ends the program. `stdout` itself is an unbuffered stdio
// stream whose writes land in this buffer, so output of library functions a
// program calls keeps its place among the program's own.
//
// On a terminal each line goes out when it ends; into pipes and files the
// buffer goes out when full (or when the program waits for input, ends or
// moves the cursor).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/linux_signals.h"
#include "platform/platform.h"
#include "platform/standard_error.h"

namespace linerun::platform {
namespace {

constexpr size_t kBufferSize = 1 << 16;

// Bytes [0, pendingLength) wait to be written; a flush in progress has
// written [0, writtenLength) of them. A handler reads both: each is stored
// only after the bytes it covers are in place.
char pending[kBufferSize];
std::atomic<size_t> pendingLength{0};
std::atomic<size_t> writtenLength{0};
volatile sig_atomic_t flushing = 0;
volatile sig_atomic_t deferredSignal = 0;
static_assert(std::atomic<size_t>::is_always_lock_free, "read by signal handlers");

bool lineBuffered = false;
std::FILE* outputStream = nullptr;

// One write(2) step; false when nothing more can be written.
bool WriteSome(size_t& done, size_t length) {
  const ssize_t put = write(STDOUT_FILENO, pending + done, length - done);
  if (put > 0) {
    done += static_cast<size_t>(put);
    return true;
  }
  return put < 0 && errno == EINTR;
}

void Flush() {
  const size_t length = pendingLength.load(std::memory_order_acquire);
  if (length == 0) return;
  flushing = 1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  size_t done = 0;
  int failure = 0;
  while (done < length && deferredSignal == 0) {
    if (!WriteSome(done, length)) {
      failure = errno;
      break;
    }
    writtenLength.store(done, std::memory_order_release);
  }
  if (deferredSignal != 0) internal::EndBySignal(deferredSignal);
  // The reader of a pipe went away: nothing will ever read more of the
  // output, so the program ends as a write into a closed pipe ends it.
  if (done < length && failure == EPIPE) internal::EndBySignal(SIGPIPE);
  // Any other failure (a full disk) loses this buffer: there is nowhere
  // else to put it.
  writtenLength.store(0, std::memory_order_relaxed);
  pendingLength.store(0, std::memory_order_release);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  flushing = 0;
  if (deferredSignal != 0) internal::EndBySignal(deferredSignal);
}

void Append(const char* bytes, size_t length) {
  const bool endsLine = lineBuffered && std::memchr(bytes, '\n', length) != nullptr;
  while (length > 0) {
    const size_t used = pendingLength.load(std::memory_order_relaxed);
    if (used == kBufferSize) {
      Flush();
      continue;
    }
    const size_t taken = std::min(length, kBufferSize - used);
    std::memcpy(pending + used, bytes, taken);
    pendingLength.store(used + taken, std::memory_order_release);
    bytes += taken;
    length -= taken;
  }
  if (endsLine) Flush();
}

ssize_t WriteToBuffer(void*, const char* bytes, size_t length) {
  Append(bytes, length);
  return static_cast<ssize_t>(length);
}

void FlushAtExit() { Flush(); }

std::FILE* OutputStream() {
  if (outputStream != nullptr) return outputStream;
  cookie_io_functions_t functions = {};
  functions.write = WriteToBuffer;
  outputStream = fopencookie(nullptr, "w", functions);
  // Without memory for the stream, output goes the ordinary stdio way.
  if (outputStream == nullptr) return outputStream = stdout;
  std::setvbuf(outputStream, nullptr, _IONBF, 0);
  lineBuffered = isatty(STDOUT_FILENO) == 1;
  return outputStream;
}

}  // namespace

namespace internal {

bool StandardOutputFlushing() { return flushing != 0; }

void DeferSignal(int signal) { deferredSignal = signal; }

void WritePendingOutputNow() {
  const size_t length = pendingLength.load(std::memory_order_acquire);
  size_t done = writtenLength.load(std::memory_order_acquire);
  while (done < length && WriteSome(done, length)) {
  }
  writtenLength.store(done, std::memory_order_release);
}

}  // namespace internal

Stream* StandardOutput() { return reinterpret_cast<Stream*>(OutputStream()); }

void FlushStandardOutput() {
  std::fflush(stdout);
  Flush();
}

void WriteStandardError(std::string_view text) {
  FlushStandardOutput();
  while (!text.empty()) {
    const ssize_t put = write(STDERR_FILENO, text.data(), text.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;
    text.remove_prefix(static_cast<size_t>(put));
  }
}

void PrepareStandardStreams() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  // The C library's own standard output writes into the same buffer (the C
  // library lets a program assign the variable), so that text printed by
  // library functions a program calls stays in order with the program's.
  std::FILE* stream = OutputStream();
  std::fflush(stdout);
  stdout = stream;
  std::atexit(FlushAtExit);
  internal::InstallEndingSignalHandlers();
}

}  // namespace linerun::platform
