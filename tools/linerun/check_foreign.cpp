// Forms of other BASIC dialects that this language reads as something
// else. Each row finds one form by looking at a token in its statement and
// names what this language writes instead.
#include <string>

#include "linerun/check_model.h"
#include "linerun/keywords.h"

namespace linerun::tool::check {
namespace {

// A statement's tokens with the nesting depth (parentheses and brackets)
// each stands at.
struct Context {
  // These are references, so a Context must not outlive the Program it was made from.
  const Program& program;
  const Statement& statement;
  const std::vector<Token>& tokens;
  // Uses the same indices as tokens, but ends at statement.last.
  std::vector<int> depth;

  // Null past the end of the statement, not of the line, so a look ahead from the THEN part never
  // sees ELSE or what follows it.
  const Token* At(size_t i) const { return i < statement.last ? &tokens[i] : nullptr; }
  bool Opens(Opcode opcode) const { return statement.opcode == opcode; }
};

bool IsWordNamed(const Context& c, size_t i, std::string_view word) {
  return c.tokens[i].IsWord(word);
}

bool FollowedByParenthesis(const Context& c, size_t i) {
  const Token* next = c.At(i + 1);
  return next != nullptr && next->Is('(');
}

// Two symbols written together, such as "+=".
bool IsPair(const Context& c, size_t i, char first, char second) {
  const Token* next = c.At(i + 1);
  // Blanks leave no tokens, so the offsets must also touch: x += 1 is a pair, x + = 1 is not.
  return c.tokens[i].Is(first) && next != nullptr && next->Is(second) &&
         next->begin == c.tokens[i].end;
}

bool IsOperatorWord(const Context& c, size_t i, std::string_view word) {
  // Starting at rest leaves the keyword itself out. A word followed by ( is taken as a call or an
  // indexed name, so NOT x is reported and NOT(x) is not.
  return i >= c.statement.rest && IsWordNamed(c, i, word) && !FollowedByParenthesis(c, i);
}

bool IsCompoundAssignment(const Context& c, size_t i) {
  for (char op : std::string_view("+-*/")) {
    if (IsPair(c, i, op, '=')) return true;
  }
  return false;
}

// Colons belong to declarations (DIM a: INT, DECLARE f(n: INT), SUB f(a: INT)).
bool IsStatementSeparator(const Context& c, size_t i) {
  if (!c.tokens[i].Is(':') || c.statement.is_label_line || c.statement.in_type_body ||
      c.statement.keyword_label) {
    return false;
  }
  // A statement without a keyword has no opcode and matches none of these, so a colon in it is
  // reported.
  for (Opcode declaring : {OP_DECLARE_VARIABLES, OP_DECLARE_ROUTINE, OP_SUB, OP_LABEL}) {
    if (c.Opens(declaring)) return false;
  }
  return true;
}

bool IsPrintSemicolon(const Context& c, size_t i) {
  return c.Opens(OP_PRINT) && c.tokens[i].Is(';');
}

bool IsSelectCase(const Context& c, size_t i) {
  // Only the token right after SELECT counts, which also limits this to one finding per statement.
  return c.Opens(OP_SELECT) && i == c.statement.rest && IsWordNamed(c, i, "CASE");
}

bool IsCaseRange(const Context& c, size_t i) {
  // Depth 0 keeps to the CASE line's own words and leaves out whatever stands inside parentheses
  // or brackets.
  return c.Opens(OP_CASE) && c.depth[i] == 0 && IsWordNamed(c, i, "TO");
}

bool IsCaseList(const Context& c, size_t i) {
  // In CASE f(a, b) the comma stands at depth 1 and is left alone. CASE 1, 2, 3 gives two
  // findings, one per comma.
  return c.Opens(OP_CASE) && c.depth[i] == 0 && c.tokens[i].Is(',');
}

bool IsEndOfRoutine(const Context& c, size_t i) {
  return c.Opens(OP_END_PROGRAM) && i == c.statement.rest &&
         (IsWordNamed(c, i, "SUB") || IsWordNamed(c, i, "FUNCTION"));
}

bool IsElseIf(const Context& c, size_t i) {
  // This finds an ELSE that opens its line. In IF a THEN b ELSE IF c THEN d, AddStatements starts
  // the second part after the ELSE, so that part opens with IF and does not match.
  return c.Opens(OP_ELSE) && !c.statement.after_then_or_else && i == c.statement.rest &&
         IsWordNamed(c, i, "IF");
}

bool IsDoCondition(const Context& c, size_t i) {
  // The loop over tokens reaches rest only when something follows the keyword, so a bare DO passes
  // and DO with any argument is reported once.
  return c.Opens(OP_BEGIN_REPEAT_LOOP) && i == c.statement.rest;
}

bool IsLoopWhile(const Context& c, size_t i) {
  return c.Opens(OP_END_REPEAT_LOOP) && i == c.statement.rest && IsWordNamed(c, i, "WHILE");
}

bool IsLineNumber(const Context& c, size_t i) {
  // Needs a further token: 100 PRINT x is reported, a line holding only 100 is not. A number that
  // opens the part after THEN or ELSE is left out as well.
  return i == c.statement.first && !c.statement.after_then_or_else &&
         c.tokens[i].kind == TokenKind::Number && i + 1 < c.statement.last;
}

bool IsDimAs(const Context& c, size_t i) {
  return c.Opens(OP_DECLARE_VARIABLES) && c.depth[i] == 0 && IsWordNamed(c, i, "AS");
}

// A row works in one of two ways: with detect set, that function decides and word is not read;
// with detect null, word is looked for as an operator.
struct ForeignForm {
  bool (*detect)(const Context&, size_t);
  std::string_view word;  // for the word rows
  Severity severity;
  std::string_view message;
};

// Rows are tried in this order at every token, and a match does not stop the search, so a form
// that fits two rows gives two findings. A new row therefore must not overlap an existing one
// unless both messages are wanted.
constexpr ForeignForm kForeignForms[] = {
    {nullptr, "AND", Severity::Error, "AND is not an operator here: write & (a = 1 & b = 2)"},
    {nullptr, "OR", Severity::Error, "OR is not an operator here: write | (a = 1 | b = 2)"},
    {nullptr, "XOR", Severity::Warning, "XOR is not an operator here: write ||"},
    {nullptr, "MOD", Severity::Warning, "MOD is not an operator here: write % (a % b)"},
    {nullptr, "NOT", Severity::Error,
     "NOT is a function here, NOT(x) inverts every bit: for a condition write x = 0"},
    {[](const Context& c, size_t i) { return c.tokens[i].Is('\\'); }, "", Severity::Warning,
     "\\ is not integer division here: write INT(a / b)"},
    {IsCompoundAssignment, "", Severity::Warning,
     "compound assignment is not part of this language: write x = x + y"},
    {[](const Context& c, size_t i) { return IsPair(c, i, '!', '='); }, "", Severity::Warning,
     "!= is not an operator here: write <> (or ~)"},
    {IsStatementSeparator, "", Severity::Warning,
     ": does not separate statements here: put each statement on a line of its own"},
    {IsPrintSemicolon, "", Severity::Warning,
     "; does not separate PRINT values here: write , (a trailing , keeps the line open)"},
    {IsSelectCase, "", Severity::Error, "SELECT CASE x is written SELECT x here"},
    {IsCaseRange, "", Severity::Warning,
     "CASE a TO b is no range here (the test is selector = text): use one CASE line per value "
     "or an IF"},
    {IsCaseList, "", Severity::Warning,
     "CASE a, b tests only a here: write one CASE line per value (consecutive CASE lines share "
     "the body)"},
    {IsEndOfRoutine, "", Severity::Error, "END takes nothing here: a SUB ends with RETURN"},
    {IsDimAs, "", Severity::Error, "DIM x AS type is written DIM x: type here"},
    {IsElseIf, "", Severity::Warning,
     "ELSE IF is no form here (the IF is ignored): write ELSE, then an IF block of its own with "
     "its own END IF"},
    {IsDoCondition, "", Severity::Error,
     "DO takes nothing here: the condition goes after LOOP UNTIL, or use WHILE ... WEND"},
    {IsLoopWhile, "", Severity::Error,
     "LOOP WHILE is no form here: write LOOP UNTIL with the opposite condition"},
    {IsLineNumber, "", Severity::Error,
     "line numbers are no part of this language: drop them, and mark jump targets with "
     "labels (name:)"},
};

bool Detects(const ForeignForm& form, const Context& c, size_t i) {
  if (form.detect != nullptr) return form.detect(c, i);
  return IsOperatorWord(c, i, form.word);
}

// A closing bracket lowers the level before it is recorded and an opening one raises it
// afterwards, so both carry the depth outside them. For f(a, b) the depths are 0 0 1 1 1 0. An
// unmatched closing bracket leaves the level at 0.
std::vector<int> Depths(const std::vector<Token>& tokens, size_t first, size_t last) {
  std::vector<int> depth(last, 0);
  int level = 0;
  for (size_t i = first; i < last; ++i) {
    if (tokens[i].Is(')') || tokens[i].Is(']')) level = level > 0 ? level - 1 : 0;
    depth[i] = level;
    if (tokens[i].Is('(') || tokens[i].Is('[')) ++level;
  }
  return depth;
}

// "name: statement" runs nothing after the colon, and "a=1:b=2" is a label
// named "a=1".
void CheckLabelLine(const Program& program, const Statement& statement, Findings& findings) {
  const SourceLine& line = program.lines[statement.line];
  const size_t colon = statement.label_colon;
  const std::string_view name = line.text.substr(line.code_begin, colon - line.code_begin);
  // A plain name is a letter followed by letters, digits, _ or $. This separates a real label from
  // code with a colon in it: for a=1:b=2 the name is a=1, and the = makes it fail.
  const bool plain_name = !name.empty() && IsLetter(name[0]) &&
                          name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                 "0123456789_$") == std::string_view::npos;
  // Quiet only if the name is plain and no code follows the colon. Because code_end lies before a
  // trailing comment, start: ' main loop passes.
  if (plain_name && Trim(line.text.substr(colon + 1, line.code_end - colon - 1)).empty()) return;
  findings.push_back({statement.line, colon, Severity::Warning,
                      ": does not separate statements here: this line is the label " +
                          std::string(name) + " (its first word ends at this colon), and nothing "
                          "after the colon runs"});
}

}  // namespace

void CheckForeignForms(const Program& program, Findings& findings) {
  for (const Statement& statement : program.statements) {
    // The whole line is one label to the engine, so the table's rows are not tried on its tokens.
    if (statement.is_label_line) {
      CheckLabelLine(program, statement, findings);
      continue;
    }
    const std::vector<Token>& tokens = program.TokensOf(statement);
    // Depths are worked out once per statement from its own tokens, so a bracket left open in the
    // THEN part does not affect the ELSE part.
    const Context context{program, statement, tokens,
                          Depths(tokens, statement.first, statement.last)};
    for (size_t i = statement.first; i < statement.last; ++i) {
      for (const ForeignForm& form : kForeignForms) {
        if (Detects(form, context, i)) {
          findings.push_back({statement.line, tokens[i].begin, form.severity,
                              std::string(form.message)});
        }
      }
    }
  }
}

}  // namespace linerun::tool::check
