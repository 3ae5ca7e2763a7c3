#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace linerun {

class ResourceDirectory;
struct RunDiagnostics;

// Runs plain tokenised program text in a fresh interpreter. The text is
// given a terminating zero if it lacks one; `directory` is what the program
// sees as its own directory (ending with '/'); `resources` and
// `diagnostics` may be null. False when the program stopped on an error.
bool RunProgramText(std::vector<char> text, const std::string& directory,
                    const ResourceDirectory* resources, const RunDiagnostics* diagnostics = nullptr);

// Turns one line of program text back into source, for showing it.
using LineLister = std::string (*)(std::string_view tokenizedLine);

// The bound executable's start-up: finds the scrambled program among the
// resources bundled in the executable's own file, unscrambles it and runs
// it. A missing or malformed bundle runs nothing and shows nothing.
// LINERUN_TRACE=1 and LINERUN_EXPLAIN=1 in the environment ask for the
// trace and the explanation of an error; `lister` shows the lines there.
void RunEmbeddedProgram(LineLister lister = nullptr);

}  // namespace linerun
