#pragma once
#include <cstdint>

namespace linerun {

// Numeric conversions with the semantics of a C library whose `long` is 32
// bits wide, so that programs read the same numbers on every host.

// strtol in the given base with 32-bit long: clamps at the 32-bit limits.
int32_t Strtol32(const char* text, char** end, int base);
// strtoul with 32-bit unsigned long: a negated value wraps modulo 2^32,
// an out-of-range value gives 0xFFFFFFFF.
uint32_t Strtoul32(const char* text, char** end, int base);
// Decimal 64-bit conversion: optional blanks and sign, then digits; stops at
// the first other character; wraps silently on overflow.
int64_t Atoi64(const char* text);

}  // namespace linerun
