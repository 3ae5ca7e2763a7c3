// The expression evaluator's working parts; the entry point is
// Interpreter::Evaluate.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/interpreter.h"
#include "expr/operators.h"

namespace linerun::expr {

inline constexpr int kMaxExpressionLength = 1023;
// The expression, its terminator, and room for the empty-group reference
// written over a "(" that ends the text (and the terminator moved after it).
inline constexpr int kWorkTextSize = kMaxExpressionLength + 3;
inline constexpr int kNumberSlots = 29;
inline constexpr int kStringSlots = 28;

// Slot references written into the working text: a kind byte, then the
// slot number counted from 1.
inline constexpr char kNumberSlotByte = 4;
inline constexpr char kStringSlotByte = 5;
inline constexpr char kNameSlotByte = 6;
inline constexpr char kEmptyGroupByte = 7;

inline bool IsSlotByte(char c) { return c >= kNumberSlotByte && c <= kEmptyGroupByte; }

inline bool IsAsciiPunctuation(char c) {
  return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

// The end of text[start, end) without its trailing blanks and tabs.
char* TrimTrailingBlanks(char* start, char* end);

// What the reduction reads of the working text, shared with the compiled
// expressions that repeat it once: the last "(" outside double quotes; the
// end of an identifier (the first slot reference or operator character
// outside square brackets, never past a ")"); the characters of an @name.
char* LastOpenParen(char* text);
char* IdentifierEnd(char* start);
bool IsNamedValueChar(char c);
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// A number literal at `at` (a digit, "&" or "."): its value, and where
// reading goes on. "&" and the character after it become "0x" in the text.
char* ReadNumberText(char* at, double& value);

// Characters that begin an operand wherever they stand, even where an
// operator is expected: literals, references, names and the slot
// references of values (the empty-group reference is none).
bool StartsOperand(char c);

// SYSTEM_STRING0's text and the bytes, terminator included, from there to
// the end of its block; a null `at` when it has no storage.
struct TextArea {
  char* at = nullptr;
  size_t room = 0;
};
TextArea ScratchStringArea(const Interpreter& interpreter);

// Everything one evaluation works on. One frame per nesting depth, kept by
// the interpreter and reused, so that a warm evaluation allocates nothing
// even though commands called from an expression evaluate again.
struct Frame {
  char work[kWorkTextSize];
  char nameKey[kWorkTextSize];  // an @name, upper-cased for the lookup
  double numberSlots[kNumberSlots];
  StrBuf stringSlots[kStringSlots];
  int numbersUsed = 0;
  int stringsUsed = 0;
  Group group;
  GroupResults results;
};

// Working storage of nested evaluations: one frame per nesting depth, made
// on first use, reused afterwards and freed with the pool.
class FramePool {
 public:
  FramePool() = default;
  FramePool(const FramePool&) = delete;
  FramePool& operator=(const FramePool&) = delete;
  ~FramePool();
  // The frame of the current depth; null when memory runs out.
  Frame* FrameAtDepth();
  // How many evaluations are running now, one inside the other.
  uint32_t depth = 0;

 private:
  std::vector<Frame*> frames_;
};

// One call of Evaluate, on a frame of its own.
class Evaluator {
 public:
  Evaluator(Interpreter& interpreter, Frame& frame) : interpreter_(interpreter), frame_(frame) {}
  double Run(const char* text);

 private:
  // The reduction loop (evaluator.cpp).
  bool CopyIntoWorkText(const char* text);
  bool Reduce();
  bool EvaluateGroup(char* start, bool parenthesised, char*& close);
  bool ReadGroup(char* start, bool parenthesised, char*& close);
  char* ReadItem(char* at, bool& negateNext);
  char* ReadOperandAt(char* at, bool& negateNext);
  char* ReadOperatorAt(char* at);
  bool ResolveNamesBesideOperators();
  void ApplyNegations();
  void UpdateStringResult();
  bool StoreResult(const Operand& result, char& kindByte, int& slot);
  bool StoreResults(char* start, char* close);
  bool FinalValue(double& value);

  // Operands (operands.cpp).
  char* ReadOperand(char* at, Operand& out);
  char* ReadStringLiteral(char* at, Operand& out);
  char* ReadConstantReference(char* at, Operand& out);
  char* ReadNamedValue(char* at, Operand& out);
  char* ReadSlotReference(char* at, Operand& out);
  char* ReadNumberLiteral(char* at, Operand& out);
  char* ReadIdentifier(char* at, Operand& out);

  // Values of names and command results (values.cpp).
  bool ResolveName(Operand& operand);
  bool ReadSymbolValue(const Symbol& symbol, Operand& out);
  bool ReadCallResult(int32_t resultType, Operand& out);
  bool ResolveSingleName(Operand& name, double& value);
  bool CopyToScratchString(const char* text, size_t length);

  // Calls (calls.cpp).
  char* RunCall(char* start, char* end, Operand& out);
  bool PrepareSubCall(char* start, char* end, ArgBlock& block);
  char* AddSlotArguments(char* at, ArgBlock& block, int first);
  bool AddSlotArgument(char kindByte, int slot, ArgBlock& block, int index);
  bool CallLabel(char* name, Operand& out);

  // Slots of this evaluation; null for a number out of range.
  const double* NumberSlot(int slot) const;
  StrBuf* StringSlot(int slot);

  bool Fail(uint8_t code);
  char* FailAt(uint8_t code);

  Interpreter& interpreter_;
  Frame& frame_;
};

}  // namespace linerun::expr
