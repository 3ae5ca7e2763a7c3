#pragma once
#include <cstdint>
#include <cstring>

#include "core/symbol.h"

namespace linerun {
class Interpreter;
struct ArgBlock;
}  // namespace linerun

namespace linerun {

// Wanted types beyond the twenty type codes: groups of types.
enum WantedGroup : int {
  WANT_NUMBER = 20,  // any numeric type
  WANT_ANY = 21,     // anything
  WANT_HANDLE = 25,  // anything; a number literal is taken as a window handle
};

// The value of one argument in every form a command may need.
struct ArgValue {
  int32_t intValue;
  float floatValue;
  double doubleValue;
  Symbol* symbol;       // when the argument is a name
  const char* text;     // string values; for MEMORY, the block
  uint32_t raw;         // the 32-bit cell of handle-like values
  unsigned char* dataPtr;  // the symbol's data, when the argument is a name
  int64_t int64Value;
  uint8_t charValue;
  uint8_t type;
};

bool IsNumericType(int type);

// A string argument's text lies between its first and its last double
// quote: from `open` + 1 to `close`. False when it has no closing quote.
inline bool FindStringLiteral(const char* text, const char*& open, const char*& close) {
  open = std::strchr(text, '"');
  close = open != nullptr ? std::strrchr(open + 1, '"') : nullptr;
  return close != nullptr;
}

// A number argument whose text is a whole number within 32 bits, read as
// its text reads.
void ReadWholeNumberArgument(ArgValue& value, int32_t number, int wanted);
// Any number literal argument, read from its text.
void ReadNumberArgument(ArgValue& value, const char* text, int wanted);

// Where a command reads its arguments from: a decoded line's block, or
// the values a compiled call has in hand. Read does what GetArgValue does
// for argument `index`.
class ArgReader {
 public:
  virtual bool Read(int index, int wanted, ArgValue& value) = 0;
  virtual int count() const = 0;
  // Argument `index` wanted as a STRING, as Read reads it, except that a
  // reader may fill only `text`, `symbol` and `type` where those are all a
  // text's reader looks at.
  virtual bool ReadString(int index, ArgValue& value) { return Read(index, STRING, value); }
  // Argument `index` wanted as a number, taken as its 32-bit integer.
  virtual bool ReadInt32(int index, int32_t& value) {
    ArgValue argument;
    if (!Read(index, WANT_NUMBER, argument)) return false;
    value = argument.intValue;
    return true;
  }

 protected:
  ~ArgReader() = default;
};

class BlockArgReader final : public ArgReader {
 public:
  BlockArgReader(Interpreter& in, ArgBlock* block) : in_(in), block_(block) {}
  bool Read(int index, int wanted, ArgValue& value) override;
  int count() const override;

 private:
  Interpreter& in_;
  ArgBlock* block_;
};

}  // namespace linerun
