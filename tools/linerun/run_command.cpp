// linerun run: tokenises a program if need be and runs it in this process.
#include <memory>

#include "linerun/binder.h"
#include "linerun/command_line.h"
#include "linerun/commands.h"
#include "linerun/exit_status.h"
#include "linerun/program_input.h"
#include "platform/file_questions.h"
#include "startup/run_diagnostics.h"
#include "startup/startup.h"

namespace linerun::tool {
namespace {

constexpr OptionRule kRunOptions[] = {
    {"tokenized"}, {"resource", '\0', true}, {"explain"}, {"trace"}, {"status"},
};

// Each diagnostic is turned on by its option or by its environment variable; neither can turn off
// the other.
RunDiagnostics DiagnosticsFor(const CommandLine& line, const ProgramInput& program) {
  RunDiagnostics diagnostics;
  diagnostics.trace = line.Has("trace") || platform::EnvironmentFlag("LINERUN_TRACE");
  diagnostics.explain = line.Has("explain") || platform::EnvironmentFlag("LINERUN_EXPLAIN");
  // Without diagnostics no source line is needed, so the listing and splitting below are skipped.
  if (!diagnostics.trace && !diagnostics.explain) return diagnostics;
  diagnostics.fileName = program.DisplayName();
  // Shared ownership keeps the lines alive after this function returns, and copies of the callback
  // use the same vector.
  auto lines = std::make_shared<std::vector<std::string>>(program.SourceLines());
  diagnostics.sourceLine = [lines](uint32_t number) {
    return number >= 1 && number <= lines->size() ? (*lines)[number - 1] : std::string();
  };
  return diagnostics;
}

}  // namespace

int RunCommand(const std::vector<std::string>& args) {
  CommandLine line;
  std::string error;
  if (!ParseCommandLine(args, kRunOptions, line, error)) return UsageError("run", error);
  if (line.operands.size() != 1) {
    return UsageError("run", line.operands.empty() ? "no program given" : "one program at a time");
  }
  std::vector<ResourceOption> resources;
  // Malformed resource options count as usage errors and are found before any file is read; the
  // resource files are opened only after the program has been read.
  if (!ParseResourceOptions(line.options["resource"], resources, error)) return UsageError("run", error);
  ProgramInput program;
  if (!ReadProgram(line.operands[0], line.Has("tokenized"), program, error)) {
    return Complain(kFailure, error);
  }
  ResourceDirectory directory;
  if (!LoadResources(resources, directory, error)) return Complain(kFailure, error);
  const std::string text = program.ProgramText();
  const RunDiagnostics diagnostics = DiagnosticsFor(line, program);
  const bool ended = RunProgramText(std::vector<char>(text.begin(), text.end()), program.Directory(),
                                    &directory, &diagnostics);
  // Gives kFailure only when RunProgramText returned false and --status was given; without that
  // option, a false result still gives kSuccess.
  return ended || !line.Has("status") ? kSuccess : kFailure;
}

}  // namespace linerun::tool
