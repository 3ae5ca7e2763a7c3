#include "generate/word_classes.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

#include "core/constants.h"
#include "core/types.h"
#include "linerun/keywords.h"

namespace linerun::generate {
namespace {

// Keywords that steer the flow of a program. They and the declaration words
// below are the statements people read a program by; the keyword table
// itself does not say which words those are.
constexpr std::string_view kControlWords[] = {
    "IF",     "THEN", "ELSE",   "ENDIF",    "FOR",       "NEXT",  "WHILE", "WEND",
    "ENDWHILE", "DO", "LOOP",   "UNTIL",    "SELECT",    "CASE",  "CASEELSE",
    "ENDSELECT", "GOTO", "JUMP", "CALL",    "GOSUB",     "RETURN", "SUB", "END",
};
// Words of the FOR line that the tokeniser turns into commas: no keywords,
// but read as part of the statement.
constexpr std::string_view kForLineWords[] = {"TO", "STEP"};

constexpr std::string_view kDeclarationWords[] = {
    "DIM", "LET", "CONST", "DECLARE", "TYPE", "ENDTYPE", "LABEL", "AUTODIM", "ERASE",
};

bool Contains(std::span<const std::string_view> words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

void RequireKeywords(std::span<const std::string_view> words) {
  for (std::string_view word : words) {
    if (!tool::FindKeyword(word)) {
      throw std::runtime_error("not a keyword any more: " + std::string(word));
    }
  }
}

// The engine's type table also names internal kinds (ARRAY_0, LABEL_0 ...)
// that no program writes; those end in "_0".
bool IsWrittenTypeName(std::string_view name) {
  return !name.empty() && !name.ends_with("_0");
}

}  // namespace

WordClasses ClassifyWords() {
  RequireKeywords(kControlWords);
  RequireKeywords(kDeclarationWords);
  WordClasses classes;
  for (std::string_view word : kControlWords) classes.control.emplace_back(word);
  for (std::string_view word : kForLineWords) classes.control.emplace_back(word);
  for (std::string_view word : kDeclarationWords) classes.declarations.emplace_back(word);
  std::set<std::string_view> seen;
  for (const tool::KeywordSpelling& keyword : tool::AllKeywords()) {
    if (Contains(kControlWords, keyword.word) || Contains(kDeclarationWords, keyword.word)) continue;
    if (seen.insert(keyword.word).second) classes.builtins.emplace_back(keyword.word);
  }
  for (int code = 0; code < kTypeCount; ++code) {
    std::string_view name = TypeName(static_cast<TypeCode>(code));
    if (IsWrittenTypeName(name) && !tool::FindKeyword(name)) classes.types.emplace_back(name);
  }
  for (const NamedConstant& constant : kNamedConstants) classes.constants.emplace_back(constant.name);
  return classes;
}

}  // namespace linerun::generate
