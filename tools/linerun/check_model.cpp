#include "linerun/check_model.h"

#include "linerun/keywords.h"
#include "linerun/source_chars.h"

namespace linerun::tool::check {
namespace {

// Cuts the code of a line into tokens as the tokeniser sees it: literals run
// to the next double quote (or the line end), an apostrophe outside them
// starts the comment at the line end. Returns where the code ends.
size_t ScanTokens(std::string_view text, size_t pos, std::vector<Token>& tokens) {
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsBlank(c)) {
      ++pos;
      continue;
    }
    if (c == '\'') break;
    TokenKind kind = TokenKind::Symbol;
    // One character is the default, which is why <> or += comes out as two tokens. The branches
    // below only lengthen it.
    size_t end = pos + 1;
    if (c == '"') {
      const size_t close = text.find('"', pos + 1);
      // A literal without a closing quote takes the rest of the line, apostrophes included.
      end = close == std::string_view::npos ? text.size() : close + 1;
      kind = TokenKind::String;
    } else if (IsLetter(c)) {
      end = WordEnd(text, pos);
      kind = TokenKind::Word;
    } else if (IsWordChar(c) || (c == '.' && pos + 1 < text.size() && IsDigit(text[pos + 1]))) {
      while (end < text.size() && (IsWordChar(text[end]) || text[end] == '.')) ++end;
      // A number swallows letters and points too, so 1.5, .5 and 12ab are one token each.
      kind = TokenKind::Number;
    } else if (c == '@' && end < text.size() && IsLetter(text[end])) {
      // The word starts after the @, at end. An @ without a letter behind it stays a symbol.
      end = WordEnd(text, end);
      kind = TokenKind::Constant;
    }
    tokens.push_back({kind, pos, end, text.substr(pos, end - pos)});
    pos = end;
  }
  while (pos > 0 && IsBlank(text[pos - 1])) --pos;
  // Steps back over the blanks before a comment or the line end, so that the code's end is not
  // padded.
  return pos;
}

// A blank line counts as a comment as well. The semicolon does so only as the first character, and
// REM must be the whole word, so REMARK x is code.
bool IsCommentLine(std::string_view text, size_t start) {
  if (start >= text.size()) return true;
  if (text[start] == '\'' || text[start] == ';') return true;
  return IsLetter(text[start]) && EqualsIgnoreCase(text.substr(start, WordEnd(text, start) - start), "REM");
}

SourceLine ReadLine(std::string_view text, int number) {
  SourceLine line;
  line.number = number;
  line.text = text;
  line.code_begin = SkipBlanks(text, 0);
  line.code_end = line.code_begin;
  // A blank or comment line keeps its number and text but has an empty code range and no tokens.
  if (IsCommentLine(text, line.code_begin)) return line;
  line.code_end = ScanTokens(text, line.code_begin, line.tokens);
  line.has_code = !line.tokens.empty();
  return line;
}

std::vector<SourceLine> ReadLines(std::string_view source) {
  source = WithoutByteOrderMarks(source);
  std::vector<SourceLine> lines;
  size_t start = 0;
  int number = 1;
  while (start < source.size()) {
    size_t newline = source.find('\n', start);
    if (newline == std::string_view::npos) newline = source.size();
    size_t end = newline;
    if (end > start && newline < source.size() && source[end - 1] == '\r') --end;
    lines.push_back(ReadLine(source.substr(start, end - start), number++));
    start = newline + 1;
  }
  return lines;
}

struct KeywordMatch {
  Opcode opcode;
  size_t rest;  // index of the first token after the keyword
};

// The keyword that opens a statement at token `first`: two-word forms first,
// as the tokeniser matches them.
std::optional<KeywordMatch> MatchKeyword(const std::vector<Token>& tokens, size_t first,
                                         size_t last) {
  // "{op N}" writes the command of opcode N.
  if (first + 3 < last && tokens[first].Is('{') && tokens[first + 1].IsWord("op") &&
      tokens[first + 2].kind == TokenKind::Number && tokens[first + 3].Is('}')) {
    const std::string_view digits = tokens[first + 2].text;
    int opcode = 0;
    // 256 stands for invalid and sticks: once the value is 256 or more, or a character is no
    // digit, it can't come back below. 255 passes, 300 fails, and 1.5 goes 1, 256, 256. The value
    // never exceeds 2559, so a long number can't overflow.
    for (char c : digits) opcode = IsDigit(c) && opcode < 256 ? opcode * 10 + (c - '0') : 256;
    if (opcode < 256) return KeywordMatch{static_cast<Opcode>(opcode), first + 4};
    return std::nullopt;
  }
  if (first >= last || tokens[first].kind != TokenKind::Word) return std::nullopt;
  // The longer form must be tried first, or its first word alone would match and the second would
  // be taken for an argument.
  if (first + 1 < last && tokens[first + 1].kind == TokenKind::Word) {
    if (auto opcode = FindTwoWordForm(tokens[first].text, tokens[first + 1].text)) {
      return KeywordMatch{*opcode, first + 2};
    }
  }
  if (auto opcode = FindKeyword(tokens[first].text)) return KeywordMatch{*opcode, first + 1};
  return std::nullopt;
}

// Whether the tokens from `i` on are an assignment's "[...]", ".member" and "=".
bool AssignsTo(const std::vector<Token>& tokens, size_t i, size_t last) {
  if (i < last && tokens[i].Is('[')) {
    while (i < last && !tokens[i].Is(']')) ++i;
    // Steps over the ]. If there was none, i is now past last and the tests below return false.
    ++i;
  }
  while (i + 1 < last && tokens[i].Is('.') && tokens[i + 1].kind == TokenKind::Word) i += 2;
  return i < last && tokens[i].Is('=');
}

Statement MakeStatement(const SourceLine& line, size_t index, size_t first, size_t last) {
  Statement statement;
  statement.line = index;
  statement.first = first;
  statement.rest = first;
  statement.last = last;
  // An empty range, such as the THEN part of IF x THEN ELSE y, has no token to take offsets from,
  // so it sits at the end of the code.
  statement.begin = first < last ? line.tokens[first].begin : line.code_end;
  statement.end = first < last ? line.tokens[last - 1].end : line.code_end;
  if (auto match = MatchKeyword(line.tokens, first, last)) {
    statement.opcode = match->opcode;
    statement.rest = match->rest;
    // A single-word keyword followed by an assignment's form is marked as a name being assigned.
    // The opcode stays set, so callers that care must test this flag.
    statement.assigns_keyword = match->rest == first + 1 && AssignsTo(line.tokens, match->rest, last);
    // Requires the colon to touch the keyword and to end the statement: PRINT: qualifies, PRINT :
    // and PRINT: x do not.
    statement.keyword_label = match->rest == first + 1 && match->rest + 1 == last &&
                              line.tokens[match->rest].Is(':') &&
                              line.tokens[match->rest].begin == line.tokens[first].end;
  }
  return statement;
}

// The label pre-pass's rule: the first word ends at the first blank, tab or
// "(", or, in a line without them, just after the first colon; the line is
// a label when that word ends with a colon.
std::optional<std::string_view> ColonLabel(const SourceLine& line) {
  // For start: x the first blank is at 6 and the character before it is the colon, so the label is
  // start. For a=1:b=2, which has no blank, the cut is after the colon and the label is a=1. For x
  // y: the first word is x, so there is no label.
  const std::string_view code = line.text.substr(line.code_begin, line.code_end - line.code_begin);
  size_t end = code.find_first_of(" \t(");
  if (end == std::string_view::npos) {
    const size_t colon = code.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    end = colon + 1;
  }
  if (end == 0 || code[end - 1] != ':') return std::nullopt;
  return code.substr(0, end - 1);
}

// A label or SUB name: from its first character to the first blank, tab or "(".
std::string_view NameAt(std::string_view text, size_t pos) {
  // Other characters don't end the name, so a comma or colon that touches it becomes part of it.
  const size_t end = text.find_first_of(" \t(", pos);
  return text.substr(pos, (end == std::string_view::npos ? text.size() : end) - pos);
}

// LABEL and SUB lines name what they start; DECLARE "library", name(...)
// makes a function callable by name.
void CollectNames(Program& program, const Statement& statement) {
  if (!statement.opcode || statement.rest >= statement.last) return;
  const Opcode opcode = *statement.opcode;
  const std::vector<Token>& tokens = program.TokensOf(statement);
  const std::string_view text = program.lines[statement.line].text;
  if (opcode == OP_LABEL || opcode == OP_SUB) {
    const size_t start = tokens[statement.rest].begin;
    program.AddLabel({std::string(NameAt(text, start)), statement.line, start,
                      opcode == OP_SUB ? LabelForm::Sub : LabelForm::Label});
  } else if (opcode == OP_DECLARE_ROUTINE && tokens[statement.rest].kind == TokenKind::String) {
    // The string is at rest and the comma at rest + 1, so the name is two further on: in DECLARE
    // "lib", f(n: INT) that is f.
    const size_t name = statement.rest + 2;
    if (name < statement.last && tokens[name].kind == TokenKind::Word) {
      program.library_functions.emplace_back(tokens[name].text);
    }
  }
}

// The statements of one line, its labels and names, in text order: the
// first of two labels of one name is the one jumps go to.
void AddStatements(Program& program, size_t index, bool& in_type_body) {
  const SourceLine& line = program.lines[index];
  const std::vector<Token>& tokens = line.tokens;
  Statement statement = MakeStatement(line, index, 0, tokens.size());
  // A colon label is considered only when no keyword opens the line.
  if (!statement.opcode) {
    if (auto label = ColonLabel(line)) {
      statement.is_label_line = true;
      statement.label_colon = line.code_begin + label->size();
      program.AddLabel({std::string(*label), index, line.code_begin, LabelForm::Colon});
    }
  }
  if (statement.opcode == OP_DEFINE_TYPE && !statement.assigns_keyword && !statement.keyword_label) {
    in_type_body = true;
  }
  // The flag carries over from line to line through the reference. It is cleared before it is
  // copied into the statement, so neither the opening line nor the END TYPE line counts as inside
  // the body.
  if (statement.opcode == OP_END_TYPE) in_type_body = false;
  statement.in_type_body = in_type_body && statement.opcode != OP_DEFINE_TYPE;
  if (statement.opcode != OP_IF) {
    program.statements.push_back(statement);
    CollectNames(program, program.statements.back());
    return;
  }
  // A single-line IF: the statements after THEN and ELSE are statements of
  // their own; a THEN at the line end leaves the block form.
  size_t then = tokens.size();
  for (size_t i = statement.rest; i < tokens.size(); ++i) {
    if (tokens[i].IsWord("THEN")) {
      then = i;
      break;
    }
  }
  // Covers both an IF without THEN, where then is still tokens.size(), and a THEN that ends the
  // line. The statement then keeps the whole line, THEN included.
  if (then + 1 >= tokens.size()) {
    program.statements.push_back(statement);
    return;
  }
  size_t otherwise = tokens.size();
  for (size_t i = then + 1; i < tokens.size(); ++i) {
    if (tokens[i].IsWord("ELSE")) {
      otherwise = i;
      break;
    }
  }
  // Only last moves; begin and end still span the line. For this statement RestOf therefore gives
  // the condition, while TextOf gives everything up to the end of the ELSE part.
  statement.last = then;
  program.statements.push_back(statement);
  // In IF a = 1 THEN b = 2 ELSE c = 3, THEN is token 4 and ELSE token 8, so the ranges are 0 to 4,
  // 5 to 8 and 9 to 12, ends excluded. THEN and ELSE belong to none of them.
  Statement taken = MakeStatement(line, index, then + 1, otherwise);
  taken.after_then_or_else = true;
  program.statements.push_back(taken);
  // An ELSE with nothing after it adds no statement, whereas the THEN part is added even when
  // empty, so checks must allow for first == last.
  if (otherwise + 1 < tokens.size()) {
    Statement other = MakeStatement(line, index, otherwise + 1, tokens.size());
    other.after_then_or_else = true;
    program.statements.push_back(other);
  }
}

}  // namespace


// Changes ASCII letters only and does not depend on the locale. AddLabel, AddVariable and the
// lookups must all build their keys with it, or names would stop matching.
std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool Token::IsWord(std::string_view word) const {
  // The kind is compared too, so a literal "THEN" is never taken for the keyword.
  return kind == TokenKind::Word && EqualsIgnoreCase(text, word);
}

std::string_view Program::TextOf(const Statement& statement) const {
  return lines[statement.line].text.substr(statement.begin, statement.end - statement.begin);
}

std::string_view Program::RestOf(const Statement& statement) const {
  const std::vector<Token>& tokens = TokensOf(statement);
  if (statement.rest >= statement.last) return {};
  const size_t begin = tokens[statement.rest].begin;
  const size_t end = tokens[statement.last - 1].end;
  return lines[statement.line].text.substr(begin, end - begin);
}

const LabelDefinition* Program::FindLabel(std::string_view name) const {
  const auto found = first_label_.find(UpperCase(name));
  // The pointer leads into the labels vector and is no longer valid once AddLabel makes it grow.
  return found == first_label_.end() ? nullptr : &labels[found->second];
}

bool Program::IsCallable(std::string_view name) const {
  if (FindLabel(name) != nullptr) return true;
  // Library functions are kept in a plain list, not in the label map, so they are compared one by
  // one, without regard to case.
  for (const std::string& function : library_functions) {
    if (EqualsIgnoreCase(function, name)) return true;
  }
  return false;
}

const Variable* Program::VariableBefore(std::string_view name, size_t statement) const {
  const auto found = variables_by_name_.find(UpperCase(name));
  if (found == variables_by_name_.end()) return nullptr;
  const Variable* before = nullptr;
  for (size_t index : found->second) {
    // Stopping here relies on the entries being in statement order, that is, on AddVariable being
    // called in that order. With entries at statements 2, 5 and 9, asking for 7 gives the one at
    // 5, and asking for 2 gives null.
    if (variables[index].statement >= statement) break;
    before = &variables[index];
  }
  return before;
}

const Variable* Program::FindVariable(std::string_view name) const {
  const auto found = variables_by_name_.find(UpperCase(name));
  // front() has an element to return because AddVariable creates a name's list and fills it in one
  // step.
  return found == variables_by_name_.end() ? nullptr : &variables[found->second.front()];
}

void Program::AddLabel(LabelDefinition label) {
  // emplace leaves an existing entry alone, so the first definition keeps the name, while the
  // duplicate is still stored in labels. It has to run before push_back, as the size is the new
  // label's index and the name is moved away afterwards.
  first_label_.emplace(UpperCase(label.name), labels.size());
  labels.push_back(std::move(label));
}

void Program::AddVariable(Variable variable) {
  variables_by_name_[UpperCase(variable.name)].push_back(variables.size());
  variables.push_back(std::move(variable));
}

Program BuildProgram(std::string_view source) {
  Program program;
  program.lines = ReadLines(source);
  bool in_type_body = false;
  for (size_t i = 0; i < program.lines.size(); ++i) {
    // Lines without code make no statement but stay in program.lines, so a statement's line index
    // still finds its line.
    if (program.lines[i].has_code) AddStatements(program, i, in_type_body);
  }
  // Runs last, when all statements exist, because variables are recorded by statement index.
  CollectVariables(program);
  return program;
}

}  // namespace linerun::tool::check
