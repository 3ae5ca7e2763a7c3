#include "expr/operators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/error_codes.h"
#include "core/numbers.h"
#include "expr/numeric_operators.h"

namespace linerun::expr {
namespace {

struct OperatorPair {
  char first;
  char second;
  uint8_t code;
};

// The second character of a pair is consumed with the first. `==` and `=<`
// are no operators of their own: they read as `=`.
constexpr OperatorPair kOperatorPairs[] = {
    {'<', '=', kOpLessEqual}, {'<', '>', kOpNotEqualPair}, {'>', '=', kOpGreaterEqual},
    {'|', '|', kOpExclusiveOr}, {'=', '=', '='},          {'=', '<', '='},
};
constexpr char kSingleOperators[] = "+-*/%^&|=<>~,";

struct PrecedenceEntry {
  uint8_t code;
  int level;
};

// Lowest level first; every level is left-associative.
constexpr int kTopLevel = 5;
// Every code ReadOperator can yield, apart from the comma, needs a level here: Combine moves on by
// what a NumericChain consumes, and a code of level 0 would leave it on the same operator forever.
constexpr PrecedenceEntry kPrecedence[] = {
    {'&', 1},
    {'|', 1},
    {'=', 2},
    {kOpNotEqualPair, 2},
    {'~', 2},
    {'<', 2},
    {'>', 2},
    {kOpLessEqual, 2},
    {kOpGreaterEqual, 2},
    {'+', 3},
    {'-', 3},
    {'*', 4},
    {'/', 4},
    {'%', 4},
    {kOpExclusiveOr, 4},
    {'^', 5},
};

}  // namespace

int NumericLevel(uint8_t code) {
  // Every operator byte's level, from the precedence table.
  static constexpr std::array<uint8_t, 256> kLevels = [] {
    std::array<uint8_t, 256> levels{};
    for (const PrecedenceEntry& entry : kPrecedence) levels[entry.code] = static_cast<uint8_t>(entry.level);
    return levels;
  }();
  return kLevels[code];
}


namespace {

bool IsComparison(uint8_t code) { return NumericLevel(code) == 2; }

// A numeric chain over the operands from a start index, stopping before
// the first comma or the end mark.
class NumericChain {
 public:
  // One cursor serves both arrays, because operand i stands just left of operator i.
  NumericChain(const Group& group, int start) : group_(group), cursor_(start) {}

  double Evaluate() { return Level(1); }
  // The operator index where the chain stopped.
  int cursor() const { return cursor_; }
  uint8_t error() const { return error_; }

 private:
  double Level(int level) {
    if (level > kTopLevel) return OperandValue();
    double value = Level(level + 1);
    while (error_ == 0 && NumericLevel(group_.operators[cursor_]) == level) {
      const uint8_t code = group_.operators[cursor_++];
      const double right = Level(level + 1);
      if (error_ != 0) break;
      value = Apply(code, value, right);
    }
    return value;
  }

  double OperandValue() {
    const Operand& operand = group_.operands[cursor_];
    if (operand.kind == OperandKind::kString || operand.kind == OperandKind::kName) {
      error_ = kErrGeneral;  // a string (or unresolved name) among numbers
      return 0;
    }
    return operand.value;  // an empty operand reads as 0
  }

  double Apply(uint8_t code, double left, double right) { return ApplyNumericOperator(code, left, right, error_); }

  const Group& group_;
  int cursor_;
  uint8_t error_ = 0;
};

// String operators have no precedence: each works on the text accumulated
// so far, even after a comparison has turned the result into a number.
uint8_t ApplyStringOperator(uint8_t code, Operand& current, const Operand& right) {
  if (code == '+') return AppendText(current.text, right.text.text()) ? 0 : kErrNoMemory;
  // Any other operator between strings is accepted and leaves the accumulated text as it was.
  if (!IsComparison(code)) return 0;
  const int order = std::strcmp(current.text.text(), right.text.text());
  // The text stays in place beside the number, so a later operator still works on it: in
  // "a"="a"+"b" the comparison gives 1, then "b" is appended to the text while the result remains
  // the number 1.
  current.kind = OperandKind::kNumber;
  current.value = Holds(code, order, 0) ? 1.0 : 0.0;
  return 0;
}

// Opens a new part with a copy of its first operand, so a part without operators is already
// complete.
bool StartResult(GroupResults& results, const Operand& operand) {
  Operand& result = results.items[results.count++];
  result.kind = operand.kind;
  result.negated = operand.negated;
  result.value = operand.value;
  return result.text.Assign(operand.text);
}

}  // namespace

void Operand::Clear() {
  kind = OperandKind::kEmpty;
  negated = false;
  value = 0;
  text.Assign(nullptr);
}

int ReadOperator(const char* text, uint8_t& code) {
  // Pairs are tried before single characters; otherwise "<=" would be read as "<" with a stray "="
  // behind it.
  for (const OperatorPair& pair : kOperatorPairs) {
    if (text[0] == pair.first && text[1] == pair.second) {
      code = pair.code;
      return 2;
    }
  }
  // The end of the text is tested separately because strchr also finds the terminator of the list.
  if (text[0] == '\0' || std::strchr(kSingleOperators, text[0]) == nullptr) return 0;
  code = static_cast<uint8_t>(text[0]);
  return 1;
}

uint8_t Combine(Group& group, GroupResults& results) {
  results.count = 0;
  if (group.operandCount == 0) return 0;
  // The end mark has level 0, which stops a chain at the last operand.
  group.operators[group.operatorCount] = kOpEnd;
  // Group slots may hold an operand from earlier use, so the spare one is emptied: "5+" then
  // computes 5+0.
  if (group.operandCount == group.operatorCount) group.operands[group.operandCount].Clear();
  if (!StartResult(results, group.operands[0])) return kErrNoMemory;
  int i = 0;
  while (i < group.operatorCount) {
    const uint8_t code = group.operators[i];
    // The kinds tested below are those of the operands as read, not of the accumulated result, so
    // a string chain goes on after a comparison has made its result a number.
    const Operand& left = group.operands[i];
    const Operand& right = group.operands[i + 1];
    Operand& current = results.items[results.count - 1];
    if (code == ',') {
      if (!StartResult(results, right)) return kErrNoMemory;
      ++i;
    } else if (left.kind == OperandKind::kNumber) {
      NumericChain chain(group, i);
      const double value = chain.Evaluate();
      if (chain.error() != 0) return chain.error();
      current.kind = OperandKind::kNumber;
      current.value = value;
      // The chain stops at a comma or the end mark, having consumed at least one operator.
      i = chain.cursor();
    } else if (left.kind == OperandKind::kString && right.kind == OperandKind::kString) {
      const uint8_t error = ApplyStringOperator(code, current, right);
      if (error != 0) return error;
      ++i;
    } else {
      return kErrGeneral;  // a string combined with a number
    }
  }
  return 0;
}

bool AssignText(StrBuf& to, const char* text, size_t length) {
  length = std::min(length, kMaxTextLength);
  if (!to.Reserve(length + 1)) return false;
  std::memmove(to.data(), text, length);
  to.data()[length] = '\0';
  return true;
}

bool AppendText(StrBuf& to, const char* text) {
  const size_t have = std::strlen(to.text());
  if (have >= kMaxTextLength) return true;
  // The subtraction cannot wrap, since a full text has already returned. With 65530 characters
  // present, only 5 of 10 new ones are added, and the cut still counts as success.
  const size_t extra = std::min(std::strlen(text), kMaxTextLength - have);
  if (!to.Reserve(have + extra + 1)) return false;
  std::memmove(to.data() + have, text, extra);
  to.data()[have + extra] = '\0';
  return true;
}

}  // namespace linerun::expr
