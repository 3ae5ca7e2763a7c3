/*
 * Writes the difference to standard error before abort, which runs no destructors or exit
 * handlers.
 */
#include "core/verify_mismatch.h"

#include <cstdlib>

#include "platform/standard_error.h"

namespace linerun {

void VerifyMismatch(const std::string& what) {
  platform::WriteStandardError("linerun verify: a kept form differs from the text path: " + what + "\n");
  std::abort();
}

}  // namespace linerun
