#pragma once
#include <string_view>

namespace linerun::platform {

// Writes text to standard error at once (it is never buffered), after what
// standard output holds, so that the two keep their order on a terminal.
void WriteStandardError(std::string_view text);

}  // namespace linerun::platform
