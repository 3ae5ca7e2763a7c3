// The engine: an input is a program, source or tokenised text, run in this
// process as `linerun run` runs it. A budget of commands ends programs that
// would run for ever; the platform's sandbox keeps the run to a scratch
// directory (no process, sound, library or path outside it), and the
// standard streams read and write /dev/null.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/command_budget.h"
#include "linerun/tokenizer.h"
#include "platform/sandbox.h"
#include "startup/startup.h"

namespace {

constexpr int64_t kCommandBudget = 4000;

std::string scratchDirectory;
// The fuzzer's own directory: it reads and writes its corpus by the paths
// it was given, so the program runs in the scratch directory and only there.
int fuzzerDirectory = -1;

// Files a program made in one run would make later runs depend on it: the
// scratch directory is emptied after each run. Names inside the sandbox
// hold no separator, so a program makes files and empty directories here
// and nothing deeper.
void EmptyScratchDirectory() {
  DIR* directory = opendir(".");
  if (directory == nullptr) return;
  while (const dirent* entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (unlink(name.c_str()) != 0) rmdir(name.c_str());
  }
  closedir(directory);
}

// The scratch directory goes when the fuzzer ends (it is empty between runs).
void RemoveScratchDirectory() {
  rmdir(scratchDirectory.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/linerun-fuzz-XXXXXX";
  fuzzerDirectory = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fuzzerDirectory < 0 || mkdtemp(pattern) == nullptr) std::abort();
  scratchDirectory = std::string(pattern) + "/";
  const int null = open("/dev/null", O_RDWR);
  if (null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0) std::abort();
  close(null);
  linerun::platform::EnterSandbox();
  std::atexit(RemoveScratchDirectory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string text = linerun::tool::HoldsTokens(input) ? input : linerun::tool::Tokenize(input);
  linerun::command_budget::left = kCommandBudget;
  if (chdir(scratchDirectory.c_str()) != 0) std::abort();
  linerun::RunProgramText(std::vector<char>(text.begin(), text.end()), scratchDirectory, nullptr);
  EmptyScratchDirectory();
  if (fchdir(fuzzerDirectory) != 0) std::abort();
  return 0;
}
