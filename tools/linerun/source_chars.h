#pragma once
// The character classes and word ends of source text, as the tokeniser
// reads them; the checker reads source the same way.
#include <cstddef>
#include <string_view>

namespace linerun::tool {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '_'; }

inline size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// End of the run of letters, digits and '_' starting at `pos`.
inline size_t RunEnd(std::string_view text, size_t pos) {
  while (pos < text.size() && IsWordChar(text[pos])) ++pos;
  return pos;
}

// End of the word starting at `pos` (a letter), its '$' included.
inline size_t WordEnd(std::string_view text, size_t pos) {
  pos = RunEnd(text, pos);
  if (pos < text.size() && text[pos] == '$') ++pos;
  return pos;
}

// Editors on some systems start a UTF-8 file with a byte-order mark, and a
// file saved again by one may start with more than one: none is part of
// the program.
inline std::string_view WithoutByteOrderMarks(std::string_view source) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  while (source.starts_with(kByteOrderMark)) source.remove_prefix(kByteOrderMark.size());
  return source;
}

}  // namespace linerun::tool
