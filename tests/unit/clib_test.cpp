#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/clib.h"

namespace linerun {
namespace {

// What Strtol32 gives by definition: strtoll's value cut to 32 bits, and
// its end.
int32_t ClampedStrtoll(const char* text, char** end, int base) {
  const long long value = std::strtoll(text, end, base);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

// Short decimal texts are read without strtoll: every one must give the
// same value and end as strtoll, in base 10 and in base 0 (where a leading
// 0 means octal or hexadecimal).
TEST(Strtol32, ReadsAsStrtollDoes) {
  const char* const texts[] = {
      "0",          "7",           "-7",         "+7",          "42 rest",     "123456789",   "-123456789",
      "999999999x", "1234567890",  "2147483647", "2147483648",  "-2147483648", "-2147483649", "99999999999",
      "010",        "0x1F",        "-010",       "08",          "0",           "-0",          "+0",
      " 12",        "\t-3",        "-",          "+",           "",            "x1",          "- 1",
      "12e3",       "1.5",         "00012",      "000000000012", "9,8",        "-9)",         "5\n"};
  for (const int base : {10, 0}) {
    for (const char* text : texts) {
      char* expectedEnd = nullptr;
      char* end = nullptr;
      const int32_t expected = ClampedStrtoll(text, &expectedEnd, base);
      EXPECT_EQ(Strtol32(text, &end, base), expected) << "\"" << text << "\" in base " << base;
      EXPECT_EQ(end - text, expectedEnd - text) << "end of \"" << text << "\" in base " << base;
      EXPECT_EQ(Strtol32(text, nullptr, base), expected) << "\"" << text << "\" without an end";
    }
  }
}

}  // namespace
}  // namespace linerun
