#pragma once
#include <string>
#include <string_view>

namespace linerun::tool {

// Turns program text back into source: command tokens become their keyword
// and constant references "@NAME"; where a keyword or name would not
// tokenise back into the same token where it stands (or has none), the
// "{op N}" or "{const N}" escape is written, and where not even that would
// (inside a literal) the token's bytes are kept. Every other byte is
// copied. Tokenising the listing of text the tokeniser made gives that
// text back. A token or reference that is cut short or malformed is copied
// raw.
std::string List(std::string_view tokenized);

}  // namespace linerun::tool
