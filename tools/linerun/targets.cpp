#include "linerun/targets.h"

#include <array>

namespace linerun::tool {
namespace {

constexpr std::array<Target, 2> kTargets{{
    {"linux-x64", "linerun-stub", "build"},
    {"windows-x64", "linerun-stub.exe", "build-windows"},
}};

#ifdef _WIN32
constexpr size_t kHostTarget = 1;
#else
constexpr size_t kHostTarget = 0;
#endif

}  // namespace

const Target* FindTarget(std::string_view name) {
  for (const Target& target : kTargets) {
    if (name == target.name) return &target;
  }
  return nullptr;
}

const Target& HostTarget() { return kTargets[kHostTarget]; }

std::string TargetNames() {
  std::string names;
  for (const Target& target : kTargets) {
    if (!names.empty()) names += ", ";
    names += target.name;
  }
  return names;
}

std::vector<std::string> StubCandidates(const Target& target, const std::string& toolDirectory) {
  std::vector<std::string> candidates{toolDirectory + target.stubFileName};
  if (&target != &HostTarget()) {
    candidates.push_back(toolDirectory + "../" + target.buildFolder + "/" + target.stubFileName);
  }
  return candidates;
}

}  // namespace linerun::tool
