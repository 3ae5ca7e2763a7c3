// What the tool's explanation of an error shows beyond the code and the
// line: the name that failed and where the active calls came from.
#include <cstring>

#include "core/control_frames.h"
#include "core/interpreter.h"

namespace linerun {

void Interpreter::NoteFailingName(const char* name) {
  std::strncpy(unresolvedName, name, kUnresolvedNameSize - 1);
  unresolvedName[kUnresolvedNameSize - 1] = '\0';
}

std::vector<uint32_t> Interpreter::CallingSourceLines() const {
  std::vector<uint32_t> lines;
  if (controlStack == nullptr || lineNumbers == nullptr) return lines;
  // Frames are pairs, the marker on top of its value; a call's value is the
  // index of the line that made it. A call that failed while binding its
  // arguments left its frame too, but it never ran: its line is the failing
  // line itself, which the report already shows.
  const uint32_t failing = CurrentSourceLine() + 1u;
  for (uint32_t top = controlTop; top >= 2; top -= 2) {
    if (controlStack[top - 1] != kCallMark) continue;
    const int32_t index = controlStack[top - 2];
    if (index < 0 || static_cast<uint32_t>(index) >= lineCount) continue;
    const uint32_t line = lineNumbers[index] + 1u;
    if (lines.empty() && line == failing && top == controlTop) continue;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace linerun
