// Reading values from text files: a line into a string, a character, or a
// number in the manner of the C library's formatted input.
#include "commands/files/text_read.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "commands/files/file_streams.h"
#include "core/cell.h"
#include "core/clib.h"
#include "platform/files.h"

namespace linerun::files {
namespace {

// Longer numbers keep their first characters (a 32- or 64-bit integer has
// long overflowed by then and clamps or wraps as its conversion does).
constexpr size_t kTokenSize = 512;
using Token = char[kTokenSize];

enum class NumberForm { Decimal, Floating, Hex };

bool IsSpace(int c) { return c >= 0 && std::isspace(c) != 0; }
bool IsDecimalDigit(int c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(int c) { return c >= 0 && std::isxdigit(c) != 0; }

// The first byte that is no white space, or -1 at the end of the file.
int SkipSpace(platform::Stream* stream) {
  int c = platform::ReadByte(stream);
  while (IsSpace(c)) c = platform::ReadByte(stream);
  return c;
}

// Collects the characters of one number; the first one that does not belong
// is given back to the stream.
class NumberScanner {
 public:
  NumberScanner(platform::Stream* stream, Token& token) : stream_(stream), token_(token) {}

  bool Scan(NumberForm form) {
    c_ = SkipSpace(stream_);
    if (form != NumberForm::Hex && (c_ == '+' || c_ == '-')) Take();
    if (form == NumberForm::Hex) {
      ScanHex();
    } else {
      TakeDigits();
      if (form == NumberForm::Floating) ScanFraction();
    }
    platform::UnreadByte(stream_, c_);
    token_[length_] = '\0';
    return digits_;
  }

 private:
  void Take() {
    if (length_ + 1 < kTokenSize) token_[length_++] = static_cast<char>(c_);
    c_ = platform::ReadByte(stream_);
  }
  void TakeDigits() {
    while (IsDecimalDigit(c_)) {
      Take();
      digits_ = true;
    }
  }
  void ScanHex() {
    const bool zeroFirst = c_ == '0';
    while (IsHexDigit(c_)) {
      Take();
      digits_ = true;
    }
    if (zeroFirst && length_ == 1 && (c_ == 'x' || c_ == 'X')) {
      Take();
      while (IsHexDigit(c_)) Take();
    }
  }
  void ScanFraction() {
    if (c_ == '.') {
      Take();
      TakeDigits();
    }
    if (!digits_ || (c_ != 'e' && c_ != 'E')) return;
    const size_t mantissaEnd = length_;
    Take();
    if (c_ == '+' || c_ == '-') Take();
    // An exponent without digits is no exponent; only one byte can go back
    // to the stream, so the letter and sign stay read, as in the C library.
    if (!IsDecimalDigit(c_)) {
      length_ = mantissaEnd;
      return;
    }
    TakeDigits();
  }

  platform::Stream* stream_;
  Token& token_;
  size_t length_ = 0;
  int c_ = -1;
  bool digits_ = false;
};

struct NumberRule {
  TypeCode type;
  NumberForm form;
  bool skipsTrailingSpace;
  void (*store)(unsigned char* data, const char* token);
};

// The formats of the C library: most numbers are read with a trailing
// blank that skips the white space after them; WORD and DOUBLE are not.
constexpr NumberRule kNumberRules[] = {
    {INT, NumberForm::Decimal, true, [](unsigned char* d, const char* t) { PutValue(d, Strtol32(t, nullptr, 10)); }},
    {UINT, NumberForm::Decimal, true, [](unsigned char* d, const char* t) { PutValue(d, Strtoul32(t, nullptr, 10)); }},
    {INT64, NumberForm::Decimal, true, [](unsigned char* d, const char* t) { PutValue(d, Atoi64(t)); }},
    {UINT64, NumberForm::Decimal, true, [](unsigned char* d, const char* t) { PutValue(d, Atoi64(t)); }},
    {WORD, NumberForm::Decimal, false,
     [](unsigned char* d, const char* t) { PutValue(d, static_cast<uint16_t>(Strtol32(t, nullptr, 10))); }},
    {FLOAT, NumberForm::Floating, true, [](unsigned char* d, const char* t) { PutValue(d, std::strtof(t, nullptr)); }},
    {DOUBLE, NumberForm::Floating, false, [](unsigned char* d, const char* t) { PutValue(d, std::strtod(t, nullptr)); }},
    {POINTER, NumberForm::Hex, true, [](unsigned char* d, const char* t) { PutValue(d, Strtoul32(t, nullptr, 16)); }},
};

const NumberRule* RuleFor(TypeCode type) {
  for (const NumberRule& rule : kNumberRules) {
    if (rule.type == type) return &rule;
  }
  return nullptr;
}

// A line, cut at the string's capacity less two characters; the line end
// that ends it is dropped. The rest of a longer line waits for the next read.
bool ReadLineInto(platform::Stream* stream, Symbol& target) {
  if (target.capacity < 3) return false;  // no room for even one character
  char* text = reinterpret_cast<char*>(target.data);
  size_t length = platform::ReadTextLine(stream, text, static_cast<size_t>(target.capacity - 2));
  if (length == 0) return false;
  if (text[length - 1] == '\n') --length;
  text[length] = '\0';
  return true;
}

bool ReadNumberInto(platform::Stream* stream, const NumberRule& rule, unsigned char* data) {
  Token token;
  if (!NumberScanner(stream, token).Scan(rule.form)) return false;
  rule.store(data, token);
  if (rule.skipsTrailingSpace) platform::UnreadByte(stream, SkipSpace(stream));
  return true;
}

}  // namespace

void ReadTextValue(Interpreter& in, platform::Stream* stream, Symbol& target) {
  if (target.data == nullptr) return;
  bool stored = true;
  if (target.type == STRING) {
    stored = ReadLineInto(stream, target);
  } else if (target.type == CHAR) {
    const int c = platform::ReadTextChar(stream);
    stored = c >= 0;
    if (stored) target.data[0] = static_cast<unsigned char>(c);
  } else if (const NumberRule* rule = RuleFor(target.type)) {
    stored = ReadNumberInto(stream, *rule, target.data);
  }
  // Streams, memory blocks and instances have no text form, and their
  // cells hold live references: nothing is stored, nothing reported.
  if (!stored) SetFileStatus(in, kStatusNothingRead);
}

}  // namespace linerun::files
