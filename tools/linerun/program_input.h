#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace linerun::tool {

// A program as the tool read it: from a file, or from standard input for "-".
struct ProgramInput {
  std::string path;
  std::string text;
  // The text is program text already (it has the shape of one, or the user
  // said so with --tokenized); otherwise it is source.
  bool tokenized = false;

  // FILE in "FILE:LINE" messages.
  std::string DisplayName() const;
  // The directory the program sees as its own.
  std::string Directory() const;
  std::string ProgramText() const;
  // The lines as source, for showing them: the source's own lines, or the
  // listing of program text.
  std::vector<std::string> SourceLines() const;
};

// False with `error` set ("cannot read X: why") when the input cannot be read.
bool ReadProgram(const std::string& path, bool forceTokenized, ProgramInput& program,
                 std::string& error);

}  // namespace linerun::tool
