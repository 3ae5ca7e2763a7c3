// What the text evaluator and the compiled expressions share: how a
// variable and a command's result become operands, how a string result
// reaches SYSTEM_STRING0, and how a call's argument texts are written.
#pragma once
#include <cstddef>
#include <cstdint>

#include "expr/operators.h"

namespace linerun {
class Interpreter;
struct Symbol;
}  // namespace linerun

namespace linerun::expr {

// A variable's value as an operand, by its type. False when memory runs out.
bool ReadVariable(const Symbol& symbol, Operand& out);
// The number a variable of any type but STRING reads as (0 without storage).
double NumberOf(const Symbol& symbol);
// A command's result, by the result type its block names, as an operand
// (no value for a type without one). False when memory runs out.
bool ReadCommandResult(const Interpreter& interpreter, int32_t resultType, Operand& out);
// Copies a string result into SYSTEM_STRING0, cut to what it holds; false
// when it has no storage.
bool CopyToScratchString(Interpreter& interpreter, const char* text, size_t length);

// The argument texts of a call made inside an expression. Each is false
// when the text does not fit its slot: such an argument is refused, not cut.
bool FormatNumberArgument(double value, char* slot);
bool FormatStringArgument(const char* text, char* slot);
bool CopyNameArgument(const char* text, char* slot);

}  // namespace linerun::expr
