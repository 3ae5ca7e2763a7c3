#pragma once
#include <cstddef>

namespace linerun {

// State a command area keeps for the run (its file searches, its sound, its
// random generator), held by the interpreter in a slot of its own without
// the core knowing its type: the area's file defines the type and reaches
// it through Interpreter::Area<State>(), which makes it on first use.
class AreaState {
 public:
  virtual ~AreaState() = default;
  // The run is being reset (a new start, an ending run, the interpreter
  // going away): give back whatever must not outlive the run.
  virtual void OnReset() {}
};

// One slot per area that keeps state; a state type names its slot as
// `static constexpr AreaSlot kSlot`.
enum class AreaSlot : size_t { FileSearches, Sound, Random, Count };

}  // namespace linerun
