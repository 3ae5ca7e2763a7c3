/*
 * Splits text into words in one pass, with inWord telling an empty word apart from no word at all.
 */
#include "commands/system/shell_words.h"

namespace linerun {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool EscapableInDoubleQuotes(char c) { return c == '\\' || c == '"' || c == '$' || c == '`'; }

}  // namespace

std::vector<std::string> SplitShellWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i++];
    if (IsBlank(c)) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before the next word.
      word.clear();
      inWord = false;
      continue;
    }
    // Set before the quote cases, so '' or "" yields an empty word while blanks alone yield none.
    inWord = true;
    if (c == '\\') {
      if (i < text.size()) word.push_back(text[i++]);
    } else if (c == '\'') {
      while (i < text.size() && text[i] != '\'') word.push_back(text[i++]);
      if (i < text.size()) ++i;
    } else if (c == '"') {
      while (i < text.size() && text[i] != '"') {
        // Here "a\"b" gives a"b, while "a\n" keeps both the backslash and the n.
        if (text[i] == '\\' && i + 1 < text.size() && EscapableInDoubleQuotes(text[i + 1])) ++i;
        word.push_back(text[i++]);
      }
      if (i < text.size()) ++i;
    } else {
      word.push_back(c);
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

}  // namespace linerun
