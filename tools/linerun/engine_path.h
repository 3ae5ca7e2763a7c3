#pragma once
// Where `linerun build` finds the engine executable it copies into every
// bound program.
#include <string>

#include "linerun/targets.h"

namespace linerun::tool {

struct EngineLocation {
  std::string path;      // the engine to read; empty when none was found
  std::string searched;  // where it looked, for the message when it is not there
};

// Finds the engine of a target ("linerun-stub", or its Windows name): for
// the host's own target the file LINERUN_STUB names when that is set;
// otherwise beside the tool's real path (a build tree), then in
// ../lib/linerun/ from there (an installed tool, bin/ beside lib/), then,
// for another platform, that platform's build folder beside the tool's.
EngineLocation FindEngine(const Target& target);

}  // namespace linerun::tool
