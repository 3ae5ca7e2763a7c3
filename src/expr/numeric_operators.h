// The numeric operators themselves, inline: every evaluation applies them.
#pragma once
#include <cmath>
#include <cstdint>

#include "core/error_codes.h"
#include "core/numbers.h"
#include "expr/operators.h"

namespace linerun::expr {

// Numbers compare as doubles, texts by the sign of strcmp against 0.
template <typename T>
inline bool Holds(uint8_t code, T left, T right) {
  switch (code) {
    case '=': return left == right;
    case kOpNotEqualPair:
    case '~': return left != right;
    case '<': return left < right;
    case '>': return left > right;
    case kOpLessEqual: return left <= right;
    case kOpGreaterEqual: return left >= right;
    default: return false;
  }
}

inline double Divide(double left, double right, uint8_t& error) {
  if (right == 0.0) {
    error = kErrDivisionByZero;
    return left;
  }
  return left / right;
}

inline double Remainder(double left, double right, uint8_t& error) {
  const int64_t dividend = TruncateToInt64(left);
  const int64_t divisor = TruncateToInt64(right);
  if (divisor == 0) {
    error = kErrDivisionByZero;
    return left;
  }
  // INT64_MIN % -1 overflows; every remainder by -1 is 0 anyway.
  if (divisor == -1) return 0.0;
  // The same remainder, by the cheaper 32-bit division where both fit.
  if (dividend == static_cast<int32_t>(dividend) && divisor == static_cast<int32_t>(divisor)) {
    return static_cast<double>(static_cast<int32_t>(dividend) % static_cast<int32_t>(divisor));
  }
  return static_cast<double>(dividend % divisor);
}

inline double ExclusiveOr(double left, double right) {
  const auto low = static_cast<uint32_t>(TruncateToInt64(left)) ^ static_cast<uint32_t>(TruncateToInt64(right));
  return static_cast<double>(static_cast<int32_t>(low));
}

// One numeric operator applied to two doubles. Division and remainder by
// zero set `error` (8) and give the left side.
inline double ApplyNumericOperator(uint8_t code, double left, double right, uint8_t& error) {
  switch (code) {
    case '=':
    case kOpNotEqualPair:
    case '~':
    case '<':
    case '>':
    case kOpLessEqual:
    case kOpGreaterEqual: return Holds(code, left, right) ? 1.0 : 0.0;
    case '&': return static_cast<double>(TruncateToInt64(left) & TruncateToInt64(right));
    case '|': return static_cast<double>(TruncateToInt64(left) | TruncateToInt64(right));
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return Divide(left, right, error);
    case '%': return Remainder(left, right, error);
    case kOpExclusiveOr: return ExclusiveOr(left, right);
    case '^': return std::pow(left, right);
    default: return left;
  }
}

}  // namespace linerun::expr
