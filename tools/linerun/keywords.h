#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "core/opcodes.h"

// The names the tool knows in source text: keywords (which become command
// tokens), read from the command table (src/core/opcodes.def), and the names
// of the constant table (which become constant references). All lookups
// ignore case.
namespace linerun::tool {

// One spelling of a keyword: a word, or two words such as END IF.
struct KeywordSpelling {
  std::string_view word;
  Opcode opcode;
};
struct TwoWordSpelling {
  std::string_view first;
  std::string_view second;
  Opcode opcode;
};

// The whole keyword table, for what is generated from it (editor files,
// reference docs): every one-word spelling, and every two-word form.
std::span<const KeywordSpelling> AllKeywords();
std::span<const TwoWordSpelling> AllTwoWordForms();

// True when `a` and `b` are the same word, ignoring the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Opcode of the one-word keyword `word`, if it is one.
std::optional<Opcode> FindKeyword(std::string_view word);

// Opcode of the two-word form `first second` (END IF, CASE ELSE, ...), if it
// is one. Only statements start with such a pair.
std::optional<Opcode> FindTwoWordForm(std::string_view first, std::string_view second);

// True for the keywords of the BARE form in the command table (INKEY$,
// DATE$, TIMER ...): they are never followed by "(", so they have to be
// recognised wherever they stand.
bool IsZeroArgumentFunction(std::string_view word);

// The spelling the lister writes for `opcode`; empty when no keyword has it.
// Before a "(" a two-word form would be read back as two words, so there
// the one-word spelling is given.
std::string_view ListingSpelling(int opcode, bool before_parenthesis = false);

// Entry of the named constant `name`, if the constant table names one so.
std::optional<int> FindConstant(std::string_view name);

// Name of constant table entry `entry`; empty when the entry has none.
std::string_view ConstantName(int entry);

}  // namespace linerun::tool
