// The one-argument numeric functions. Domain and range errors are not
// caught: NaN and infinities come out as the C library gives them.
#include <cmath>

#include "commands/math/random.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "core/numbers.h"
#include "platform/system.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

using DoubleFunction = double (*)(double);

// Every command here takes one number (the table's rule: a wrong count is
// error 1 in this family, not 56).
bool ReadSoleNumber(Interpreter& in, ArgBlock* block, ArgValue& value) {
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
double Truncated(double x) { return TruncateToInt32(x); }

}  // namespace

// The seed is the clock's seconds halved, then one value is drawn and dropped.
void RandomState::SeedFromClock() {
  generator.Seed(static_cast<uint32_t>(platform::SecondsSinceEpoch()) >> 1);
  generator.Next();
}

RandomGenerator& RandomOf(Interpreter& in) { return in.Area<RandomState>().generator; }

ArgBlock* commands::CalcSin(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::sin(x); });
}

ArgBlock* commands::CalcCos(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::cos(x); });
}

ArgBlock* commands::CalcTan(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::tan(x); });
}

ArgBlock* commands::CalcAsin(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::asin(x); });
}

ArgBlock* commands::CalcAcos(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::acos(x); });
}

ArgBlock* commands::CalcAtan(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::atan(x); });
}

ArgBlock* commands::CalcAbs(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::fabs(x); });
}

ArgBlock* commands::CalcCeil(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::ceil(x); });
}

ArgBlock* commands::CalcFloor(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::floor(x); });
}

ArgBlock* commands::CalcSqrt(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::sqrt(x); });
}

ArgBlock* commands::CalcExp(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::exp(x); });
}

ArgBlock* commands::CalcSinh(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::sinh(x); });
}

ArgBlock* commands::CalcCosh(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::cosh(x); });
}

ArgBlock* commands::CalcTanh(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::tanh(x); });
}

ArgBlock* commands::CalcLog(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::log(x); });
}

ArgBlock* commands::CalcLog10(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, [](double x) { return std::log10(x); });
}

ArgBlock* commands::CalcSign(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, Sign);
}

ArgBlock* commands::TruncateToInt(Interpreter& in, ArgBlock* block) {
  return ApplyToArgument(in, block, Truncated);
}

// x scaled by the generator's next value over 2^15: [0, x * 32767/32768].
ArgBlock* commands::MakeRandom(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!ReadSoleNumber(in, block, value)) return nullptr;
  in.ReturnDouble(block, RandomOf(in).Next() * (1.0 / 32768.0) * value.doubleValue);
  return block;
}

// The complement of the argument's 32-bit integer.
ArgBlock* commands::InvertBits(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!ReadSoleNumber(in, block, value)) return nullptr;
  in.ReturnInt(block, ~value.intValue);
  return block;
}

}  // namespace linerun
