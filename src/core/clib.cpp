/*
 * Converts text to numbers by parsing in 64 bits and then narrowing to 32, or by hand for 64-bit
 * decimals.
 */
#include "core/clib.h"

#include <cerrno>
#include <cstdlib>

namespace linerun {

int32_t Strtol32(const char* text, char** end, int base) {
  const long long value = std::strtoll(text, end, base);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

uint32_t Strtoul32(const char* text, char** end, int base) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negative = *p == '-';
  errno = 0;
  // The sign is kept from strtoull, which would turn -1 into a 64-bit value that looks out of
  // range; here -1 gives magnitude 1 and then 0xFFFFFFFF.
  const unsigned long long magnitude = std::strtoull(negative || *p == '+' ? p + 1 : p, end, base);
  // No digits were found, so end goes back to the start of the text, blanks included.
  if (end != nullptr && *end == (negative || *p == '+' ? p + 1 : p)) {
    *end = const_cast<char*>(text);
    return 0;
  }
  if (errno == ERANGE || magnitude > UINT32_MAX) return UINT32_MAX;
  const auto value = static_cast<uint32_t>(magnitude);
  return negative ? static_cast<uint32_t>(0u - value) : value;
}

int64_t Atoi64(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  uint64_t value = 0;
  // Unsigned arithmetic makes overflow wrap instead of being undefined.
  for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + static_cast<uint64_t>(*p - '0');
  return static_cast<int64_t>(negative ? 0 - value : value);
}

}  // namespace linerun
