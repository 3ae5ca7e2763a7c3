#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace linerun {

// Splits a parameters text into words the way a shell splits words, and
// nothing more: blanks separate, single quotes group literally, double
// quotes group with backslash escaping only \ " $ and `, a backslash
// outside quotes keeps the next character. Nothing is expanded or run, so
// ; | $ * and the like reach the program as plain characters. An unclosed
// quote runs to the end of the text.
std::vector<std::string> SplitShellWords(std::string_view text);

}  // namespace linerun
