// linerun: runs, builds, tokenises and lists programs.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "linerun/binder.h"
#include "linerun/lister.h"
#include "linerun/tokenizer.h"
#include "platform/platform.h"
#include "startup/startup.h"

namespace {

using linerun::tool::ResourceOption;

// Fail returns this for run-time failures as well, such as an output that cannot be written, so a
// caller sees the same status 2 for those as for a bad option.
constexpr int kUsageError = 2;

const char kUsage[] =
    "usage: linerun run PROG.bas [--tokenized] [--resource TYPE:NAME=FILE]...\n"
    "       linerun build PROG.bas -o OUT [--resource TYPE:NAME=FILE]... [--tokenized]\n"
    "       linerun tokenize PROG.bas -o OUT\n"
    "       linerun list FILE\n"
    "       linerun --help | --version\n";

// Hands back the exit status so that a command can report and stop in one step with `return
// Fail(...)`.
int Fail(const std::string& message) {
  std::fprintf(stderr, "linerun: %s\n", message.c_str());
  return kUsageError;
}

// One set of fields serves all commands, and each command reads those it needs. An empty `output`
// means that -o was not given, which build and tokenize check themselves.
struct Options {
  std::string command;
  std::string input;
  std::string output;
  bool tokenized = false;
  std::vector<ResourceOption> resources;
};

// Needs argc of at least 2, which main checks first, because argv[1] is read at once. The command
// name is stored unchecked, so a bad option or a missing input is reported before an unknown
// command.
bool ParseOptions(int argc, char** argv, Options& options, std::string& error) {
  options.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--tokenized") {
      options.tokenized = true;
    } else if (arg == "-o" || arg == "--resource") {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      // Advancing `i` here takes the value out of the loop's sight, so a value that starts with
      // "-" is not read as an option. With "-o -x" the output is "-x".
      const std::string value = argv[++i];
      if (arg == "-o") {
        options.output = value;
        continue;
      }
      ResourceOption resource;
      if (!linerun::tool::ParseResourceOption(value, resource)) {
        error = "bad resource " + value + " (want TYPE:NAME=FILE)";
        return false;
      }
      // Resources add up in the order given, whereas a repeated -o replaces the earlier one.
      options.resources.push_back(resource);
    } else if (!arg.empty() && arg[0] == '-') {
      // A lone "-" ends up here too, so it does not mean standard input to this parser.
      error = "unknown option " + arg;
      return false;
    } else if (options.input.empty()) {
      options.input = arg;
    } else {
      error = "unexpected argument " + arg;
      return false;
    }
  }
  // Also catches an input given as an empty argument, which the loop stores without complaint.
  if (options.input.empty()) {
    error = "no input file";
    return false;
  }
  return true;
}

bool ReadText(const std::string& path, std::string& text) {
  std::string error;
  if (linerun::tool::ReadInputFile(path, text, error)) return true;
  if (!error.empty()) Fail(error);
  return false;
}

// Source is tokenised unless it already holds tokens or the user says it is tokenised.
bool LoadProgram(const Options& options, std::string& tokenized) {
  std::string text;
  if (!ReadText(options.input, text)) return false;
  // Program text must not go through the tokeniser again, so it is taken as it stands. The scan
  // finds it by a line that starts with a command token; text without such a line, for instance
  // with constant references only, needs --tokenized.
  const bool asIs = options.tokenized || linerun::tool::HoldsTokens(text);
  tokenized = asIs ? text : linerun::tool::Tokenize(text);
  return true;
}

bool WriteBytes(const std::string& path, const std::string& text, bool executable) {
  return linerun::platform::WriteFile(path, std::vector<unsigned char>(text.begin(), text.end()),
                                      executable);
}

int RunCommand(const Options& options) {
  std::string tokenized;
  if (!LoadProgram(options, tokenized)) return Fail("cannot read " + options.input);
  linerun::ResourceDirectory resources;
  std::string error;
  // Resources are loaded before the program starts, so a bad one stops the run before any
  // statement has taken effect.
  if (!linerun::tool::LoadResources(options.resources, resources, error)) return Fail(error);
  std::vector<char> text(tokenized.begin(), tokenized.end());
  // `resources` is passed by address and has to stay alive until this call returns.
  linerun::RunProgramText(std::move(text), linerun::platform::DirectoryOf(options.input), &resources);
  return 0;
}

// Reads and binds everything in memory before it writes, so a failure in any earlier step leaves
// an existing output file untouched.
int BuildCommand(const Options& options) {
  if (options.output.empty()) return Fail("build needs -o OUT");
  std::string tokenized;
  if (!LoadProgram(options, tokenized)) return Fail("cannot read " + options.input);
  linerun::ResourceDirectory resources;
  std::string error;
  if (!linerun::tool::LoadResources(options.resources, resources, error)) return Fail(error);
  // The stub is looked up beside the tool itself, not in the current directory. The name is
  // appended directly, which relies on DirectoryOf keeping the final separator: "/opt/bin/" gives
  // "/opt/bin/linerun-stub".
  const std::string stubPath =
      linerun::platform::DirectoryOf(linerun::platform::OwnExecutablePath()) + "linerun-stub";
  std::vector<unsigned char> stub;
  if (!linerun::platform::ReadFile(stubPath, stub)) return Fail("cannot read the engine " + stubPath);
  std::vector<uint8_t> image;
  if (!linerun::tool::BindProgram(stub, tokenized, resources, image, error)) return Fail(error);
  if (!linerun::platform::WriteFile(options.output, image, true)) {
    return Fail("cannot write " + options.output);
  }
  return 0;
}

int TokenizeCommand(const Options& options) {
  if (options.output.empty()) return Fail("tokenize needs -o OUT");
  std::string tokenized;
  if (!LoadProgram(options, tokenized)) return Fail("cannot read " + options.input);
  if (!WriteBytes(options.output, tokenized, false)) return Fail("cannot write " + options.output);
  return 0;
}

// Passes the text to the lister without checking that it holds tokens; lines without any come out
// as they are.
int ListCommand(const Options& options) {
  std::string text;
  if (!ReadText(options.input, text)) return Fail("cannot read " + options.input);
  const std::string listing = linerun::tool::List(text);
  // Written by length, since the listing can keep raw token bytes and other bytes that are not
  // plain text.
  std::fwrite(listing.data(), 1, listing.size(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs(kUsage, stderr);
    return kUsageError;
  }
  // Help and version are answered before ParseOptions, which would reject them for lack of an
  // input file.
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("linerun %s\n", LINERUN_VERSION);
    return 0;
  }
  Options options;
  std::string error;
  if (!ParseOptions(argc, argv, options, error)) return Fail(error);
  if (options.command == "run") return RunCommand(options);
  if (options.command == "build") return BuildCommand(options);
  if (options.command == "tokenize") return TokenizeCommand(options);
  if (options.command == "list") return ListCommand(options);
  return Fail("unknown command " + options.command);
}
