#pragma once
#include <cstdint>

namespace linerun {

// Told of every line as it starts to run (the tool's --trace). The run
// loops ask for it with one test of a pointer, so a run without a tracer
// pays nothing more than that.
class LineTracer {
 public:
  // `sourceLine` counts the lines of the source from 1, as error reports do.
  virtual void OnLine(uint32_t sourceLine) = 0;

 protected:
  ~LineTracer() = default;
};

}  // namespace linerun
