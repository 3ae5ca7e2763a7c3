#include "linerun/program_input.h"

#include "linerun/lister.h"
#include "linerun/source_chars.h"
#include "linerun/tokenizer.h"
#include "platform/file_questions.h"
#include "platform/platform.h"

namespace linerun::tool {
namespace {

constexpr char kStandardInput[] = "-";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The `<=` yields a last, empty line after a final newline: "a\n" gives "a" and "", and empty
  // text gives one empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t shown = end;
    if (shown > start && text[shown - 1] == '\r') --shown;
    lines.push_back(text.substr(start, shown - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string ProgramInput::DisplayName() const { return path == kStandardInput ? "<stdin>" : path; }

std::string ProgramInput::Directory() const {
  return platform::DirectoryOf(path == kStandardInput ? "./" : path);
}

std::string ProgramInput::ProgramText() const { return tokenized ? text : Tokenize(text); }

std::vector<std::string> ProgramInput::SourceLines() const {
  std::vector<std::string> lines = SplitLines(tokenized ? List(text) : text);
  // The tokeniser drops byte-order marks: the first line is shown without them.
  if (!tokenized && !lines.empty()) lines[0] = std::string(WithoutByteOrderMarks(lines[0]));
  return lines;
}

// `program` is filled in only on success; on failure it keeps what it held.
bool ReadProgram(const std::string& path, bool forceTokenized, ProgramInput& program,
                 std::string& error) {
  std::vector<unsigned char> bytes;
  const bool fromStandardInput = path == kStandardInput;
  const platform::ReadResult result = fromStandardInput
                                          ? (platform::ReadStandardInput(bytes) ? platform::ReadResult::Done
                                                                                : platform::ReadResult::Failed)
                                          : platform::ReadWholeFile(path, bytes);
  // This case names the limit itself, as the general message below would not tell how large a file
  // may be.
  if (result == platform::ReadResult::TooLarge) {
    error = path + " is too large (at most " +
            std::to_string(platform::kMaxWholeFileRead) + " bytes)";
    return false;
  }
  if (result != platform::ReadResult::Done) {
    const std::string why =
        fromStandardInput ? platform::LastFailureReason() : platform::ReadFailureReason(path);
    error = "cannot read " + (fromStandardInput ? std::string("standard input") : path) + ": " + why;
    return false;
  }
  program.path = path;
  program.text.assign(bytes.begin(), bytes.end());
  program.tokenized = forceTokenized || HoldsTokens(program.text);
  return true;
}

}  // namespace linerun::tool
