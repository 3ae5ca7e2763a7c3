// Labels: every jump and call needs its label; a name is a label or a
// variable, never both; a label defined twice keeps its first line.
#include <memory>
#include <optional>
#include <string>

#include "core/interpreter.h"
#include "linerun/check_model.h"
#include "linerun/keywords.h"

namespace linerun::tool::check {
namespace {

// The engine's own symbol table answers whether a name is built in, so the
// check cannot drift from what the engine creates before a program runs.
bool IsBuiltInName(std::string_view name) {
  static const std::unique_ptr<Interpreter> engine = [] {
    auto built = std::make_unique<Interpreter>();
    built->Initialise();
    return built;
  }();
  std::string copy(name);
  engine->errorCode = 0;
  const bool found = engine->FindSymbol(copy.data(), nullptr, false) != nullptr;
  engine->errorCode = 0;
  return found;
}

std::string LineNumber(const Program& program, size_t line) {
  return std::to_string(program.lines[line].number);
}

void CheckDefinitions(const Program& program, Findings& findings) {
  for (size_t i = 0; i < program.labels.size(); ++i) {
    const LabelDefinition& label = program.labels[i];
    const LabelDefinition* first = program.FindLabel(label.name);
    if (first != &label) {
      findings.push_back({label.line, label.column, Severity::Warning,
                          "label " + label.name + " is already defined on line " +
                              LineNumber(program, first->line) + ", where jumps and calls go"});
      continue;
    }
    if (const Variable* variable = program.FindVariable(label.name)) {
      findings.push_back({label.line, label.column, Severity::Error,
                          "label " + label.name + " is also a variable (line " +
                              LineNumber(program, variable->line) + "): rename one of them"});
    } else if (IsBuiltInName(label.name)) {
      findings.push_back({label.line, label.column, Severity::Error,
                          "label " + label.name +
                              " is the name of a built-in variable: the program stops before "
                              "its first line"});
    }
  }
}

// What a jump or a call names: its first argument up to a blank, comma or
// "(". A "$" before it takes the name from a variable at run time.
struct Target {
  std::string_view name;
  size_t column;
};

std::optional<Target> TargetOf(const Program& program, const Statement& statement) {
  if (statement.rest >= statement.last) return std::nullopt;
  const Token& first = program.TokensOf(statement)[statement.rest];
  // A number is no label either ("GOTO 100" from a dialect with line numbers).
  if (first.kind != TokenKind::Word && first.kind != TokenKind::Number) return std::nullopt;
  return Target{first.text, first.begin};
}

struct JumpRule {
  Opcode opcode;
  std::string_view missing;  // the message's start when no label has the name
};

constexpr JumpRule kJumpRules[] = {
    {OP_GOTO, "GOTO to a label that does not exist: "},
    {OP_JUMP, "JUMP to a label that does not exist: "},
    {OP_CALL_SUB, "call of a SUB that does not exist: "},
};

void CheckTargets(const Program& program, Findings& findings) {
  for (const Statement& statement : program.statements) {
    if (!statement.opcode) continue;
    for (const JumpRule& rule : kJumpRules) {
      if (*statement.opcode != rule.opcode) continue;
      const std::optional<Target> target = TargetOf(program, statement);
      if (!target || program.IsCallable(target->name)) continue;
      findings.push_back({statement.line, target->column, Severity::Error,
                          std::string(rule.missing) + std::string(target->name)});
    }
  }
}

// A line without a keyword and without "=" calls the SUB its first word names.
void CheckImplicitCalls(const Program& program, Findings& findings) {
  for (const Statement& statement : program.statements) {
    if (statement.opcode || statement.is_label_line || statement.first >= statement.last) continue;
    const Token& first = program.TokensOf(statement)[statement.first];
    if (first.kind != TokenKind::Word) continue;
    if (program.TextOf(statement).find('=') != std::string_view::npos) continue;
    if (program.IsCallable(first.text)) continue;
    findings.push_back({statement.line, first.begin, Severity::Error,
                        std::string(first.text) +
                            " is not a command, and no SUB or label has that name"});
  }
}

}  // namespace

void CheckLabels(const Program& program, Findings& findings) {
  CheckDefinitions(program, findings);
  CheckTargets(program, findings);
  CheckImplicitCalls(program, findings);
}

}  // namespace linerun::tool::check
