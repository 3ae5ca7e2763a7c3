/*
 * Holds the engine-wide switch in one file-local flag, off until set.
 */
#include "core/reference_mode.h"

namespace linerun {
namespace {

bool referenceMode = false;

}  // namespace

bool ReferenceMode() { return referenceMode; }

void SetReferenceMode(bool on) { referenceMode = on; }

}  // namespace linerun
