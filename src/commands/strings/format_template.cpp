// FORMAT$: a template whose runs of '#' are number fields and whose '&'
// marks are text fields, filled from the following arguments.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "commands/strings/text_args.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The number field being collected. Its counts and flags gather wherever
// their characters stand, also among literal text, until it is written.
struct NumberField {
  int width = 0;     // '#' before a '.'
  int decimals = 0;  // '#' after it
  bool fixed = false;
  bool commas = false;
  bool leftJustify = false;
  bool zeroFill = false;

  bool Pending() const { return width > 0 || decimals > 0; }
};

// A text cut at the most characters a result may have.
class TextBuilder {
 public:
  explicit TextBuilder(char* buffer) : buffer_(buffer) {}
  void Append(std::string_view text) {
    const size_t taken = std::min(text.size(), static_cast<size_t>(kScratchTextSize) - length_);
    if (taken > 0) std::memcpy(buffer_ + length_, text.data(), taken);
    length_ += taken;
  }
  void Append(char c) { Append(std::string_view(&c, 1)); }
  std::string_view view() const { return {buffer_, length_}; }

 private:
  char* buffer_;
  size_t length_ = 0;
};

// Fixed-point fields are W + D + 1 wide (the point included); '0' pads them
// with zeros. Whole fields are W wide, or with '0' at least W digits long.
// All whole values print through the 64-bit conversions, which give the
// same text as the 32-bit one for values within 32 bits.
int WriteNumber(char* out, size_t size, const NumberField& field, const ArgValue& value) {
  if (field.fixed) {
    const int width = field.width + field.decimals + 1;
    if (field.leftJustify) return std::snprintf(out, size, "%-*.*f", width, field.decimals, value.doubleValue);
    if (field.zeroFill) return std::snprintf(out, size, "%0*.*f", width, field.decimals, value.doubleValue);
    return std::snprintf(out, size, "%*.*f", width, field.decimals, value.doubleValue);
  }
  if (value.type == UINT64) {
    const auto number = static_cast<unsigned long long>(value.int64Value);
    if (field.zeroFill) return std::snprintf(out, size, "%.*llu", field.width, number);
    if (field.leftJustify) return std::snprintf(out, size, "%-*llu", field.width, number);
    return std::snprintf(out, size, "%*llu", field.width, number);
  }
  const auto number = static_cast<long long>(value.int64Value);
  if (field.zeroFill) return std::snprintf(out, size, "%.*lld", field.width, number);
  if (field.leftJustify) return std::snprintf(out, size, "%-*lld", field.width, number);
  return std::snprintf(out, size, "%*lld", field.width, number);
}

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// Commas go into the run of digits that ends at the field's point (or its
// end, trailing blanks skipped), in front of every third digit counted from
// there, wherever another digit precedes.
void AppendWithCommas(TextBuilder& out, std::string_view field) {
  size_t end = std::min(field.find('.'), field.size());
  while (end > 0 && field[end - 1] == ' ') --end;
  size_t start = end;
  while (start > 0 && IsDigitChar(field[start - 1])) --start;
  out.Append(field.substr(0, start));
  for (size_t i = start; i < end; ++i) {
    if (i > start && (end - i) % 3 == 0) out.Append(',');
    out.Append(field[i]);
  }
  out.Append(field.substr(end));
}

class TemplateFiller {
 public:
  TemplateFiller(Interpreter& in, ArgBlock* block, char* result, char* field)
      : in_(in), block_(block), out_(result), fieldText_(field) {}

  void Fill(std::string_view text) {
    for (const char c : text) Take(c);
    WritePendingField();
  }
  std::string_view result() const { return out_.view(); }
  // The first argument that could not be read stops the run after the
  // command; the fields after it are left out as well.
  bool failed() const { return in_.errorCode != 0; }

 private:
  void Take(char c) {
    switch (c) {
      case '#': ++(field_.fixed ? field_.decimals : field_.width); break;
      case '.': field_.fixed = true; break;
      case ',': field_.commas = true; break;
      case '-': field_.leftJustify = true; break;
      case '0': field_.zeroFill = true; break;
      case '&':
        WritePendingField();
        InsertText();
        break;
      default:
        WritePendingField();
        out_.Append(c);
        break;
    }
  }

  void WritePendingField() {
    if (!field_.Pending()) return;
    ArgValue value;
    if (!failed() && in_.GetArgValue(value, block_, cursor_, WANT_NUMBER)) {
      const int written = WriteNumber(fieldText_, kWorkTextBytes, field_, value);
      const std::string_view text(fieldText_, std::clamp(written, 0, kScratchTextSize));
      if (field_.commas) {
        AppendWithCommas(out_, text);
      } else {
        out_.Append(text);
      }
    }
    ++cursor_;
    field_ = NumberField{};
  }

  void InsertText() {
    std::string_view text;
    if (!failed() && ReadText(in_, block_, cursor_, text)) out_.Append(text);
    ++cursor_;
  }

  Interpreter& in_;
  ArgBlock* block_;
  TextBuilder out_;
  char* fieldText_;
  NumberField field_;
  int cursor_ = 1;
};

}  // namespace

ArgBlock* commands::FormatTemplate(Interpreter& in, ArgBlock* block) {
  HeldText pattern;
  if (!pattern.Read(in, block, 0)) return nullptr;
  // The result grows aside: reading a value may evaluate an expression,
  // which reuses SYSTEM_STRING0.
  WorkText result;
  WorkText field;
  if (result.data() == nullptr || field.data() == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  TemplateFiller filler(in, block, result.data(), field.data());
  filler.Fill(pattern.view().substr(0, kScratchTextSize));
  ReturnText(in, block, filler.result());
  return filler.failed() ? nullptr : block;
}

}  // namespace linerun
