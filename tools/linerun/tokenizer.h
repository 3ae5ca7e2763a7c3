#pragma once
#include <string>
#include <string_view>

namespace linerun::tool {

// Turns source text into program text: keywords become command tokens and
// constant names constant references, line by line. Never fails: what it
// does not recognise is copied. The lines and their ends (LF or CR LF) stay
// as they are, so line numbers in the engine's reports are the source's.
std::string Tokenize(std::string_view source);

// True when `text` has the shape of program text rather than source: some
// line starts (after blanks) with a command token. A byte 255 elsewhere, such
// as a Latin-1 letter in a comment, does not count.
bool HoldsTokens(std::string_view text);

}  // namespace linerun::tool
