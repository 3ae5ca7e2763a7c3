#include "commands/strings/decimal_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "commands/strings/work_text.h"

namespace linerun {
namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsCWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t SkipDigits(std::string_view text, size_t at) {
  while (at < text.size() && IsDigitChar(text[at])) ++at;
  return at;
}

// The length of the number syntax at the start of `text` (after white
// space), 0 when there is no digit.
size_t NumberLength(std::string_view text) {
  size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const size_t integerEnd = SkipDigits(text, at);
  size_t end = integerEnd;
  bool hasDigits = integerEnd > at;
  if (end < text.size() && text[end] == '.') {
    const size_t fractionEnd = SkipDigits(text, end + 1);
    hasDigits = hasDigits || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!hasDigits) return 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponentEnd = SkipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return end;
}

}  // namespace

double ParseDecimal(std::string_view text, char* work) {
  size_t first = 0;
  while (first < text.size() && IsCWhiteSpace(text[first])) ++first;
  text.remove_prefix(first);
  // The host's conversion rounds correctly; it only ever sees the plain
  // decimal syntax found here, so its extra forms cannot apply.
  const size_t length = std::min(NumberLength(text), kWorkTextBytes - 1);
  if (length == 0) return 0.0;
  std::memcpy(work, text.data(), length);
  work[length] = '\0';
  return std::strtod(work, nullptr);
}

}  // namespace linerun
