// Commands, SUBs and library functions called inside an expression.
#include <cstdio>
#include <cstring>

#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/numbers.h"
#include "expr/evaluator.h"
#include "expr/operand_values.h"

namespace linerun::expr {

BlockLease::BlockLease(Interpreter& interpreter) : interpreter_(interpreter), block_(interpreter.AcquireArgBlock()) {}

BlockLease::~BlockLease() {
  if (block_ != nullptr) block_->hints = nullptr;
  interpreter_.ReleaseArgBlock(block_);
}

// A whole number within 32 bits is passed as an integer, any other with
// sixteen decimals. A text that does not fit its slot is refused, not cut.
bool FormatNumberArgument(double value, char* slot) {
  int32_t whole = 0;
  const int written = IsWholeInt32(value, whole) ? std::snprintf(slot, kSlotSize, "%d", whole)
                                                 : std::snprintf(slot, kSlotSize, "%.16f", value);
  return written >= 0 && written < kSlotSize;
}

bool FormatStringArgument(const char* text, char* slot) {
  const size_t length = std::strlen(text);
  if (length > kMaxStringArgument) return false;
  slot[0] = '"';
  std::memcpy(slot + 1, text, length);
  slot[length + 1] = '"';
  slot[length + 2] = '\0';
  return true;
}

bool CopyNameArgument(const char* text, char* slot) {
  const size_t length = std::strlen(text);
  if (length > static_cast<size_t>(kMaxArgLength)) return false;
  std::memcpy(slot, text, length + 1);
  return true;
}


char* Evaluator::RunCall(char* start, char* end, Operand& out) {
  BlockLease lease(interpreter_);
  if (lease.block() == nullptr) return FailAt(kErrNoMemory);
  ArgBlock& block = *lease.block();
  int firstArgument = 0;
  if (static_cast<unsigned char>(*start) == kTokenByte) {
    const int opcode = LineOpcode(start);
    if (opcode < 0) return FailAt(kErrGeneral);
    block.opcode = static_cast<uint16_t>(opcode);
  } else {
    if (!PrepareSubCall(start, end, block)) return nullptr;
    firstArgument = 1;
  }
  char* next = AddSlotArguments(end, block, firstArgument);
  if (next == nullptr) return nullptr;
  block.resultType = kNoResult;
  block.argText = block.args[0];
  block.hints = nullptr;
  const ArgBlock* done = interpreter_.Dispatch(&block);
  if (interpreter_.errorCode != 0) return nullptr;
  // A handler that stopped the run without an error left no value.
  const int32_t resultType = done != nullptr ? block.resultType : kNoResult;
  return ReadCallResult(resultType, out) ? next : nullptr;
}

// A named call must name a SUB or library function; its name is argument 0.
bool Evaluator::PrepareSubCall(char* start, char* end, ArgBlock& block) {
  char* nameEnd = TrimTrailingBlanks(start, end);
  const auto length = static_cast<size_t>(nameEnd - start);
  if (length > static_cast<size_t>(kMaxArgLength)) return Fail(kErrGeneral);
  const char saved = *nameEnd;
  *nameEnd = '\0';
  const Symbol* routine = interpreter_.FindSymbol(start, nullptr, false);
  *nameEnd = saved;
  if (routine == nullptr || routine->type != LABEL_0) {
    if (interpreter_.errorCode == 0) interpreter_.errorCode = kErrGeneral;
    return false;
  }
  std::memcpy(block.args[0], start, length);
  block.args[0][length] = '\0';
  block.kinds[0] = ARG_NAME;
  block.opcode = routine->isLibraryFunction ? Opcode::OP_CALL_LIBRARY_FUNCTION : Opcode::OP_CALL_SUB;
  return true;
}

// Each slot reference right after the name is one argument; an empty
// group adds none.
char* Evaluator::AddSlotArguments(char* at, ArgBlock& block, int first) {
  int index = first;
  for (; IsSlotByte(*at); at += 2) {
    if (at[1] == '\0') return FailAt(kErrGeneral);
    if (*at == kEmptyGroupByte) continue;
    if (index == kMaxArgs) return FailAt(kErrGeneral);
    if (!AddSlotArgument(*at, static_cast<unsigned char>(at[1]), block, index)) return nullptr;
    ++index;
  }
  block.argCount = static_cast<uint16_t>(index);
  if (index == 0) block.args[0][0] = '\0';
  return at;
}

bool Evaluator::AddSlotArgument(char kindByte, int slot, ArgBlock& block, int index) {
  char* destination = block.args[index];
  if (kindByte == kNumberSlotByte) {
    const double* value = NumberSlot(slot);
    if (value == nullptr || !FormatNumberArgument(*value, destination)) return Fail(kErrGeneral);
    block.kinds[index] = ARG_NUMBER;
    return true;
  }
  const StrBuf* text = StringSlot(slot);
  if (text == nullptr) return Fail(kErrGeneral);
  if (kindByte == kStringSlotByte) {
    if (!FormatStringArgument(text->text(), destination)) return Fail(kErrGeneral);
    block.kinds[index] = ARG_STRING;
    return true;
  }
  if (!CopyNameArgument(text->text(), destination)) return Fail(kErrGeneral);
  block.kinds[index] = text->text()[0] == '-' ? ARG_EXPRESSION : ARG_NAME;
  return true;
}

// A whole expression that names a SUB, library function or label runs it
// as a line of its own, in the interpreter's block for such calls.
bool Evaluator::CallLabel(char* name, Operand& out) {
  ArgBlock* block = interpreter_.nestedArgs;
  if (block == nullptr) return Fail(kErrGeneral);
  const ArgBlock* done = interpreter_.RunText(name, block);
  if (interpreter_.errorCode != 0) return false;
  return ReadCallResult(done != nullptr ? block->resultType : kNoResult, out);
}

}  // namespace linerun::expr
