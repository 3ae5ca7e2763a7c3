// STR$: the default text of a number.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/numbers.h"
#include "symbols/arg_value.h"

namespace linerun {

// The number is judged in single precision: a whole value shows as an
// integer, any other with DECIMAL_PREC decimals, each after one blank.
// Not-a-number shows as " nan" whatever its sign bit, so that it reads the
// same however it arose; infinities show as " inf" and " -inf".
ArgBlock* commands::NumberToText(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_NUMBER)) return nullptr;
  const double single = value.floatValue;
  char* out = reinterpret_cast<char*>(in.sysString->base);
  const size_t size = in.sysString->count;
  const int decimals = in.ShownDecimals(in.decimalPrec);
  int written;
  if (std::isnan(single)) {
    written = std::snprintf(out, size, " nan");
  } else if (static_cast<double>(TruncateToInt32(single)) == single) {
    written = std::snprintf(out, size, " %d", value.intValue);
  } else {
    written = std::snprintf(out, size, " %.*f", decimals, single);
  }
  if (written < 0) out[0] = '\0';
  block->resultType = STRING;
  return block;
}

}  // namespace linerun
