// The trace of lines and the explanation of an error, on standard error.
#include "startup/run_diagnostics.h"

#include <string>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/standard_error.h"

namespace linerun {
namespace {

std::string Located(const RunDiagnostics& diagnostics, uint32_t line) {
  return diagnostics.fileName + ":" + std::to_string(line) + ": ";
}

std::string SourceText(const RunDiagnostics& diagnostics, uint32_t line) {
  return diagnostics.sourceLine ? diagnostics.sourceLine(line) : std::string();
}

// The codes whose failure is about a name: for others the last name the
// engine looked up (an auto-declared variable, say) is no part of the fault.
bool FailsOnAName(int code) {
  return code == kErrUnknownName || code == kErrNoSuchLabel || code == kErrUndefinedNamedValue;
}

}  // namespace

void LineTraceWriter::OnLine(uint32_t sourceLine) {
  platform::WriteStandardError(Located(diagnostics_, sourceLine) + SourceText(diagnostics_, sourceLine) + "\n");
}

void ExplainError(const Interpreter& interpreter, const RunDiagnostics& diagnostics) {
  if (interpreter.errorCode == 0) return;
  const uint32_t line = interpreter.CurrentSourceLine() + 1u;
  const char* meaning = ErrorMeaning(interpreter.errorCode);
  std::string text = Located(diagnostics, line) + "error " + std::to_string(interpreter.errorCode) + ": " +
                     (meaning != nullptr ? meaning : "an error without a description") + "\n";
  text += "  " + SourceText(diagnostics, line) + "\n";
  if (FailsOnAName(interpreter.errorCode) && interpreter.unresolvedName[0] != '\0') text += "  failing name: " + std::string(interpreter.unresolvedName) + "\n";
  if (interpreter.errorText[0] != '\0') text += "  detail: " + std::string(interpreter.errorText) + "\n";
  for (const uint32_t caller : interpreter.CallingSourceLines()) {
    text += Located(diagnostics, caller) + "note: called from here\n";
    text += "  " + SourceText(diagnostics, caller) + "\n";
  }
  platform::WriteStandardError(text);
}

}  // namespace linerun
