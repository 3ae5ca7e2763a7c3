// Printing values and reading lines.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/clib.h"
#include "core/decoder.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "commands/console/printed_values.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The most one command prints before its line end; the rest is cut.
constexpr size_t kPrintLimit = kScratchTextSize - 2;
// The input buffer: a line keeps at most 254 characters.
constexpr size_t kInputLineSize = 255;

// Appends text to the output, cutting it at the print limit.
void AppendText(std::string& out, const char* text, size_t length) {
  if (out.size() >= kPrintLimit) return;
  out.append(text, std::min(length, kPrintLimit - out.size()));
}

// Appends formatted text to the output, cutting it at the print limit.
void AppendFormatted(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

void AppendFormatted(std::string& out, const char* format, ...) {
  char small[128];
  va_list args;
  va_start(args, format);
  const int written = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (written <= 0) return;
  if (static_cast<size_t>(written) < sizeof small) {
    AppendText(out, small, static_cast<size_t>(written));
    return;
  }
  // Rare: a wide number with many decimals.
  std::string wide(static_cast<size_t>(written) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(wide.data(), wide.size(), format, args);
  va_end(args);
  AppendText(out, wide.data(), static_cast<size_t>(written));
}

// A whole number in decimal, as "%d", "%u", "%lld" and "%llu" print it,
// then `after` if it is not '\0': without the format's parsing, which
// costs several times the conversion.
template <typename Whole>
void AppendWhole(std::string& out, Whole number, char after) {
  char digits[24];
  char* end = std::to_chars(digits, digits + sizeof digits - 1, number).ptr;
  if (after != '\0') *end++ = after;
  AppendText(out, digits, static_cast<size_t>(end - digits));
}

bool IsWhole(double value) {
  double whole;
  return std::modf(value, &whole) == 0.0;
}

// One value as PRINT shows it.
void AppendPrintedValue(const ArgValue& value, int32_t decimals, std::string& out) {
  switch (value.type) {
    case STRING:
      if (value.text != nullptr) AppendText(out, value.text, std::strlen(value.text));
      break;
    case CHAR: AppendFormatted(out, "%c", value.charValue); break;
    case INT: AppendWhole(out, value.intValue, ' '); break;
    case WORD: AppendWhole(out, value.intValue, '\0'); break;
    case UINT: AppendWhole(out, static_cast<uint32_t>(value.intValue), ' '); break;
    case INT64: AppendWhole(out, static_cast<long long>(value.int64Value), ' '); break;
    case UINT64: AppendWhole(out, static_cast<unsigned long long>(value.int64Value), ' '); break;
    case FLOAT:
    case DOUBLE:
      if (std::isnan(value.doubleValue)) {
        // Whatever its sign bit, a value that is not a number prints alike.
        AppendFormatted(out, " nan");
      } else if (!IsWhole(value.doubleValue)) {
        AppendFormatted(out, " %.*f", decimals, value.doubleValue);
      } else if (std::fabs(value.doubleValue) < 9223372036854775808.0) {
        AppendWhole(out, static_cast<long long>(value.int64Value), ' ');
      } else {
        // Whole numbers beyond the 64-bit range (and infinities) print whole.
        AppendFormatted(out, "%.0f ", value.doubleValue);
      }
      break;
    case MEMORY: case WINDOW: case DIALOG: case BFILE: case USER_0: case POINTER:
      AppendFormatted(out, "%08X ", value.raw);
      break;
    case ARRAY_0:
    case FILE_T:
      AppendFormatted(out, "%%");
      break;
    default:
      break;
  }
}

}  // namespace

bool FormatPrintedValues(Interpreter& in, ArgBlock* block, int first, int last, std::string& out) {
  ArgValue value;
  for (int i = first; i < last; ++i) {
    if (block->args[i][0] == '\0') continue;
    if (!in.GetArgValue(value, block, i, WANT_ANY)) return false;
    AppendPrintedValue(value, Interpreter::ShownDecimals(in.decimalPrec), out);
  }
  return true;
}

ArgBlock* commands::Print(Interpreter& in, ArgBlock* block) {
  // PRINT ends its line unless its last argument is empty (a trailing comma).
  // The line is built here, not in shared storage: a value may be a call
  // that prints a line of its own meanwhile.
  std::string out;
  if (!FormatPrintedValues(in, block, 0, block->argCount, out)) return nullptr;
  const bool lastEmpty = block->argCount > 0 && block->args[block->argCount - 1][0] == '\0';
  if (block->argCount == 0 || !lastEmpty) out += '\n';
  if (!out.empty()) platform::Write(platform::StandardOutput(), out.data(), out.size());
  return block;
}

ArgBlock* commands::InputLine(Interpreter& in, ArgBlock* block) {
  int targetIndex = 0;
  if (*SkipBlanks(block->args[0]) == '"') {
    if (block->argCount < 2) {
      in.errorCode = kErrArgumentCount;
      return nullptr;
    }
    // The prompt stays on the line the answer is typed on.
    std::string prompt;
    if (!FormatPrintedValues(in, block, 0, 1, prompt)) return nullptr;
    if (!prompt.empty()) platform::Write(platform::StandardOutput(), prompt.data(), prompt.size());
    targetIndex = 1;
  }
  Symbol* target = in.FindArg(block, targetIndex, false);
  if (target == nullptr) return nullptr;
  platform::FlushStandardOutput();
  char line[kInputLineSize];
  if (!platform::ReadLine(platform::StandardInput(), line, sizeof line)) {
    in.errorCode = kErrEndOfInput;
    return nullptr;
  }
  return in.StoreInputLine(target, line) ? block : nullptr;
}

bool Interpreter::StoreInputLine(Symbol* target, const char* line) {
  unsigned char* data = target->data;
  auto store = [data](auto number) { std::memcpy(data, &number, sizeof number); };
  if (data == nullptr) {
    errorCode = kErrWrongType;
    return false;
  }
  switch (target->type) {
    case STRING:
      CopyText(reinterpret_cast<char*>(data), line, target->capacity - 1);
      break;
    case CHAR: store(static_cast<uint8_t>(line[0])); break;
    case INT:
    case UINT: store(Strtol32(line, nullptr, 0)); break;
    case WORD: store(static_cast<uint16_t>(Strtol32(line, nullptr, 0))); break;
    case FLOAT: store(static_cast<float>(std::atof(line))); break;
    case DOUBLE: store(std::atof(line)); break;
    case INT64:
    case UINT64: store(Atoi64(line)); break;
    default:
      errorCode = kErrWrongType;
      return false;
  }
  return true;
}

}  // namespace linerun
