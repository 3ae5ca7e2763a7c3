// A line's decoded form, kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/arg_block.h"

namespace linerun {
class Interpreter;
}

namespace linerun::compiled {

class EvalFrames;
class Expression;
class NameRef;

// What decoding a line writes into its block (opcode, argument count, the
// argument text's place in the line, each slot and kind it fills), made
// once from a line whose decoding depends on its text alone, with a hint
// for each argument that can have one: the lookup of a name prepared, a
// whole number read, an expression compiled. Handlers get fresh slots
// every time, as from a decode, so one that writes into its slots changes
// nothing kept.
// Whether a number literal argument reads as a whole number within 32 bits
// (no fraction, no hexadecimal prefix), and as which.
bool ReadsAsWholeNumber(const char* text, int32_t& number);

class KeptDecode {
 public:
  KeptDecode();
  ~KeptDecode();
  // Decodes `line` into `scratch`, a block of the caller's own that no
  // run uses. False when the line is an implicit call or does not decode:
  // it is then decoded from its text every time it runs.
  bool Make(Interpreter& in, EvalFrames& frames, ArgBlock* scratch, char* line);
  // Writes the form into block as decoding `line` would.
  void WriteInto(ArgBlock* block, char* line) const;
  // Writes the opcode, argument count and argument text only, and no
  // hints: what a kept handler gets.
  void WriteHead(ArgBlock* block, char* line) const {
    block->opcode = opcode_;
    block->argCount = argCount_;
    block->argText = line + argTextOffset_;
    block->resultType = kNoResult;
    block->hints = nullptr;
  }
  uint16_t opcode() const { return opcode_; }
  uint16_t argCount() const { return argCount_; }
  ptrdiff_t argTextOffset() const { return argTextOffset_; }
  const char* slot(int index) const { return slots_[static_cast<size_t>(index)].c_str(); }
  ArgKind kind(int index) const;
  bool HasKind(int index) const;

 private:
  uint16_t opcode_ = 0;
  uint16_t argCount_ = 0;
  ptrdiff_t argTextOffset_ = 0;
  std::vector<std::string> slots_;
  std::vector<std::pair<int, ArgKind>> kinds_;
  std::vector<ArgHint> hints_;
  bool hinted_ = false;
  std::vector<std::unique_ptr<NameRef>> names_;
  std::vector<std::unique_ptr<Expression>> expressions_;
  std::vector<std::unique_ptr<LiteralReadings>> literals_;
};

}  // namespace linerun::compiled
