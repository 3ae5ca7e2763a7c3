#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

#include <cstring>

#include "compiled/line_forms.h"
#include "core/interpreter.h"
#include "linerun/tokenizer.h"
#include "tool_bytes.h"

namespace linerun::testing {

// An interpreter that records its error report instead of printing it.
class RecordingInterpreter : public Interpreter {
 public:
  void ShowError() override {
    if (errorCode != 0) {
      reported = true;
      reportedLine = CurrentSourceLine() + 1;
      reportedCode = errorCode;
    }
  }
  bool reported = false;
  unsigned reportedLine = 0;
  unsigned reportedCode = 0;
};

// Runs tokenised text the way start-up does (with the kept line forms,
// unless reference mode is on) and keeps the interpreter for inspection.
struct ProgramRun {
  explicit ProgramRun(const std::string& text) : buffer(text.begin(), text.end()) {
    buffer.push_back('\0');
    interpreter.programText = buffer.data();
    initialised = interpreter.Initialise() != 0;
    if (initialised) {
      interpreter.SetLineCache(compiled::MakeLineForms(interpreter));
      result = interpreter.Run();
    }
  }
  std::vector<char> buffer;
  RecordingInterpreter interpreter;
  bool initialised = false;
  int result = -1;
};

// A fresh directory under /tmp (the user's temporary folder on Windows),
// removed with everything in it.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& prefix) {
#ifdef _WIN32
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; attempt < 100 && path_.empty() && !error; ++attempt) {
      const std::string name = "linerun-" + prefix + "-" + std::to_string(random());
      if (std::filesystem::create_directory(base / name, error)) path_ = (base / name).string();
    }
#else
    std::string pattern = "/tmp/linerun-" + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
#endif
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Runs one line of source in an interpreter that has run a program, as the
// run loop would; `keep` holds the tokenised line while it runs. Returns the
// error code the line left.
inline uint8_t ExecSource(Interpreter& in, const std::string& line, std::string& keep) {
  keep = tool::Tokenize(line);
  keep.push_back('\0');
  in.errorCode = 0;
  in.RunText(keep.data(), in.mainArgs);
  return in.errorCode;
}

// A variable by name (null when there is none).
inline Symbol* LookUp(Interpreter& in, const char* name) {
  std::string text = name;
  return in.FindSymbol(text.data(), nullptr, false);
}

// The first element of a variable's value.
template <typename T>
T ValueOf(Interpreter& in, const char* name) {
  T value{};
  if (Symbol* symbol = LookUp(in, name); symbol != nullptr && symbol->data != nullptr) {
    std::memcpy(&value, symbol->data, sizeof value);
  }
  return value;
}

// Command tokens as bytes (Op) come from the tokeniser tests' helper.
using tool::Op;

}  // namespace linerun::testing
