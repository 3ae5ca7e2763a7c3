// What the text evaluator and the compiled expressions share: how a
// variable and a command's result become operands, how a string result
// reaches SYSTEM_STRING0, and how a call's argument texts are written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/cell.h"
#include "core/symbol.h"
#include "expr/operators.h"

namespace linerun {
class Interpreter;
}  // namespace linerun

namespace linerun::expr {

// A variable's value as an operand, by its type. False when memory runs out.
bool ReadVariable(const Symbol& symbol, Operand& out);
// The text of a STRING variable, as ReadVariable reads it: up to its
// terminator within its capacity.
std::string_view VariableText(const Symbol& symbol);
// The number a variable of any type but STRING reads as (0 without
// storage). Types without a number of their own (handles, pointers,
// labels) read their 32-bit cell unsigned.
inline double NumberOf(const Symbol& symbol) {
  const unsigned char* data = symbol.data;
  if (data == nullptr) return 0;
  // The commonest type first, without the jump through the table below.
  if (symbol.type == INT) return GetValue<int32_t>(data);
  switch (symbol.type) {
    case DOUBLE: return GetValue<double>(data);
    case CHAR: return GetValue<int8_t>(data);
    case FLOAT: return GetValue<float>(data);
    case WORD: return GetValue<uint16_t>(data);
    case INT64:
    case UINT64: return static_cast<double>(GetValue<int64_t>(data));
    default: return GetValue<uint32_t>(data);
  }
}
// A command's result, by the result type its block names, as an operand
// (no value for a type without one). False when memory runs out.
bool ReadCommandResult(const Interpreter& interpreter, int32_t resultType, Operand& out);
// Copies a string result into SYSTEM_STRING0, cut to what it holds; false
// when it has no storage.
bool CopyToScratchString(Interpreter& interpreter, const char* text, size_t length);
// The value of a whole expression from its last group's results (not a
// single name): the last number, and with the string flag on, the text it
// built copied into SYSTEM_STRING0. False when that has no storage.
bool FinalValueOf(Interpreter& interpreter, const GroupResults& results, double& value);

// A block borrowed for a call made inside an expression, given back on
// every path out of the call (with no hints left in it).
class BlockLease {
 public:
  explicit BlockLease(Interpreter& interpreter);
  ~BlockLease();
  BlockLease(const BlockLease&) = delete;
  BlockLease& operator=(const BlockLease&) = delete;
  ArgBlock* block() const { return block_; }

 private:
  Interpreter& interpreter_;
  ArgBlock* block_;
};

// The longest text a call's argument slot holds: its quotes take two of
// the slot's characters.
inline constexpr size_t kMaxStringArgument = kMaxArgLength - 2;

// The argument texts of a call made inside an expression. Each is false
// when the text does not fit its slot: such an argument is refused, not cut.
bool FormatNumberArgument(double value, char* slot);
bool FormatStringArgument(const char* text, char* slot);
bool CopyNameArgument(const char* text, char* slot);

}  // namespace linerun::expr
