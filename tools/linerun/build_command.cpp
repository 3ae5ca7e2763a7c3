// linerun build and linerun tokenize: the two commands that write a file
// made from a program.
#include "linerun/binder.h"
#include "linerun/command_line.h"
#include "linerun/commands.h"
#include "linerun/engine_path.h"
#include "linerun/exit_status.h"
#include "linerun/program_input.h"
#include "platform/file_questions.h"
#include "platform/platform.h"

namespace linerun::tool {
namespace {

constexpr OptionRule kBuildOptions[] = {
    {"output", 'o', true}, {"resource", '\0', true}, {"target", '\0', true}, {"tokenized"},
};
constexpr OptionRule kTokenizeOptions[] = {
    {"output", 'o', true}, {"tokenized"},
};

// The one program and the output of a writing command; false after a usage error.
bool ReadArguments(const std::string& command, const std::vector<std::string>& args,
                   std::span<const OptionRule> rules, CommandLine& line, int& status) {
  // The checks run in order and the first that fails sets `status`; on success `status` is left
  // alone. Callers rely on a true result meaning exactly one operand and a non-empty output, and
  // index operands[0] without a further test.
  std::string error;
  if (!ParseCommandLine(args, rules, line, error)) {
    status = UsageError(command, error);
  } else if (line.operands.size() != 1) {
    status = UsageError(command, line.operands.empty() ? "no program given" : "one program at a time");
  } else if (line.Value("output").empty()) {
    status = UsageError(command, command + " needs -o OUT");
  } else {
    return true;
  }
  return false;
}

// Writing over the program itself would lose it, and a directory is no file.
bool RefuseOutput(const std::string& input, const std::string& output, int& status) {
  // True means refused, with the complaint already made and its exit status in `status`.
  if (platform::IsDirectory(output)) {
    status = Complain(kFailure, "will not write " + output + ": it is a directory");
    return true;
  }
  // An input of "-" is not compared as a file name, so the test for the same file is skipped for
  // it.
  if (input != "-" && platform::SameFile(input, output)) {
    status = Complain(kFailure, "will not write " + output + " over its own input");
    return true;
  }
  return false;
}

// The failure reason is fetched right after the failed write, before another platform call could
// come between them.
int WriteOutput(const std::string& path, const std::vector<unsigned char>& bytes, bool executable) {
  if (!platform::WriteFile(path, bytes, executable)) {
    return Complain(kFailure, "cannot write " + path + ": " + platform::LastFailureReason());
  }
  return kSuccess;
}

}  // namespace

// Does everything that can fail on the input side before WriteOutput, so a bad option, an
// unreadable file or an oversized bundle leaves an existing output file as it was. Mistakes in the
// arguments end through UsageError, all other failures through Complain with kFailure.
int BuildCommand(const std::vector<std::string>& args) {
  CommandLine line;
  int status = kSuccess;
  if (!ReadArguments("build", args, kBuildOptions, line, status)) return status;
  const std::string& input = line.operands[0];
  const std::string output = line.Value("output");
  std::vector<ResourceOption> resourceOptions;
  std::string error;
  if (!ParseResourceOptions(line.options["resource"], resourceOptions, error)) {
    return UsageError("build", error);
  }
  // Refused before the program and resources are read, so no work is done for an output that
  // cannot be used.
  if (RefuseOutput(input, output, status)) return status;
  ProgramInput program;
  if (!ReadProgram(input, line.Has("tokenized"), program, error)) return Complain(kFailure, error);
  ResourceDirectory resources;
  if (!LoadResources(resourceOptions, resources, error)) return Complain(kFailure, error);
  // Without a target option the engine for the host is used. A named target is looked up only
  // after the program and resources have loaded, so their errors are reported ahead of an unknown
  // target.
  const Target* target = &HostTarget();
  if (line.Has("target")) {
    target = FindTarget(line.Value("target"));
    if (target == nullptr) {
      return UsageError("build", "unknown target " + line.Value("target") + " (known: " + TargetNames() + ")");
    }
  }
  const EngineLocation engine = FindEngine(*target);
  std::vector<unsigned char> stub;
  if (!linerun::platform::ReadFile(engine.path, stub)) {
    // The message shows `searched` rather than the path that was tried.
    return Complain(kFailure, "cannot read the engine " + engine.searched);
  }
  std::vector<uint8_t> image;
  if (!BindProgram(stub, program.ProgramText(), resources, image, error)) return Complain(kFailure, error);
  // The result is a program to be run, so it is written as executable; the output of tokenize is
  // not.
  return WriteOutput(output, image, true);
}

// Shares the argument and output checks with build but needs no engine, target or resources. The
// text from ProgramText is written as it stands: the closing zero and the scrambling belong to
// BindProgram, so this output is not the form a bundle carries.
int TokenizeCommand(const std::vector<std::string>& args) {
  CommandLine line;
  int status = kSuccess;
  if (!ReadArguments("tokenize", args, kTokenizeOptions, line, status)) return status;
  const std::string& input = line.operands[0];
  const std::string output = line.Value("output");
  if (RefuseOutput(input, output, status)) return status;
  ProgramInput program;
  std::string error;
  if (!ReadProgram(input, line.Has("tokenized"), program, error)) return Complain(kFailure, error);
  const std::string text = program.ProgramText();
  return WriteOutput(output, std::vector<unsigned char>(text.begin(), text.end()), false);
}

}  // namespace linerun::tool
