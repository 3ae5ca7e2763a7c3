#include "linerun/tokenizer.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/opcodes.h"
#include "linerun/keywords.h"
#include "linerun/source_chars.h"

namespace linerun::tool {
namespace {

// End of the literal whose opening quote is at `pos`. A literal left open
// runs to the end of the line, so one stray quote cannot swallow the program.
size_t LiteralEnd(std::string_view text, size_t pos) {
  size_t close = text.find('"', pos + 1);
  return close == std::string_view::npos ? text.size() : close + 1;
}

std::string_view TrimLeadingBlanks(std::string_view text) {
  return text.substr(SkipBlanks(text, 0));
}

std::string_view TrimBlanks(std::string_view text) {
  text = TrimLeadingBlanks(text);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

void AppendHalves(std::string& out, unsigned char lead, int value) {
  out += static_cast<char>(lead);
  out += static_cast<char>(kHalfBase + value / 16);
  out += static_cast<char>(kHalfBase + value % 16);
}

void AppendCommandToken(std::string& out, int opcode) { AppendHalves(out, kTokenByte, opcode); }

struct StatementKeyword {
  Opcode opcode;
  size_t end;
};

// The keyword that opens a statement at `pos` (a letter), two-word forms
// first so that END IF is not read as END.
std::optional<StatementKeyword> MatchStatementKeyword(std::string_view text, size_t pos) {
  const size_t first_end = WordEnd(text, pos);
  const std::string_view first = text.substr(pos, first_end - pos);
  const size_t second_start = SkipBlanks(text, first_end);
  if (second_start < text.size() && IsLetter(text[second_start])) {
    const size_t second_end = WordEnd(text, second_start);
    const std::string_view second = text.substr(second_start, second_end - second_start);
    if (auto opcode = FindTwoWordForm(first, second)) return StatementKeyword{*opcode, second_end};
  }
  if (auto opcode = FindKeyword(first)) return StatementKeyword{*opcode, first_end};
  return std::nullopt;
}

struct EscapeForm {
  std::string_view prefix;
  int max_value;
  unsigned char lead;
};

// Escapes reach opcodes and constant entries that have no name in source.
constexpr EscapeForm kEscapeForms[] = {
    {"{op ", 255, kTokenByte},
    {"{const ", kMaxConstReference, kConstRefByte},
};
constexpr size_t kMaxEscapeDigits = 3;

// Applies the rules that hold anywhere on a line: literals, escapes,
// constants, functions before "(", zero-argument functions, and on IF lines
// the THEN and ELSE words with the statement that follows each.
class InlineTokenizer {
 public:
  InlineTokenizer(std::string_view text, std::string& out, bool on_if_line)
      : text_(text), out_(out), on_if_line_(on_if_line), line_output_start_(out.size()) {}

  void Run() {
    while (pos_ < text_.size()) Step();
  }

 private:
  void Step() {
    const char c = text_[pos_];
    if (IsBlank(c)) {
      out_ += c;
      ++pos_;
      return;
    }
    if (IsLetter(c)) return Word();
    statement_position_ = false;
    if (c == '"') return CopyUpTo(LiteralEnd(text_, pos_));
    if (c == '{' && Escape()) return;
    if (c == '@' && pos_ + 1 < text_.size() && IsLetter(text_[pos_ + 1])) return NamedValue();
    // A run that starts with a digit or '_' is a number or a name part, never a
    // keyword: copying it whole keeps "1e3" or "_print" from matching inside.
    if (IsWordChar(c)) return CopyUpTo(RunEnd(text_, pos_));
    CopyUpTo(pos_ + 1);
  }

  void Word() {
    const size_t end = WordEnd(text_, pos_);
    const std::string_view word = text_.substr(pos_, end - pos_);
    const std::optional<Opcode> keyword = FindKeyword(word);
    const bool in_statement_position = std::exchange(statement_position_, false);
    if (on_if_line_ && keyword == OP_THEN) return Then(end);
    if (on_if_line_ && keyword == OP_ELSE) return Else(end);
    if (in_statement_position) {
      if (auto statement = MatchStatementKeyword(text_, pos_)) {
        AppendCommandToken(out_, statement->opcode);
        pos_ = statement->end;
        return;
      }
    }
    if (keyword && (IsZeroArgumentFunction(word) || NextNonBlankIsParenthesis(end))) {
      AppendCommandToken(out_, *keyword);
    } else {
      out_.append(word);
    }
    pos_ = end;
  }

  // A THEN that ends the line opens a block: the engine knows the block form
  // by the missing THEN, so it goes together with the blanks around it.
  void Then(size_t end) {
    if (SkipBlanks(text_, end) == text_.size()) {
      while (out_.size() > line_output_start_ && IsBlank(out_.back())) out_.pop_back();
      pos_ = text_.size();
      return;
    }
    AppendCommandToken(out_, OP_THEN);
    pos_ = end;
    statement_position_ = true;
  }

  void Else(size_t end) {
    AppendCommandToken(out_, OP_ELSE);
    pos_ = end;
    statement_position_ = true;
  }

  bool NextNonBlankIsParenthesis(size_t pos) const {
    pos = SkipBlanks(text_, pos);
    return pos < text_.size() && text_[pos] == '(';
  }

  bool Escape() {
    const std::string_view rest = text_.substr(pos_);
    for (const EscapeForm& form : kEscapeForms) {
      if (!rest.starts_with(form.prefix)) continue;
      const size_t digits = form.prefix.size();
      size_t end = digits;
      int value = 0;
      while (end < rest.size() && IsDigit(rest[end]) && end - digits < kMaxEscapeDigits) {
        value = value * 10 + (rest[end] - '0');
        ++end;
      }
      if (end == digits || end >= rest.size() || rest[end] != '}' || value > form.max_value) {
        return false;
      }
      AppendHalves(out_, form.lead, value);
      pos_ += end + 1;
      return true;
    }
    return false;
  }

  // "@NAME": a constant of the table, or else a value named at run time,
  // which stays as it is. Either way the word belongs to the '@' and is
  // never a keyword.
  void NamedValue() {
    const size_t end = WordEnd(text_, pos_ + 1);
    if (auto entry = FindConstant(text_.substr(pos_ + 1, end - pos_ - 1))) {
      AppendHalves(out_, kConstRefByte, *entry);
      pos_ = end;
      return;
    }
    CopyUpTo(end);
  }

  void CopyUpTo(size_t end) {
    out_.append(text_.substr(pos_, end - pos_));
    pos_ = end;
  }

  std::string_view text_;
  std::string& out_;
  bool on_if_line_;
  // THEN drops the blanks before it, but only those of its own line.
  size_t line_output_start_;
  size_t pos_ = 0;
  bool statement_position_ = false;
};

void TokenizeInline(std::string_view text, std::string& out, bool on_if_line = false) {
  InlineTokenizer(text, out, on_if_line).Run();
}

// An '=', a ',' or a word standing outside literals, parentheses and square
// brackets: the places where a FOR or LET line is cut into its parts. The two
// kinds of bracket share one depth, so "grid[1,2]" and "f(a[1,2])" hide
// their commas alike.
struct TopLevelItem {
  char symbol;  // '=', ',' or 'w' for a word
  size_t begin;
  size_t end;
};

std::vector<TopLevelItem> TopLevelItems(std::string_view text) {
  std::vector<TopLevelItem> items;
  int depth = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    size_t next = pos + 1;
    if (c == '"') {
      next = LiteralEnd(text, pos);
    } else if (c == '(' || c == '[') {
      ++depth;
    } else if (c == ')' || c == ']') {
      if (depth > 0) --depth;
    } else if (c == '@' && next < text.size() && IsLetter(text[next])) {
      next = WordEnd(text, next);
    } else if (IsLetter(c)) {
      next = WordEnd(text, pos);
      if (depth == 0) items.push_back({'w', pos, next});
    } else if (IsWordChar(c)) {
      next = RunEnd(text, pos);
    } else if ((c == '=' || c == ',') && depth == 0) {
      items.push_back({c, pos, next});
    }
    pos = next;
  }
  return items;
}

// The parts of "v = a TO b [STEP c]": cut at the first '=' and at the words
// TO and STEP. Empty for the comma form "v, a, b", which needs no change.
std::vector<std::string_view> SplitCountedLoop(std::string_view rest) {
  std::vector<std::string_view> parts;
  size_t part_start = 0;
  bool equals_seen = false;
  for (const TopLevelItem& item : TopLevelItems(rest)) {
    bool cut = false;
    if (item.symbol == ',') {
      if (parts.empty()) return {};
      continue;
    }
    if (item.symbol == '=') {
      cut = !equals_seen;
      equals_seen = true;
    } else {
      const std::string_view word = rest.substr(item.begin, item.end - item.begin);
      cut = EqualsIgnoreCase(word, "TO") || EqualsIgnoreCase(word, "STEP");
    }
    if (cut) {
      parts.push_back(rest.substr(part_start, item.begin - part_start));
      part_start = item.end;
    }
  }
  if (parts.empty()) return {};
  parts.push_back(rest.substr(part_start));
  return parts;
}

// The engine takes a counted loop as "v, a, b[, c]".
void TokenizeCountedLoop(std::string_view rest, std::string& out) {
  const std::vector<std::string_view> parts = SplitCountedLoop(rest);
  if (parts.empty()) return TokenizeInline(rest, out);
  out += ' ';
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ", ";
    TokenizeInline(TrimBlanks(parts[i]), out);
  }
}

// The engine takes an assignment as "target, v1[, v2 ...]". A comma before
// the first '=' means the line already has that form (its values may hold
// comparisons), so it is left alone and a listing tokenises back the same.
void TokenizeAssignment(std::string_view rest, std::string& out) {
  for (const TopLevelItem& item : TopLevelItems(rest)) {
    if (item.symbol == ',') break;
    if (item.symbol != '=') continue;
    out += ' ';
    TokenizeInline(TrimBlanks(rest.substr(0, item.begin)), out);
    out += ", ";
    TokenizeInline(TrimLeadingBlanks(rest.substr(item.end)), out);
    return;
  }
  TokenizeInline(rest, out);
}

void TokenizeStatementRest(Opcode opcode, std::string_view rest, std::string& out) {
  switch (opcode) {
    case OP_IF:
      return TokenizeInline(rest, out, /*on_if_line=*/true);
    case OP_BEGIN_COUNTED_LOOP:
      return TokenizeCountedLoop(rest, out);
    case OP_ASSIGN:
      return TokenizeAssignment(rest, out);
    default:
      return TokenizeInline(rest, out);
  }
}

bool IsCommentMark(char c) { return c == '\'' || c == ';'; }

// The line without a comment at its end: an apostrophe outside literals
// starts it, and the blanks before it go too, so that neither the comment
// (its commas and '=') nor a trailing blank reaches any other rule.
std::string_view WithoutEndComment(std::string_view line) {
  size_t pos = 0;
  while (pos < line.size()) {
    if (line[pos] == '"') {
      pos = LiteralEnd(line, pos);
    } else if (line[pos] == '\'') {
      line = line.substr(0, pos);
      while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
      return line;
    } else {
      ++pos;
    }
  }
  return line;
}

bool IsRemWord(std::string_view line, size_t start) {
  return IsLetter(line[start]) &&
         EqualsIgnoreCase(line.substr(start, WordEnd(line, start) - start), "REM");
}

void TokenizeLine(std::string_view line, std::string& out) {
  const size_t start = SkipBlanks(line, 0);
  if (start == line.size() || IsCommentMark(line[start])) {
    out.append(line);
    return;
  }
  if (IsRemWord(line, start)) {
    out.append(line.substr(0, start));
    out += '\'';
    out.append(line.substr(WordEnd(line, start)));
    return;
  }
  // The first character is code, not an apostrophe, so the code survives.
  line = WithoutEndComment(line);
  out.append(line.substr(0, start));
  if (IsLetter(line[start])) {
    if (auto statement = MatchStatementKeyword(line, start)) {
      AppendCommandToken(out, statement->opcode);
      return TokenizeStatementRest(statement->opcode, line.substr(statement->end), out);
    }
  }
  TokenizeInline(line.substr(start), out);
}

}  // namespace

std::string Tokenize(std::string_view source) {
  source = WithoutByteOrderMarks(source);
  std::string out;
  out.reserve(source.size());
  size_t line_start = 0;
  while (line_start < source.size()) {
    size_t newline = source.find('\n', line_start);
    if (newline == std::string_view::npos) newline = source.size();
    size_t line_end = newline;
    if (line_end > line_start && newline < source.size() && source[line_end - 1] == '\r') {
      --line_end;
    }
    TokenizeLine(source.substr(line_start, line_end - line_start), out);
    const size_t next_line = newline < source.size() ? newline + 1 : newline;
    out.append(source.substr(line_end, next_line - line_end));
    line_start = next_line;
  }
  return out;
}

// A command token is where a statement starts: the engine finds a line's
// command there. A byte 255 anywhere else (a Latin-1 letter in a comment)
// says nothing about the file.
bool StartsWithCommandToken(std::string_view line) {
  const size_t start = SkipBlanks(line, 0);
  if (line.size() - start < 3 || static_cast<unsigned char>(line[start]) != kTokenByte) return false;
  const auto isHalf = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= kHalfBase && byte < kHalfBase + 16;
  };
  return isHalf(line[start + 1]) && isHalf(line[start + 2]);
}

bool HoldsTokens(std::string_view text) {
  size_t line_start = 0;
  while (line_start < text.size()) {
    size_t line_end = text.find('\n', line_start);
    if (line_end == std::string_view::npos) line_end = text.size();
    if (StartsWithCommandToken(text.substr(line_start, line_end - line_start))) return true;
    line_start = line_end + 1;
  }
  return false;
}

}  // namespace linerun::tool
