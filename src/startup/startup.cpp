#include "startup/startup.h"

#include <memory>
#include <new>

#include "core/interpreter.h"
#include "compiled/line_forms.h"
#include "core/reference_mode.h"
#include "platform/environment.h"
#include "platform/file_questions.h"
#include "platform/platform.h"
#include "startup/bundle.h"
#include "startup/run_diagnostics.h"
#include "startup/scrambler.h"

namespace linerun {

namespace {

// Line `number` (from 1) of program text, without its line end.
std::string LineOfText(const std::vector<char>& text, uint32_t number) {
  size_t start = 0;
  for (uint32_t line = 1; line < number; ++line) {
    while (start < text.size() && text[start] != '\n') ++start;
    // A number past the last line gives an empty string.
    if (start == text.size()) return {};
    ++start;
  }
  size_t end = start;
  while (end < text.size() && text[end] != '\n' && text[end] != '\0') ++end;
  if (end > start && text[end - 1] == '\r') --end;
  return std::string(text.data() + start, end - start);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool RunProgramText(std::vector<char> text, const std::string& directory,
                    const ResourceDirectory* resources, const RunDiagnostics* diagnostics) {
  // The engine works on zero-terminated text; a program stored without its
  // terminator gets one rather than being refused.
  if (text.empty() || text.back() != '\0') text.push_back('\0');
  SetReferenceMode(platform::EnvironmentFlag("LINERUN_REFERENCE"));
  platform::PrepareStandardStreams();
  std::unique_ptr<Interpreter> interpreter(new (std::nothrow) Interpreter());
  if (interpreter == nullptr) return false;
  interpreter->programText = text.data();
  interpreter->SetResources(resources);
  std::unique_ptr<LineTraceWriter> tracer;
  if (diagnostics != nullptr && diagnostics->trace) {
    tracer = std::make_unique<LineTraceWriter>(*diagnostics);
    interpreter->lineTracer = tracer.get();
  }
  bool ended = true;
  if (interpreter->Initialise()) {
    interpreter->exeDirectory.Assign(directory.c_str());
    interpreter->SetLineCache(compiled::MakeLineForms(*interpreter));
    ended = interpreter->Run() != 0;
    if (diagnostics != nullptr && diagnostics->explain) ExplainError(*interpreter, *diagnostics);
  }
  interpreter.reset();
  platform::FlushStandardOutput();
  return ended;
}

void RunEmbeddedProgram(LineLister lister) {
  const std::string executable = platform::OwnExecutablePath();
  if (executable.empty()) return;
  ResourceDirectory resources;
  if (!LoadBundle(executable, resources)) return;
  const Resource* program = resources.Find(ProgramResourceType(), ProgramResourceName());
  if (program == nullptr) return;
  std::vector<char> text(program->bytes.begin(), program->bytes.end());
  // Runs over the whole resource from its first byte, which keeps the key index in step with
  // Scramble.
  Unscramble(reinterpret_cast<uint8_t*>(text.data()), text.size());
  RunDiagnostics diagnostics;
  diagnostics.trace = platform::EnvironmentFlag("LINERUN_TRACE");
  diagnostics.explain = platform::EnvironmentFlag("LINERUN_EXPLAIN");
  if (diagnostics.trace || diagnostics.explain) {
    diagnostics.fileName = BaseName(executable);
    // The lambda holds its own copy of the text: the original is moved into the run, where
    // building the line table overwrites line ends with zeros.
    diagnostics.sourceLine = [lister, program = text](uint32_t number) {
      const std::string line = LineOfText(program, number);
      return lister != nullptr ? lister(line) : line;
    };
  }
  RunProgramText(std::move(text), platform::DirectoryOf(executable), &resources, &diagnostics);
}

}  // namespace linerun
