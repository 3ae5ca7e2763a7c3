/*
 * Keeps the build targets in one fixed table, from which the lookups return entries that stay
 * valid for the whole run.
 */
#include "linerun/targets.h"

#include <array>

namespace linerun::tool {
namespace {

constexpr std::array<Target, 2> kTargets{{
    {"linux-x64", "linerun-stub", "build"},
    {"windows-x64", "linerun-stub.exe", "build-windows"},
}};

#ifdef _WIN32
// An index into kTargets, so it must follow any change in the order of the rows.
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

}  // namespace linerun::tool
