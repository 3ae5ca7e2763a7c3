// The report of a run that ended with an error.
#include <cstdio>

#include "core/interpreter.h"
#include "platform/platform.h"

namespace linerun {

void Interpreter::ShowError() {
  if (errorCode == 0) return;
  const unsigned lineNumber = static_cast<unsigned>(CurrentSourceLine()) + 1;
  char text[355];
  std::snprintf(text, sizeof text,
                "An error has occured\nLine number: %u\nPlease contact the program vendor\n%u",
                lineNumber, static_cast<unsigned>(errorCode));
  platform::ShowErrorReport("Error", text);
}

}  // namespace linerun
