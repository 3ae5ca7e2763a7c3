// Linux implementation of temporary_file.h.
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"

namespace linerun::platform {
namespace {

// Every signal whose default action ends the process and that a handler
// can catch: the temporary is removed before the process goes.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM,
                                  SIGUSR1, SIGUSR2, SIGXFSZ, SIGXCPU, SIGVTALRM, SIGPROF};
constexpr size_t kSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

// One temporary exists at a time: the tool writes one output, the engine
// runs one command at a time. Read by the handler, so written only while no
// handler is installed.
char pendingPath[kPathBufferSize];
volatile sig_atomic_t pendingSet = 0;
struct sigaction previousActions[kSignalCount];
bool installed[kSignalCount];

// Only async-signal-safe calls: unlink, sigaction, raise. The signal is
// blocked while its handler runs, so the raised one reaches the action that
// was there before (ending the process, or restoring the terminal first)
// once this returns.
void OnEndingSignal(int signal) {
  if (pendingSet != 0) {
    unlink(pendingPath);
    pendingSet = 0;
  }
  for (size_t i = 0; i < kSignalCount; ++i) {
    if (kEndingSignals[i] == signal && installed[i]) sigaction(signal, &previousActions[i], nullptr);
  }
  raise(signal);
}

void InstallHandlers() {
  for (size_t i = 0; i < kSignalCount; ++i) {
    installed[i] = false;
    if (sigaction(kEndingSignals[i], nullptr, &previousActions[i]) != 0) continue;
    // An ignored signal ends nothing; a program's own handler stays too.
    if (previousActions[i].sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    installed[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
  }
}

void RestoreHandlers() {
  for (size_t i = 0; i < kSignalCount; ++i) {
    if (installed[i]) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    installed[i] = false;
  }
}

// "DIR/.linerun-XXXXXX" for a target in DIR; false when it does not fit.
bool TemporaryName(const char* target, char* name, size_t size) {
  static constexpr char kPattern[] = ".linerun-XXXXXX";
  const char* slash = std::strrchr(target, '/');
  const size_t directoryLength = slash == nullptr ? 0 : static_cast<size_t>(slash - target) + 1;
  if (directoryLength + sizeof kPattern > size) return false;
  std::memcpy(name, target, directoryLength);
  std::memcpy(name + directoryLength, kPattern, sizeof kPattern);
  return true;
}

bool MoveInPlace(const char* temporary, const char* target, bool failIfExists) {
  if (!failIfExists) return rename(temporary, target) == 0;
  if (renameat2(AT_FDCWD, temporary, AT_FDCWD, target, RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // File systems without the no-replace rename: a hard link refuses an
  // existing name just as well.
  if (link(temporary, target) != 0) return false;
  unlink(temporary);
  return true;
}

}  // namespace

TemporaryFile::TemporaryFile(const char* target) : target_(target) {
  char name[kPathBufferSize];
  if (pendingSet != 0 || !TemporaryName(target, name, sizeof name)) return;
  descriptor_ = mkostemp(name, O_CLOEXEC);
  if (descriptor_ < 0) return;
  std::memcpy(pendingPath, name, sizeof name);
  pendingSet = 1;
  InstallHandlers();
}

TemporaryFile::~TemporaryFile() {
  if (descriptor_ < 0) return;
  if (!committed_) {
    close(descriptor_);
    unlink(pendingPath);
  }
  RestoreHandlers();
  pendingSet = 0;
}

bool TemporaryFile::WriteAll(const void* bytes, size_t length) {
  const auto* at = static_cast<const char*>(bytes);
  while (length > 0) {
    const ssize_t put = write(descriptor_, at, length);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    at += put;
    length -= static_cast<size_t>(put);
  }
  return true;
}

bool TemporaryFile::Commit(mode_t mode, bool failIfExists, bool sync) {
  if (descriptor_ < 0 || committed_) return false;
  bool done = fchmod(descriptor_, mode) == 0 && (!sync || fsync(descriptor_) == 0);
  // The descriptor is closed here either way; the destructor only unlinks.
  done = close(descriptor_) == 0 && done;
  committed_ = true;
  if (done && MoveInPlace(pendingPath, target_, failIfExists)) return true;
  unlink(pendingPath);
  return false;
}

}  // namespace linerun::platform
