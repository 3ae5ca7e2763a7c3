#pragma once
#include <cstdint>

#include "core/area_state.h"

namespace linerun {

class Interpreter;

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

// The math area's state: the generator RND draws from, seeded from the
// clock when the run first needs it and again for every new run.
class RandomState : public AreaState {
 public:
  static constexpr AreaSlot kSlot = AreaSlot::Random;
  RandomState() { SeedFromClock(); }
  void OnReset() override { SeedFromClock(); }
  RandomGenerator generator;

 private:
  void SeedFromClock();
};

// The generator of this interpreter's run.
RandomGenerator& RandomOf(Interpreter& in);

}  // namespace linerun
