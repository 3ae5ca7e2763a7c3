#pragma once
// Where `linerun build` finds the engine executable it copies into every
// bound program.
#include <string>

namespace linerun::tool {

struct EngineLocation {
  std::string path;      // the engine to read; empty when none was found
  std::string searched;  // where it looked, for the message when it is not there
};

// Finds the engine file `stubName` ("linerun-stub", or its Windows name):
// the file LINERUN_STUB names when that is set; otherwise beside the tool's
// real path (a build tree), then in ../lib/linerun/ from there (an
// installed tool, bin/ beside lib/).
EngineLocation FindEngine(const std::string& stubName);

}  // namespace linerun::tool
