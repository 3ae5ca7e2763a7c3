#pragma once
#include <cstring>

namespace linerun {

// Values are stored in symbol storage byte-wise: storage need not be
// aligned for the value's type.
template <typename T>
inline void PutValue(unsigned char* destination, T value) {
  std::memcpy(destination, &value, sizeof value);
}

// A null source reads as zero.
template <typename T>
inline T GetValue(const unsigned char* source) {
  T value{};
  if (source != nullptr) std::memcpy(&value, source, sizeof value);
  return value;
}

}  // namespace linerun
