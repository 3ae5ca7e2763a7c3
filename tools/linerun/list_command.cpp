// linerun list: program text back as source.
#include <cstdio>

#include "linerun/command_line.h"
#include "linerun/commands.h"
#include "linerun/exit_status.h"
#include "linerun/lister.h"
#include "linerun/program_input.h"

namespace linerun::tool {
namespace {

constexpr OptionRule kListOptions[] = {{"tokenized"}};

}  // namespace

int ListCommand(const std::vector<std::string>& args) {
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, kListOptions, line, error)) return UsageError("list", error);
  if (line.operands.size() != 1) {
    return UsageError("list", line.operands.empty() ? "no file given" : "one file at a time");
  }
  ProgramInput program;
  if (!ReadProgram(line.operands[0], line.Has("tokenized"), program, error)) return Complain(kFailure, error);
  // Source listed "back" would come out as it is: say so rather than
  // print it as if it were a listing.
  if (!program.tokenized) {
    return Complain(kFailure, program.DisplayName() +
                                  " is not tokenised text (no line starts with a command token); "
                                  "give --tokenized to list it anyway");
  }
  const std::string listing = List(program.text);
  std::fwrite(listing.data(), 1, listing.size(), stdout);
  return std::fflush(stdout) == 0 ? kSuccess : kFailure;
}

}  // namespace linerun::tool
