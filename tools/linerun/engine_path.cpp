#include "linerun/engine_path.h"

#include <cstdint>
#include <vector>

#include "platform/environment.h"
#include "platform/platform.h"

namespace linerun::tool {
namespace {

constexpr char kOverrideVariable[] = "LINERUN_STUB";
// From the tool's directory: a build tree keeps both side by side, an
// installation puts the engine under lib/linerun/ beside bin/.
const char* const kEngineDirectories[] = {"", "../lib/linerun/"};

bool IsFile(const std::string& path) {
  uint64_t size = 0;
  return platform::FileSize(path, size);
}

}  // namespace

EngineLocation FindEngine(const Target& target) {
  const bool hostTarget = &target == &HostTarget();
  const std::string chosen = platform::EnvironmentValue(kOverrideVariable);
  if (hostTarget && !chosen.empty()) return {chosen, chosen + " (from " + kOverrideVariable + ")"};
  // OwnExecutablePath is the real path, so a symbolic link to the tool
  // (say in ~/bin) still finds the engine beside the real file.
  const std::string toolDirectory = platform::DirectoryOf(platform::OwnExecutablePath());
  std::vector<std::string> candidates;
  for (const char* directory : kEngineDirectories) candidates.push_back(toolDirectory + directory + target.stubFileName);
  if (!hostTarget) {
    candidates.push_back(toolDirectory + "../" + target.buildFolder + "/" + target.stubFileName);
  }
  EngineLocation location;
  for (const std::string& candidate : candidates) {
    if (!location.searched.empty()) location.searched += " and ";
    location.searched += candidate;
    if (IsFile(candidate)) {
      location.path = candidate;
      return location;
    }
  }
  return location;
}

}  // namespace linerun::tool
