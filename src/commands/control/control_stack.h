#pragma once
#include "core/control_frames.h"

namespace linerun {

// The forward scans for the end of a block, by the command that makes them.
enum BlockScan : int {
  kScanIfFalse,
  kScanElse,
  kScanSelect,
  kScanRepeat,
  kScanWhile,
};

}  // namespace linerun
