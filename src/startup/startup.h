#pragma once
#include <string>
#include <vector>

namespace linerun {

class ResourceDirectory;

// Runs plain tokenised program text in a fresh interpreter. The text is
// given a terminating zero if it lacks one; `directory` is what the program
// sees as its own directory (ending with '/'); `resources` may be null.
void RunProgramText(std::vector<char> text, const std::string& directory,
                    const ResourceDirectory* resources);

// The bound executable's start-up: finds the scrambled program among the
// resources bundled in the executable's own file, unscrambles it and runs
// it. A missing or malformed bundle runs nothing and shows nothing.
void RunEmbeddedProgram();

}  // namespace linerun
