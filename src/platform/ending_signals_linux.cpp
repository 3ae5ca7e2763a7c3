// What happens when a signal ends the program: the terminal gets its mode
// back (key reading switches echo and line editing off), what the program
// printed and the engine still holds is written, and the process then ends
// by the same signal, so that its parent sees the usual status.
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/linux_signals.h"

namespace linerun::platform::internal {
namespace {

// Every signal whose default action ends the process, except SIGKILL and
// SIGSTOP, which cannot be caught. The crash signals are here too: if one
// ever comes, the user's terminal should still work afterwards.
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT, SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,  SIGFPE,  SIGUSR1,
    SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF,
    SIGIO,   SIGPWR,  SIGSYS,
};

// The process that installed the handlers: a child between fork and exec
// must not write out its copy of the parent's output.
pid_t owner = 0;

template <typename Visit>
void ForEachEndingSignal(Visit visit) {
  for (const int signal : kEndingSignals) visit(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

void OnEndingSignal(int signal) {
  if (getpid() != owner) {
    struct sigaction defaultAction = {};
    defaultAction.sa_handler = SIG_DFL;
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
    return;
  }
  // A flush is writing: writing the same bytes again from here could print
  // them twice, so the flush ends the process when its write returns (the
  // write itself is cut short by this signal).
  if (StandardOutputFlushing()) {
    DeferSignal(signal);
    return;
  }
  EndBySignal(signal);
}

// Nothing to do: the write that met a closed pipe then fails with EPIPE,
// and the output's owner decides (standard_output_linux.cpp). A handler
// rather than SIG_IGN, because an ignored SIGPIPE would be inherited by
// every program the engine starts, while a handler is reset by exec.
void OnBrokenPipe(int) {}

void Install(int signal, void (*handler)(int)) {
  struct sigaction previous = {};
  if (sigaction(signal, nullptr, &previous) != 0) return;
  // Only where the default action holds: a signal the parent chose to
  // ignore (nohup, background jobs) stays ignored, and a handler someone
  // else installed (a sanitizer's) stays in charge.
  if (previous.sa_handler != SIG_DFL || (previous.sa_flags & SA_SIGINFO) != 0) return;
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write that blocks on a full pipe must return so that
  // the deferred signal can end the process. No other call sees this
  // handler return.
  action.sa_flags = SA_NODEFER;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void InstallEndingSignalHandlers() {
  if (owner != 0) return;
  owner = getpid();
  ForEachEndingSignal([](int signal) { Install(signal, OnEndingSignal); });
  Install(SIGPIPE, OnBrokenPipe);
}

void EndBySignal(int signal) {
  const int savedErrno = errno;
  RestoreKeyModeNow();
  // From here another signal ends the process at once: a second Ctrl-C
  // while the output below waits on a stuck reader is not held back.
  struct sigaction defaultAction = {};
  defaultAction.sa_handler = SIG_DFL;
  sigemptyset(&defaultAction.sa_mask);
  ForEachEndingSignal([&defaultAction](int ending) { sigaction(ending, &defaultAction, nullptr); });
  sigaction(SIGPIPE, &defaultAction, nullptr);
  WritePendingOutputNow();
  ResetColorsNow();
  errno = savedErrno;
  raise(signal);
  // Still here: the signal is blocked (a handler without SA_NODEFER ran
  // it) or was delivered to another thread; unblock it to be delivered.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  _exit(128 + signal);
}

}  // namespace linerun::platform::internal
