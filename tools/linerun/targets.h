#pragma once
// The platforms `linerun build --target NAME` binds programs for: each has
// its own engine stub, and the tool looks for that stub in a few places.
#include <string>
#include <string_view>

namespace linerun::tool {

struct Target {
  const char* name;          // as --target spells it
  const char* stubFileName;  // the engine executable of that platform
  const char* buildFolder;   // where `make` builds that platform's executables
};

// The target with that name, or null.
const Target* FindTarget(std::string_view name);
// The platform this tool runs on: the target when --target is not given.
const Target& HostTarget();
// The names of all targets, for messages ("linux-x64, windows-x64").
std::string TargetNames();

}  // namespace linerun::tool
