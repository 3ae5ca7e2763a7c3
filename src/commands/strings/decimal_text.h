#pragma once
#include <string_view>

namespace linerun {

// The number at the start of a text, as VAL reads it: leading white space,
// an optional sign, decimal digits with an optional point, an optional
// exponent (e or E, optional sign, digits). Reading stops at the first
// character that does not fit; a text without digits gives 0.0. Hexadecimal
// forms and the words inf and nan are not numbers here, whatever the host's
// conversion accepts. `work` holds kWorkTextBytes bytes for the digits.
double ParseDecimal(std::string_view text, char* work);

}  // namespace linerun
