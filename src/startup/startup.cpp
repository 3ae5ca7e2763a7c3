#include "startup/startup.h"

#include <memory>
#include <new>

#include "core/interpreter.h"
#include "platform/platform.h"
#include "startup/bundle.h"
#include "startup/scrambler.h"

namespace linerun {

void RunProgramText(std::vector<char> text, const std::string& directory,
                    const ResourceDirectory* resources) {
  // The engine works on zero-terminated text; a program stored without its
  // terminator gets one rather than being refused.
  if (text.empty() || text.back() != '\0') text.push_back('\0');
  platform::PrepareStandardStreams();
  std::unique_ptr<Interpreter> interpreter(new (std::nothrow) Interpreter());
  if (interpreter == nullptr) return;
  interpreter->programText = text.data();
  interpreter->SetResources(resources);
  if (interpreter->Initialise()) {
    interpreter->exeDirectory.Assign(directory.c_str());
    interpreter->Run(0, 0);
  }
  interpreter.reset();
  platform::FlushStandardOutput();
}

void RunEmbeddedProgram() {
  const std::string executable = platform::OwnExecutablePath();
  if (executable.empty()) return;
  ResourceDirectory resources;
  if (!LoadBundle(executable, resources)) return;
  const Resource* program = resources.Find(ProgramResourceType(), ProgramResourceName());
  if (program == nullptr) return;
  std::vector<char> text(program->bytes.begin(), program->bytes.end());
  Unscramble(reinterpret_cast<uint8_t*>(text.data()), text.size());
  RunProgramText(std::move(text), platform::DirectoryOf(executable), &resources);
}

}  // namespace linerun
