#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "core/line_tracer.h"

namespace linerun {

class Interpreter;

// What a run shows on standard error beyond the standard report, for
// people who write programs (the tool's --trace and --explain, and
// LINERUN_TRACE / LINERUN_EXPLAIN for a bound executable).
struct RunDiagnostics {
  // Each line as it runs: "FILE:LINE: source text".
  bool trace = false;
  // After the standard report of an error: what the code means, the line,
  // the failing name or text, and the calls that led there.
  bool explain = false;
  // The program's file as FILE shows it.
  std::string fileName;
  // The text of a source line, counted from 1, without its line end.
  std::function<std::string(uint32_t)> sourceLine;
};

// Writes "FILE:LINE: source text" for each line that runs.
class LineTraceWriter final : public LineTracer {
 public:
  explicit LineTraceWriter(const RunDiagnostics& diagnostics) : diagnostics_(diagnostics) {}
  void OnLine(uint32_t sourceLine) override;

 private:
  const RunDiagnostics& diagnostics_;
};

// Writes the explanation of the error the run stopped with.
void ExplainError(const Interpreter& interpreter, const RunDiagnostics& diagnostics);

}  // namespace linerun
