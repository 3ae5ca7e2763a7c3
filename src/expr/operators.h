// Combining the operands of one parenthesised group into its results.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/str_buf.h"

namespace linerun::expr {

inline constexpr int kMaxOperands = 15;
inline constexpr int kMaxOperators = kMaxOperands - 1;
// Longest string an expression produces: what SYSTEM_STRING0 holds before
// its terminator. Longer texts are cut, never grown past it.
inline constexpr size_t kMaxTextLength = 65535;

enum class OperandKind : uint8_t { kEmpty, kNumber, kString, kName };

// An operand of a group, and equally one of its results.
struct Operand {
  OperandKind kind = OperandKind::kEmpty;
  bool negated = false;
  double value = 0;
  StrBuf text;

  // Keeps the text's block so that a warm evaluator allocates nothing.
  void Clear();
};

// Operator bytes are the operator characters themselves, except for the
// two-character operators, which get these codes.
enum OperatorCode : uint8_t {
  kOpEnd = 0,
  kOpNotEqualPair = 9,   // <>
  kOpLessEqual = 14,     // <=
  kOpGreaterEqual = 15,  // >=
  kOpExclusiveOr = 16,   // ||
};

// The operator spelled at text: stores its code and returns how many
// characters it takes, or 0 when no operator is spelled there.
int ReadOperator(const char* text, uint8_t& code);

// One group as read: operator i stands between operand i and operand i + 1.
struct Group {
  // One spare operand: the right side of a trailing operator, read as empty.
  Operand operands[kMaxOperands + 1];
  // One spare byte for the end mark.
  uint8_t operators[kMaxOperators + 1] = {};
  int operandCount = 0;
  int operatorCount = 0;
};

struct GroupResults {
  Operand items[kMaxOperands];
  int count = 0;
};

// The precedence level of a numeric operator, 1 (`&`, `|`) to 5 (`^`); 0
// for the comma, the end mark and anything no level handles.
int NumericLevel(uint8_t code);

// Splits the group at commas and computes each part. Returns 0, or the
// error code that ends the evaluation.
uint8_t Combine(Group& group, GroupResults& results);

// Text helpers that keep every string within kMaxTextLength. They return
// false only when memory runs out.
bool AssignText(StrBuf& to, const char* text, size_t length);
bool AppendText(StrBuf& to, const char* text);

}  // namespace linerun::expr
