#include "core/clib.h"

#include <cerrno>
#include <cstdlib>

namespace linerun {

int32_t Strtol32(const char* text, char** end, int base) {
  // The commonest text, a sign or none and at most nine decimal digits, is
  // read here: the value strtoll gives, without its locale and its checks.
  // A leading 0 in base 0 (octal, hexadecimal) and longer numbers go there.
  if (base == 10 || base == 0) {
    const char* at = text;
    const bool negative = *at == '-';
    if (negative || *at == '+') ++at;
    if ((*at >= '1' && *at <= '9') || (base == 10 && *at == '0')) {
      int32_t magnitude = 0;
      int digits = 0;
      for (; digits < 9 && *at >= '0' && *at <= '9'; ++digits, ++at) magnitude = magnitude * 10 + (*at - '0');
      if (*at < '0' || *at > '9') {
        if (end != nullptr) *end = const_cast<char*>(at);
        return negative ? -magnitude : magnitude;
      }
    }
  }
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
