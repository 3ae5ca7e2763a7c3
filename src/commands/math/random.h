#pragma once
#include <cstdint>

namespace linerun {

// The engine's own random generator: a 32-bit linear congruential state
// giving values 0..32767, so that a seed gives the same sequence on every host.
class RandomGenerator {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }

 private:
  uint32_t state_ = 1;
};

}  // namespace linerun
