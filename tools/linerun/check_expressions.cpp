// Lines whose expressions or form make the engine read them otherwise than
// they look.
#include <optional>
#include <string>

#include "linerun/check_model.h"
#include "linerun/keywords.h"

namespace linerun::tool::check {
namespace {

// Token indices, first included and last excluded, so first == last is an empty expression.
struct Span {
  size_t first;
  size_t last;
};

// Symbols are one character each, so <> and <= count here through either of their tokens.
bool IsComparison(const Token& token) {
  return token.Is('=') || token.Is('<') || token.Is('>') || token.Is('~');
}

// Decides from the text alone: a literal, a name ending in $, or a name whose latest declaration
// before this statement has a string type. The statement argument is an index into
// program.statements, because VariableBefore compares positions.
bool IsStringOperand(const Program& program, const Token& token, size_t statement) {
  if (token.kind == TokenKind::String) return true;
  if (token.kind != TokenKind::Word) return false;
  if (token.text.back() == '$') return true;
  const Variable* variable = program.VariableBefore(token.text, statement);
  return variable != nullptr && (variable->type == "STRING" || variable->type == "ISTRING");
}

// The condition or value a statement evaluates: IF, WHILE and LOOP UNTIL
// conditions, and the value of an assignment.
std::optional<Span> ExpressionOf(const Program& program, const Statement& statement) {
  const std::vector<Token>& tokens = program.TokensOf(statement);
  if (statement.opcode == OP_IF || statement.opcode == OP_BEGIN_WHILE_LOOP ||
      statement.opcode == OP_END_REPEAT_LOOP) {
    size_t last = statement.last;
    // The block form of IF still has THEN as its last token, as AddStatements cuts last at THEN
    // only for the single-line form. The test against rest keeps this from stepping back onto the
    // keyword.
    if (last > statement.rest && tokens[last - 1].IsWord("THEN")) --last;
    return Span{statement.rest, last};
  }
  if (statement.is_label_line) return std::nullopt;
  if (!statement.opcode || statement.opcode == OP_ASSIGN) {
    // The first = assigns and later ones compare, so the value starts right after it. A line
    // without = yields no span.
    for (size_t i = statement.rest; i < statement.last; ++i) {
      if (tokens[i].Is('=')) return Span{i + 1, statement.last};
    }
  }
  return std::nullopt;
}

// Text operators have no precedence: in a$ = "x" & b$ = "y" the & works on
// the text, not on the two comparisons.
void CheckStringComparisons(const Program& program, size_t index, Findings& findings) {
  const Statement& statement = program.statements[index];
  const std::optional<Span> span = ExpressionOf(program, statement);
  if (!span) return;
  const std::vector<Token>& tokens = program.TokensOf(statement);
  int depth = 0;
  const Token* joint = nullptr;
  bool string_comparison = false;
  bool segment_compares = false;
  bool segment_has_string = false;
  // A segment is what stands between two text operators outside parentheses. It counts only if it
  // holds both a comparison and a text: in a = 1 & b$ the first half has no text and the second no
  // comparison, so nothing is reported.
  auto end_segment = [&] {
    string_comparison = string_comparison || (segment_compares && segment_has_string);
    segment_compares = segment_has_string = false;
  };
  for (size_t i = span->first; i < span->last; ++i) {
    const Token& token = tokens[i];
    if (token.Is('(') || token.Is('[')) ++depth;
    if ((token.Is(')') || token.Is(']')) && depth > 0) --depth;
    // Whatever stands in parentheses or brackets is skipped, so (a$ = "x") & (b$ = "y") leaves
    // both segments empty and passes.
    if (depth > 0) continue;
    // The two | of || arrive as separate tokens. Both are stepped over, so || neither ends a
    // segment nor becomes the joint.
    if (token.Is('|') && i + 1 < span->last && tokens[i + 1].Is('|')) {
      ++i;
      continue;
    }
    if (token.Is('&') || token.Is('|')) {
      if (joint == nullptr) joint = &token;
      end_segment();
      continue;
    }
    if (IsComparison(token)) segment_compares = true;
    if (IsStringOperand(program, token, index)) segment_has_string = true;
  }
  // No operator follows the last segment, so it is closed here; otherwise the comparison in a & b$
  // = "y" would be missed.
  end_segment();
  if (joint == nullptr || !string_comparison) return;
  findings.push_back({statement.line, joint->begin, Severity::Warning,
                      std::string(joint->text) +
                          " joins a comparison of texts, and text operators have no "
                          "precedence: put each comparison in parentheses, (a$ = \"x\") " +
                          std::string(joint->text) + " (b$ = \"y\")"});
}

// A line that starts with a SUB's name is a call only without "=" anywhere
// in it, literals included.
void CheckCallWithEquals(const Program& program, const Statement& statement, Findings& findings) {
  if (statement.opcode || statement.is_label_line || statement.first >= statement.last) return;
  const std::vector<Token>& tokens = program.TokensOf(statement);
  const Token& first = tokens[statement.first];
  if (first.kind != TokenKind::Word || !program.IsCallable(first.text)) return;
  // "name = ...", "name[i] = ..." and "name.m = ..." are meant as assignments.
  const Token* second = statement.first + 1 < statement.last ? &tokens[statement.first + 1] : nullptr;
  if (second != nullptr && (second->Is('=') || second->Is('[') || second->Is('.'))) return;
  // Searches the raw text instead of the tokens because an = inside a literal counts too. The
  // offset found is relative to the statement, so statement.begin is added to get the column.
  const std::string_view text = program.TextOf(statement);
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return;
  findings.push_back({statement.line, statement.begin + equals, Severity::Warning,
                      "this = makes the call of " + std::string(first.text) +
                          " an assignment: write CALL " + std::string(first.text) + ", ..."});
}

// A plain assignment reads "#p..." as text; LET reads it as the variable p
// points at.
void CheckPointerValue(const Program& program, const Statement& statement, Findings& findings) {
  if (statement.opcode || statement.is_label_line) return;
  const std::vector<Token>& tokens = program.TokensOf(statement);
  for (size_t i = statement.first; i + 1 < statement.last; ++i) {
    if (!tokens[i].Is('=')) continue;
    if (tokens[i + 1].Is('#')) {
      const std::string_view text = program.TextOf(statement);
      // Token offsets count from the line start but text starts at the statement, hence the
      // subtractions. In IF x THEN a = #p the statement begins at 10, = is at 12 and # at 14, so
      // the cuts at 2 and 4 give LET a = #p.
      findings.push_back({statement.line, tokens[i + 1].begin, Severity::Error,
                          "a value reached through a pointer needs LET here: write LET " +
                              std::string(Trim(text.substr(0, tokens[i].begin - statement.begin))) +
                              " = " + std::string(Trim(text.substr(tokens[i + 1].begin -
                                                                    statement.begin)))});
    }
    // Only the first = assigns, so the search ends there whatever follows it.
    return;
  }
}

}  // namespace

void CheckExpressions(const Program& program, Findings& findings) {
  // Goes by index because the string check needs the statement's position to tell which
  // declarations come before it.
  for (size_t i = 0; i < program.statements.size(); ++i) {
    CheckStringComparisons(program, i, findings);
    CheckCallWithEquals(program, program.statements[i], findings);
    CheckPointerValue(program, program.statements[i], findings);
  }
}

}  // namespace linerun::tool::check
