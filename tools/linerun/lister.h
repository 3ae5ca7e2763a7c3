#pragma once
#include <string>
#include <string_view>

namespace linerun::tool {

// Turns program text back into source: command tokens become their keyword
// (or "{op N}" where the opcode has none), constant references "@NAME" (or
// "{const N}" for an unnamed entry); every other byte is copied. Tokenising
// the listing of a tokenised program gives that program back. A token or
// reference that is cut short or malformed is copied raw.
std::string List(std::string_view tokenized);

}  // namespace linerun::tool
