// The one-argument numeric functions. Domain and range errors are not
// caught: NaN and infinities come out as the C library gives them.
#include <cmath>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/numbers.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

using DoubleFunction = double (*)(double);

// This family reports a wrong argument count with code 1, not 56.
bool ReadSoleNumber(Interpreter& in, ArgBlock* block, ArgValue& value) {
  if (block->argCount != 1) {
    in.errorCode = kErrGeneral;
    return false;
  }
  return in.GetArgValue(value, block, 0, WANT_NUMBER);
}

ArgBlock* ApplyToArgument(Interpreter& in, ArgBlock* block, DoubleFunction function) {
  ArgValue value;
  if (!ReadSoleNumber(in, block, value)) return nullptr;
  in.ReturnDouble(block, function(value.doubleValue));
  return block;
}

// Not-a-number compares false both ways and so has sign 0.
double Sign(double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0; }

// Toward zero, then wrapped into the signed 32-bit range.
double TruncateToInt(double x) { return TruncateToInt32(x); }

}  // namespace

ArgBlock* Interpreter::OP_CALC_SIN(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::sin(x); });
}

ArgBlock* Interpreter::OP_CALC_COS(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::cos(x); });
}

ArgBlock* Interpreter::OP_CALC_TAN(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::tan(x); });
}

ArgBlock* Interpreter::OP_CALC_ASIN(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::asin(x); });
}

ArgBlock* Interpreter::OP_CALC_ACOS(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::acos(x); });
}

ArgBlock* Interpreter::OP_CALC_ATAN(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::atan(x); });
}

ArgBlock* Interpreter::OP_CALC_ABS(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::fabs(x); });
}

ArgBlock* Interpreter::OP_CALC_CEIL(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::ceil(x); });
}

ArgBlock* Interpreter::OP_CALC_FLOOR(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::floor(x); });
}

ArgBlock* Interpreter::OP_CALC_SQRT(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::sqrt(x); });
}

ArgBlock* Interpreter::OP_CALC_EXP(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::exp(x); });
}

ArgBlock* Interpreter::OP_CALC_SINH(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::sinh(x); });
}

ArgBlock* Interpreter::OP_CALC_COSH(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::cosh(x); });
}

ArgBlock* Interpreter::OP_CALC_TANH(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::tanh(x); });
}

ArgBlock* Interpreter::OP_CALC_LOG(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::log(x); });
}

ArgBlock* Interpreter::OP_CALC_LOG10(ArgBlock* block) {
  return ApplyToArgument(*this, block, [](double x) { return std::log10(x); });
}

ArgBlock* Interpreter::OP_CALC_SIGN(ArgBlock* block) {
  return ApplyToArgument(*this, block, Sign);
}

ArgBlock* Interpreter::OP_TRUNCATE_TO_INT(ArgBlock* block) {
  return ApplyToArgument(*this, block, TruncateToInt);
}

// x scaled by the generator's next value over 2^15: [0, x * 32767/32768].
ArgBlock* Interpreter::OP_MAKE_RANDOM(ArgBlock* block) {
  ArgValue value;
  if (!ReadSoleNumber(*this, block, value)) return nullptr;
  ReturnDouble(block, random.Next() * (1.0 / 32768.0) * value.doubleValue);
  return block;
}

// The complement of the argument's 32-bit integer.
ArgBlock* Interpreter::OP_INVERT_BITS(ArgBlock* block) {
  ArgValue value;
  if (!ReadSoleNumber(*this, block, value)) return nullptr;
  ReturnInt(block, ~value.intValue);
  return block;
}

}  // namespace linerun
