// linerun: runs, builds, tokenises and lists programs.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "linerun/check.h"
#include "linerun/commands.h"
#include "linerun/exit_status.h"

namespace linerun::tool {
namespace {

struct Command {
  std::string_view name;
  std::string_view synopsis;
  // What `linerun help NAME` and `linerun NAME --help` print after the synopsis.
  std::string_view help;
  int (*run)(const std::vector<std::string>& args);
};

// Every command of the tool. A new command is one more row here (with its
// function declared in commands.h or its own header).
constexpr Command kCommands[] = {
    {"run", "linerun run PROG.bas|- [--explain] [--trace] [--status] [--tokenized] [--resource TYPE:NAME=FILE]...",
     "Runs the program in this process, as a bound executable would run it.\n"
     "  -                 read the program from standard input\n"
     "  --explain         after an error report, explain it: the code's meaning, the line,\n"
     "                    the failing name and the calls that led there (also LINERUN_EXPLAIN=1)\n"
     "  --trace           print each line as it runs, FILE:LINE: text, on standard error\n"
     "                    (also LINERUN_TRACE=1)\n"
     "  --status          exit with 1 when the program stopped on an error (else always 0)\n"
     "  --tokenized       take the file as tokenised text as it is\n"
     "  --resource TYPE:NAME=FILE   make FILE a resource the program can load\n",
     RunCommand},
    {"build", "linerun build PROG.bas|- -o OUT [--target linux-x64|windows-x64] [--resource TYPE:NAME=FILE]... [--tokenized]",
     "Writes the executable OUT: the engine with the scrambled program and the resources.\n"
     "  -o OUT, -oOUT, --output OUT, --output=OUT   the executable to write\n"
     "  --target NAME     the platform OUT runs on (default: this one's)\n"
     "  --resource TYPE:NAME=FILE   bundle FILE as a resource\n"
     "  --tokenized       take the file as tokenised text as it is\n"
     "OUT may be neither the program itself nor a directory.\n",
     BuildCommand},
    {"tokenize", "linerun tokenize PROG.bas|- -o OUT [--tokenized]",
     "Writes the tokenised text of the program, unscrambled.\n"
     "  -o OUT, -oOUT, --output OUT, --output=OUT   the file to write\n"
     "OUT may be neither the program itself nor a directory.\n",
     TokenizeCommand},
    {"list", "linerun list FILE|- [--tokenized]",
     "Prints tokenised text back as source. A file that is not tokenised text is refused\n"
     "unless --tokenized says to take it as such.\n",
     ListCommand},
    {"check", "linerun check FILE...",
     "Checks source files without running them; each finding goes to standard error as\n"
     "FILE:LINE:COL: error|warning: message, with the line and a caret under the column.\n"
     "Exit status: 1 when any file has an error or cannot be read, 0 otherwise.\n",
     RunCheckCommand},
};

constexpr std::string_view kGeneralHelp =
    "linerun turns program source into tokenised text, runs it, and binds it into an executable.\n"
    "Exit status: 0 success, 1 failure, 2 usage error.\n"
    "  linerun help [COMMAND]   this text, or a command's own\n"
    "  linerun --version        the version\n";

void Print(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void PrintUsage(std::FILE* stream) {
  Print(stream, "usage:\n");
  for (const Command& command : kCommands) {
    Print(stream, "  ");
    Print(stream, command.synopsis);
    Print(stream, "\n");
  }
  Print(stream, kGeneralHelp);
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

int PrintCommandHelp(const Command& command) {
  Print(stdout, "usage: ");
  Print(stdout, command.synopsis);
  Print(stdout, "\n");
  Print(stdout, command.help);
  return kSuccess;
}

int HelpCommand(const std::vector<std::string>& args) {
  if (args.empty()) {
    PrintUsage(stdout);
    return kSuccess;
  }
  const Command* command = FindCommand(args[0]);
  if (command == nullptr || args.size() > 1) {
    return Complain(kUsageError, "no help for " + args[0] + " (commands: see linerun help)");
  }
  return PrintCommandHelp(*command);
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

}  // namespace

int Complain(int status, const std::string& message) {
  std::fprintf(stderr, "linerun: %s\n", message.c_str());
  return status;
}

int UsageError(const std::string& command, const std::string& message) {
  return Complain(kUsageError, message + " (see linerun help " + command + ")");
}

}  // namespace linerun::tool

int main(int argc, char** argv) {
  using namespace linerun::tool;
  if (argc < 2) {
    PrintUsage(stderr);
    return kUsageError;
  }
  const std::string name = argv[1];
  const std::vector<std::string> args(argv + 2, argv + argc);
  if (name == "help" || name == "--help" || name == "-h") return HelpCommand(args);
  if (name == "--version") {
    std::printf("linerun %s\n", LINERUN_VERSION);
    return kSuccess;
  }
  const Command* command = FindCommand(name);
  if (command == nullptr) return Complain(kUsageError, "unknown command " + name + " (see linerun help)");
  if (AsksForHelp(args)) return PrintCommandHelp(*command);
  return command->run(args);
}
