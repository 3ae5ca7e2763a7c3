// Linux terminal: ANSI escape sequences on standard output, single keys read
// from standard input in non-canonical mode.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/linux_signals.h"
#include "platform/platform.h"
#include "platform/terminal.h"

namespace linerun::platform {
namespace {

// Keys are typed far more slowly than a terminal sends the bytes of one
// sequence, so a short wait after a lone ESC tells the Escape key from an
// arrow whose bytes arrive in two reads.
constexpr int kSequenceWaitMs = 10;
constexpr size_t kInputBytes = 256;
constexpr size_t kQueuedKeys = 32;
constexpr size_t kVirtualKeys = 256;
// Read by the signal handlers: written only while keyModeActive is 0.
struct termios savedMode;
volatile sig_atomic_t keyModeActive = 0;
volatile sig_atomic_t colorsChanged = 0;
bool restoreHooksInstalled = false;

// Keys read but not yet taken (KeyTypedSinceLastQuery reads without taking).
ansi::Key queuedKeys[kQueuedKeys];
size_t queuedCount = 0;
bool typedKeys[kVirtualKeys];

bool IsTerminal(int fd) { return isatty(fd) == 1; }

bool StandardOutputIsTerminal() {
  static const bool terminal = IsTerminal(STDOUT_FILENO);
  return terminal;
}

bool StandardInputIsTerminal() {
  static const bool terminal = IsTerminal(STDIN_FILENO);
  return terminal;
}

void RestoreAtExit() {
  // What the program printed goes out before the colours are reset.
  FlushStandardOutput();
  internal::RestoreKeyModeNow();
  internal::ResetColorsNow();
}

// The terminal's own mode and colours come back however the program ends:
// at exit, and on every signal that ends it (ending_signals_linux.cpp).
void InstallRestoreHooks() {
  if (restoreHooksInstalled) return;
  restoreHooksInstalled = true;
  std::atexit(RestoreAtExit);
  internal::InstallEndingSignalHandlers();
}

void WriteToScreen(const char* bytes, size_t length) {
  // Through the buffered stream, so the sequence keeps its place after the
  // text printed before it; flushed so the screen is up to date.
  Write(StandardOutput(), bytes, length);
  FlushStandardOutput();
}

// Non-canonical, no echo, reads that never wait. Signals from the keyboard
// (Ctrl-C) and output processing stay as they were.
bool EnterKeyMode() {
  if (keyModeActive) return true;
  if (!StandardInputIsTerminal()) return false;
  if (tcgetattr(STDIN_FILENO, &savedMode) != 0) return false;
  InstallRestoreHooks();
  struct termios keys = savedMode;
  keys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  keys.c_iflag &= ~static_cast<tcflag_t>(IXON);
  keys.c_cc[VMIN] = 0;
  keys.c_cc[VTIME] = 0;
  keyModeActive = 1;
  if (tcsetattr(STDIN_FILENO, TCSANOW, &keys) != 0) {
    keyModeActive = 0;
    return false;
  }
  return true;
}

size_t ReadWaitingBytes(unsigned char* buffer, size_t size) {
  size_t length = 0;
  while (length < size) {
    const ssize_t got = read(STDIN_FILENO, buffer + length, size - length);
    if (got <= 0) break;  // nothing more waiting
    length += static_cast<size_t>(got);
  }
  return length;
}

size_t ReadInput(unsigned char* buffer, size_t size) {
  size_t length = ReadWaitingBytes(buffer, size);
  if (length > 0 && length < size && ansi::EndsInsideSequence(buffer, length)) {
    struct pollfd input = {STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, kSequenceWaitMs) > 0) length += ReadWaitingBytes(buffer + length, size - length);
  }
  return length;
}

// Moves every waiting key into the queue and marks it as typed.
bool ReadWaitingKeys() {
  if (!EnterKeyMode()) return false;
  unsigned char buffer[kInputBytes];
  const size_t length = ReadInput(buffer, sizeof buffer);
  for (size_t at = 0; at < length;) {
    ansi::Key key;
    at += ansi::DecodeKey(buffer + at, length - at, key);
    if (key.virtualKey != 0) typedKeys[key.virtualKey] = true;
    if ((key.character != 0 || key.virtualKey != 0) && queuedCount < kQueuedKeys) queuedKeys[queuedCount++] = key;
  }
  return true;
}

}  // namespace

// Only async-signal-safe calls in these two: they also run inside signal handlers.
namespace internal {

void RestoreKeyModeNow() {
  if (!keyModeActive) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
  keyModeActive = 0;
}

void ResetColorsNow() {
  if (!colorsChanged) return;
  const ssize_t written = write(STDOUT_FILENO, ansi::kResetColors, sizeof ansi::kResetColors - 1);
  static_cast<void>(written);
  colorsChanged = 0;
}

}  // namespace internal

void MoveCursor(int x, int y) {
  if (!StandardOutputIsTerminal() || x < 0 || y < 0) return;
  struct winsize size = {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (y >= size.ws_row || x >= size.ws_col)) {
    return;
  }
  char sequence[ansi::kSequenceSize];
  WriteToScreen(sequence, ansi::CursorSequence(x, y, sequence));
}

void ClearScreen() {
  if (!StandardOutputIsTerminal()) return;
  WriteToScreen(ansi::kClearScreen, sizeof ansi::kClearScreen - 1);
}

void SetTextAttribute(uint16_t attribute) {
  if (!StandardOutputIsTerminal()) return;
  InstallRestoreHooks();
  colorsChanged = 1;
  char sequence[ansi::kSequenceSize];
  WriteToScreen(sequence, ansi::ColorSequence(attribute, sequence));
}

bool TakeKey(ansi::Key& key) {
  if (!ReadWaitingKeys() || queuedCount == 0) return false;
  key = queuedKeys[0];
  queuedCount = 0;
  tcflush(STDIN_FILENO, TCIFLUSH);
  return true;
}

bool KeyTypedSinceLastQuery(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= static_cast<int>(kVirtualKeys)) return false;
  ReadWaitingKeys();
  const bool typed = typedKeys[virtualKey];
  typedKeys[virtualKey] = false;
  return typed;
}

void RestoreTerminalMode() { internal::RestoreKeyModeNow(); }

}  // namespace linerun::platform
