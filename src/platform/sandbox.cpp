/*
 * Keeps one process-wide flag, initially false and never cleared once set, which the name check
 * consults.
 */
#include "platform/sandbox.h"

#include <cstring>

namespace linerun::platform {
namespace {

bool sandboxed = false;

}  // namespace

void EnterSandbox() { sandboxed = true; }

bool InSandbox() { return sandboxed; }

bool NameAllowed(const char* name) {
  // Null passes outside the sandbox but fails inside.
  return !sandboxed || (name != nullptr && std::strpbrk(name, "/\\") == nullptr);
}

}  // namespace linerun::platform
