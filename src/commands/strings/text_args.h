#pragma once
// Argument reading and results shared by the text commands.
#include <cstdint>
#include <optional>
#include <string_view>

#include "commands/strings/work_text.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

// Argument `index` as text; ErrorCode 14 for a value that is not STRING.
// The view never reaches past the storage that holds the text: a string
// variable's element, a memory block's recorded size or the block of
// SYSTEM_STRING0, whether or not a terminator comes first.
bool ReadText(Interpreter& in, ArgBlock* block, int index, std::string_view& text);
bool ReadText(Interpreter& in, ArgReader& args, int index, std::string_view& text);

// The text of a STRING value read by GetArgValue, bounded as ReadText bounds it.
std::string_view TextOf(const Interpreter& in, const ArgValue& value);

// The text of a string variable as ReadText reads it where the variable
// is given by name.
std::string_view StringVariableText(const Symbol& symbol);
// Its first character alone (empty when it has none): all that a reader of
// the first character needs, without measuring the rest.
std::string_view StringVariableFirst(const Symbol& symbol);

// Argument `index` as a number, taken as its 32-bit integer.
bool ReadInt(Interpreter& in, ArgBlock* block, int index, int32_t& value);
bool ReadInt(Interpreter& in, ArgReader& args, int index, int32_t& value);

// A text argument that must stay as it was while later arguments are read.
// Reading them may evaluate expressions, and every expression's text result
// lands in SYSTEM_STRING0, where an expression argument's text lives: such a
// text is copied aside first. Other texts (literals, variables) stay put.
class HeldText {
 public:
  bool Read(Interpreter& in, ArgBlock* block, int index);
  bool Read(Interpreter& in, ArgReader& args, int index);
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
  std::optional<WorkText> copy_;
};

// True when `text` points into the block of SYSTEM_STRING0.
inline bool InScratchString(const Interpreter& in, const char* text) {
  const Symbol* scratch = in.sysString;
  if (scratch == nullptr || scratch->base == nullptr) return false;
  const auto* byte = reinterpret_cast<const unsigned char*>(text);
  return byte >= scratch->base && byte < scratch->base + scratch->count;
}

// The return value protocol for a text of known length, which need not be
// terminated: at most kScratchTextSize characters go to SYSTEM_STRING0.
// Returns the number stored; they start at in.sysString->base.
size_t ReturnText(Interpreter& in, ArgBlock* block, std::string_view text);

}  // namespace linerun
