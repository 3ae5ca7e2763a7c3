/*
 * Reads the clock, launches programs or documents detached from the caller, and asks questions on
 * the controlling terminal. A launch first chooses between running the file itself and handing it
 * to the opener, then forks twice and learns over a pipe whether exec worked. Questions use the
 * terminal device directly, so redirected standard streams do not affect them. In a sandbox,
 * launches fail and questions give their fallback.
 */
#include "platform/system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/sandbox.h"

namespace linerun::platform {
namespace {

// The desktop's opener for documents and URLs.
constexpr const char* kOpener = "xdg-open";

bool LooksLikeUrl(const std::string& text) {
  const size_t colon = text.find(':');
  // Two characters or more must precede the colon: "c:/x" (colon at 1) is refused, "mailto:a"
  // (colon at 6) passes.
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '+' || c == '-' || c == '.';
    if (!schemeChar) return false;
  }
  return true;
}

// Continues after partial writes; on an error the rest of the text is dropped silently.
void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// One line from the terminal without its line end; false at end of input.
bool ReadTerminalLine(int fd, std::string& line) {
  line.clear();
  char c = 0;
  for (;;) {
    const ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    // A last line that ends without a newline still counts; only an empty one reports the end.
    if (got <= 0) return !line.empty();
    if (c == '\n') return true;
    if (c != '\r') line.push_back(c);
  }
}

// Runs argv[0] (searched on PATH) in a grandchild so that nothing is left to
// reap; a close-on-exec pipe tells whether the exec itself worked. Only
// async-signal-safe calls happen after fork: other threads may be running.
bool SpawnDetached(const std::vector<std::string>& words) {
  std::vector<char*> argv;
  // The pointers borrow from `words`, and the array is built before the fork because allocating
  // afterwards would not be async-signal-safe.
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    setsid();
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      const int failure = errno;
      (void)!write(report[1], &failure, sizeof failure);
      _exit(127);
    }
    if (grandchild < 0) {
      const int failure = errno;
      (void)!write(report[1], &failure, sizeof failure);
    }
    // Exiting at once orphans the grandchild, so the caller never has to reap it.
    _exit(0);
  }
  // While this write end stayed open, the read below would never see end of file after a
  // successful exec.
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int failure = 0;
  ssize_t got;
  do {
    got = read(report[0], &failure, sizeof failure);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  // A successful exec closes the pipe with nothing written, so 0 bytes means started; a failure
  // sends an errno first.
  return got == 0;
}

}  // namespace

LocalClock LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  // `tm_year` counts from 1900 and `tm_mon` from 0: 124 and 0 become 2024 and 1.
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

int64_t SecondsSinceEpoch() { return static_cast<int64_t>(std::time(nullptr)); }

bool StartDetached(const std::string& file, const std::vector<std::string>& arguments) {
  if (file.empty() || InSandbox()) return false;
  struct stat info {};
  const bool exists = stat(file.c_str(), &info) == 0;
  if (!exists && !LooksLikeUrl(file)) return false;
  std::vector<std::string> words;
  // Directories and files without execute permission go to the opener, which does not receive
  // `arguments`.
  if (exists && S_ISREG(info.st_mode) && access(file.c_str(), X_OK) == 0) {
    // A bare name would be searched on PATH: name the file itself.
    words.push_back(file.find('/') == std::string::npos ? "./" + file : file);
    words.insert(words.end(), arguments.begin(), arguments.end());
  } else {
    words = {kOpener, file};
  }
  return SpawnDetached(words);
}

int AskOnTerminal(std::string_view caption, std::string_view text, std::string_view prompt,
                  const std::function<int(std::string_view)>& choose, int fallback) {
  if (InSandbox()) return fallback;
  const int terminal = open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (terminal < 0) {
    std::string report(caption);
    report.append("\n").append(text).append("\n");
    WriteAll(STDERR_FILENO, report);
    return fallback;
  }
  std::string shown(caption);
  shown.append("\n").append(text).append("\n");
  WriteAll(terminal, shown);
  std::string line;
  int answer = 0;
  while (answer == 0) {
    WriteAll(terminal, prompt);
    if (!ReadTerminalLine(terminal, line)) {
      WriteAll(terminal, "\n");
      answer = fallback;
    } else {
      answer = choose(line);
    }
  }
  close(terminal);
  return answer;
}

}  // namespace linerun::platform
