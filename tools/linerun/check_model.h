#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/opcodes.h"
#include "linerun/check.h"
#include "linerun/source_chars.h"

// What the checks see of a source text: its lines, cut into tokens the way
// the tokeniser reads them, the statements they hold (also those after THEN
// and ELSE of a single-line IF), the labels and the variables the program
// creates. Built once; every family of checks reads it.
namespace linerun::tool::check {

enum class TokenKind { Word, Number, String, Constant, Symbol };

struct Token {
  TokenKind kind;
  size_t begin;  // byte offsets within the line
  size_t end;
  std::string_view text;
  bool Is(char symbol) const { return kind == TokenKind::Symbol && text[0] == symbol; }
  bool IsWord(std::string_view word) const;
};

struct SourceLine {
  int number = 0;  // 1-based
  std::string_view text;
  size_t code_begin = 0;  // first non-blank byte
  size_t code_end = 0;    // end of the code: a comment at the line end and the blanks before it excluded
  bool has_code = false;  // false for blank lines and comment lines
  std::vector<Token> tokens;
};

struct Statement {
  size_t line = 0;  // index into Program::lines
  size_t begin = 0;
  size_t end = 0;
  std::optional<Opcode> opcode;  // of the keyword that opens it, if any
  size_t first = 0;              // index of its first token in the line's tokens
  size_t rest = 0;               // index of the first token after its keyword
  size_t last = 0;               // one past its last token
  bool after_then_or_else = false;
  bool in_type_body = false;
  bool is_label_line = false;  // "name:" line: the engine never runs it
  size_t label_colon = 0;      // where its name ends, at the colon
  // "type = 5": a keyword where a variable was meant. Such a line opens no
  // block, whatever its keyword.
  bool assigns_keyword = false;
  // "loop:": a keyword where a label was meant; it opens or closes nothing either.
  bool keyword_label = false;
};

enum class LabelForm { Colon, Label, Sub };

struct LabelDefinition {
  std::string name;
  size_t line = 0;
  size_t column = 0;
  LabelForm form = LabelForm::Colon;
};

// A variable coming into being: declared, created by its first assignment,
// by a counted loop, or a SUB's parameter.
struct Variable {
  std::string name;
  std::string type;  // upper case: INT, FLOAT, STRING, a user type, ...
  size_t statement = 0;
  size_t line = 0;
  size_t column = 0;
  bool automatic = false;  // its type chosen by the first assignment
};

struct Program {
  std::vector<SourceLine> lines;
  std::vector<Statement> statements;  // in text order
  std::vector<LabelDefinition> labels;
  std::vector<std::string> library_functions;
  std::vector<Variable> variables;  // in the order they come into being

  const std::vector<Token>& TokensOf(const Statement& statement) const {
    return lines[statement.line].tokens;
  }
  std::string_view TextOf(const Statement& statement) const;
  std::string_view RestOf(const Statement& statement) const;
  const LabelDefinition* FindLabel(std::string_view name) const;
  bool IsCallable(std::string_view name) const;
  // The variable `name` as it stands before statement `statement` runs, if
  // an earlier statement made it.
  const Variable* VariableBefore(std::string_view name, size_t statement) const;
  const Variable* FindVariable(std::string_view name) const;

  void AddLabel(LabelDefinition label);
  void AddVariable(Variable variable);

 private:
  // Upper-case name to the first label of that name, and to every variable
  // of that name in order: programs of many thousand lines stay fast.
  std::unordered_map<std::string, size_t> first_label_;
  std::unordered_map<std::string, std::vector<size_t>> variables_by_name_;
};

Program BuildProgram(std::string_view source);

struct Finding {
  size_t line = 0;    // index into Program::lines
  size_t column = 0;  // byte offset within the line
  Severity severity = Severity::Warning;
  std::string message;
};

using Findings = std::vector<Finding>;

// The families of checks, one file each.
void CheckBlocks(const Program& program, Findings& findings);
void CheckLabels(const Program& program, Findings& findings);
void CheckForeignForms(const Program& program, Findings& findings);
void CheckNames(const Program& program, Findings& findings);
void CheckExpressions(const Program& program, Findings& findings);

// Fills Program::variables (check_variables.cpp).
void CollectVariables(Program& program);

// Shared helpers.
std::string UpperCase(std::string_view text);
std::string_view Trim(std::string_view text);
// The value's kind as the engine's assignment classifies it, reduced to the
// type a new variable gets from it ("" when the value makes none).
std::string AutomaticType(std::string_view target, std::string_view value);
// Operator characters that make the engine evaluate an index or a value.
constexpr std::string_view kOperatorCharacters = "*+-<>|&=~^/(@%";

}  // namespace linerun::tool::check
