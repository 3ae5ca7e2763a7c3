#pragma once
#include <cstdint>

namespace linerun {

// Markers of the control stack's frames (a value below its marker). All lie
// above 89999, which is how a return tells loop and selection frames from
// data it must not touch. The core reads call frames for error reports;
// the control commands push and pop them.
inline constexpr int32_t kCallMark = 90000;
inline constexpr int32_t kSelectMark = 90001;
inline constexpr int32_t kRepeatMark = 90002;
inline constexpr int32_t kWhileMark = 90003;
inline constexpr int32_t kHighestValueEntry = 89999;

}  // namespace linerun
