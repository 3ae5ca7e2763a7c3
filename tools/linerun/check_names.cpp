// Names: keywords are reserved, and indexes and counters need the types
// the engine asks for, whatever the first assignment made of a variable.
#include <algorithm>
#include <string>

#include "linerun/check_model.h"
#include "linerun/keywords.h"

namespace linerun::tool::check {
namespace {

constexpr size_t kMaxIndexTokens = 256;

std::string LineNumber(const Program& program, size_t line) {
  return std::to_string(program.lines[line].number);
}

// "type = 5": the tokeniser makes the keyword a command, so the line runs
// TYPE (or LEN, ...) instead of assigning.
void CheckKeywordAssignments(const Program& program, Findings& findings) {
  for (const Statement& statement : program.statements) {
    if (!statement.assigns_keyword) continue;
    const Token& keyword = program.TokensOf(statement)[statement.first];
    findings.push_back({statement.line, keyword.begin, Severity::Error,
                        UpperCase(keyword.text) +
                            " is a keyword, so this line runs it instead of assigning: choose "
                            "another name"});
  }
}

// "loop:" is the keyword LOOP with the argument ":", not a label.
void CheckKeywordLabels(const Program& program, Findings& findings) {
  for (const Statement& statement : program.statements) {
    if (!statement.keyword_label) continue;
    const Token& keyword = program.TokensOf(statement)[statement.first];
    findings.push_back({statement.line, keyword.begin, Severity::Error,
                        UpperCase(keyword.text) +
                            " is a keyword, so this line runs it and is no label: choose another "
                            "name"});
  }
}

void CheckKeywordNames(const Program& program, Findings& findings) {
  for (const Variable& variable : program.variables) {
    if (!FindKeyword(variable.name)) continue;
    findings.push_back({variable.line, variable.column, Severity::Warning,
                        UpperCase(variable.name) +
                            " is a keyword: a variable cannot be named like one"});
  }
  for (const LabelDefinition& label : program.labels) {
    if (label.form == LabelForm::Colon || !FindKeyword(label.name)) continue;
    findings.push_back({label.line, label.column, Severity::Warning,
                        UpperCase(label.name) + " is a keyword: " + UpperCase(label.name) +
                            "(...) runs the keyword, not this " +
                            (label.form == LabelForm::Sub ? "SUB" : "label")});
  }
}

std::string Origin(const Program& program, const Variable& variable) {
  return variable.automatic ? " (made so by its first assignment, line " +
                                  LineNumber(program, variable.line) + ")"
                            : " (line " + LineNumber(program, variable.line) + ")";
}

void CheckIndex(const Program& program, size_t index, const Token& name, Findings& findings) {
  if (name.kind != TokenKind::Word) return;
  const Variable* variable = program.VariableBefore(name.text, index);
  if (variable == nullptr || variable->type.empty() || variable->type == "INT") return;
  findings.push_back({program.statements[index].line, name.begin, Severity::Error,
                      std::string(name.text) + " is a " + variable->type +
                          Origin(program, *variable) +
                          ", and an index that is a bare name must be an INT variable: DIM it "
                          "as INT first"});
}

// An index that is a bare name is read from an INT variable; any other type
// stops the run (an expression would be evaluated and truncated instead).
void CheckIndexes(const Program& program, size_t index, Findings& findings) {
  const Statement& statement = program.statements[index];
  if (statement.opcode == OP_DECLARE_VARIABLES || statement.in_type_body ||
      statement.is_label_line) {
    return;
  }
  const std::vector<Token>& tokens = program.TokensOf(statement);
  for (size_t i = statement.first; i + 2 < statement.last; ++i) {
    if (!tokens[i + 1].Is('[') || (tokens[i].kind != TokenKind::Word && !tokens[i].Is(']'))) {
      continue;
    }
    // Each index of the list that is a single word, between "[" or "," and "," or "]".
    // The engine reads an index list of at most a few hundred bytes, so the
    // scan stops early, which keeps nested brackets from costing n squared.
    int depth = 0;
    size_t part = i + 2;
    const size_t end = std::min(statement.last, i + 2 + kMaxIndexTokens);
    for (size_t j = i + 2; j < end; ++j) {
      const Token& token = tokens[j];
      const bool closes = token.Is(']') && depth == 0;
      if ((token.Is(',') && depth == 0) || closes) {
        if (j == part + 1) CheckIndex(program, index, tokens[part], findings);
        part = j + 1;
        if (closes) break;
        continue;
      }
      if (token.Is('(') || token.Is('[')) ++depth;
      if ((token.Is(')') || token.Is(']')) && depth > 0) --depth;
    }
  }
}

// A counted loop keeps its state in an INT or UINT counter.
void CheckCounter(const Program& program, size_t index, Findings& findings) {
  const Statement& statement = program.statements[index];
  if (statement.opcode != OP_BEGIN_COUNTED_LOOP || statement.rest >= statement.last) return;
  const Token& name = program.TokensOf(statement)[statement.rest];
  if (name.kind != TokenKind::Word) return;
  const Variable* variable = program.VariableBefore(name.text, index);
  if (variable == nullptr || variable->type.empty() || variable->type == "INT" || variable->type == "UINT") return;
  findings.push_back({statement.line, name.begin, Severity::Error,
                      std::string(name.text) + " is a " + variable->type +
                          Origin(program, *variable) +
                          ", and a FOR counter must be an INT or UINT variable"});
}

}  // namespace

void CheckNames(const Program& program, Findings& findings) {
  CheckKeywordAssignments(program, findings);
  CheckKeywordNames(program, findings);
  CheckKeywordLabels(program, findings);
  for (size_t i = 0; i < program.statements.size(); ++i) {
    CheckIndexes(program, i, findings);
    CheckCounter(program, i, findings);
  }
}

}  // namespace linerun::tool::check
