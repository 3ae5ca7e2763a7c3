#pragma once
#include <cstdint>

namespace linerun {

inline constexpr int kMaxArgs = 25;
inline constexpr int kSlotSize = 256;
// Longest argument text a slot holds (one byte stays for the terminator).
inline constexpr int kMaxArgLength = kSlotSize - 1;

enum ArgKind : int32_t {
  ARG_NUMBER = 0,
  ARG_STRING = 1,
  ARG_NAME = 2,
  ARG_EXPRESSION = 3,
  ARG_OTHER = 4,
};

// `resultType` of an ArgBlock whose command left no value.
inline constexpr int kNoResult = 99;

class Interpreter;
struct Symbol;

// A name whose lookup was prepared once (a kept line's name): finding it
// does exactly what FindSymbol does with its text, the selection of an
// element and the holds included.
class NameSite {
 public:
  virtual Symbol* Find(Interpreter& in, bool allowCall) const = 0;

 protected:
  ~NameSite() = default;
};

// An expression compiled once (a kept line's expression): evaluating it
// does exactly what Evaluate does with its text.
class ExpressionSite {
 public:
  virtual double Evaluate(Interpreter& in) const = 0;

 protected:
  ~ExpressionSite() = default;
};

// A number literal read once in each of the ways an assignment reads one,
// by its target's type: C's base-0 conversions to 32 bits, strtod, and the
// 64-bit decimal reading.
struct LiteralReadings {
  int32_t whole = 0;
  uint32_t unsignedWhole = 0;
  double real = 0;
  int64_t wide = 0;
};

// What the caller knows of an argument beyond its text: the whole number
// the text spells, the prepared lookup of the name it spells, or its
// compiled expression. Reading the argument then need not parse the text
// again; a hint always stands for exactly what its text stands for.
// Plain data: a block's hints are set for its arguments only, and nothing
// reads a hint past its block's argument count.
struct ArgHint {
  enum Kind : uint8_t { kNone, kWholeNumber, kName, kExpression };
  Kind kind;
  int32_t number;
  const NameSite* name;
  const ExpressionSite* expression;
  // A number literal's readings, beside its kind's hint.
  const LiteralReadings* literal;
};

// One decoded line: the opcode and its arguments, each copied into a slot of
// its own and classified. Slots are allocated once per block, never per line.
struct ArgBlock {
  uint16_t opcode;
  uint16_t argCount;
  char* argText;
  char* args[kMaxArgs];
  ArgKind kinds[kMaxArgs];
  int32_t resultType;
  char* slotBuffer;
  // One hint per argument, or null; decoding a line clears it.
  const ArgHint* hints;
};

// Allocates a block with n slots; null when memory runs out.
ArgBlock* AllocateArgBlock(int n);
// Accepts null.
void FreeArgBlock(ArgBlock* block);

}  // namespace linerun
