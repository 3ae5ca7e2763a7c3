#pragma once
#include <cmath>
#include <cstdint>

namespace linerun {

// Conversions from the evaluator's doubles, truncating toward zero. Values
// outside the target range (and NaN) give a defined result instead of the
// undefined behaviour of a plain cast: they wrap modulo 2^64 / 2^32 as the
// 32-bit engine's conversions did for in-range 64-bit values, and NaN gives 0.
inline int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return INT64_MIN;  // the x86 "integer indefinite"
  if (value < -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(value);
}

inline int32_t TruncateToInt32(double value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(TruncateToInt64(value))));
}

// Whether a value is a whole number within 32 bits, and which: such a value
// passes to a call as an integer.
inline bool IsWholeInt32(double value, int32_t& whole) {
  whole = TruncateToInt32(value);
  return static_cast<double>(whole) == value;
}

}  // namespace linerun
