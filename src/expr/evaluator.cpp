// The expression evaluator: reduces the text from the innermost group
// outwards, replacing each evaluated group by references to its results.
#include "expr/evaluator.h"

#include <cstring>
#include <new>

#include "core/decoder.h"
#include "core/error_codes.h"
#include "expr/operand_values.h"

namespace linerun {
namespace expr {

FramePool::~FramePool() {
  for (Frame* frame : frames_) delete frame;
}

Frame* FramePool::FrameAtDepth() {
  if (depth < frames_.size()) return frames_[depth];
  auto* frame = new (std::nothrow) Frame;
  if (frame == nullptr) return nullptr;
  try {
    frames_.push_back(frame);
  } catch (const std::bad_alloc&) {
    delete frame;
    return nullptr;
  }
  return frame;
}

void FramePoolDeleter::operator()(FramePool* pool) const { delete pool; }

}  // namespace expr

double Interpreter::Evaluate(const char* text) {
  if (evalFrames_ == nullptr) evalFrames_.reset(new (std::nothrow) expr::FramePool);
  expr::Frame* frame = evalFrames_ != nullptr ? evalFrames_->FrameAtDepth() : nullptr;
  if (frame == nullptr) {
    errorCode = kErrNoMemory;
    stringResult = 0;
    return 0;
  }
  ++evalFrames_->depth;
  const double value = expr::Evaluator(*this, *frame).Run(text);
  --evalFrames_->depth;
  return value;
}

namespace expr {

// The last "(" outside double quotes: the innermost group still to do.
char* LastOpenParen(char* text) {
  char* last = nullptr;
  bool quoted = false;
  for (char* p = text; *p != '\0'; ++p) {
    if (*p == '"') {
      quoted = !quoted;
    } else if (*p == '(' && !quoted) {
      last = p;
    }
  }
  return last;
}

bool Evaluator::Fail(uint8_t code) {
  interpreter_.errorCode = code;
  return false;
}

char* Evaluator::FailAt(uint8_t code) {
  interpreter_.errorCode = code;
  return nullptr;
}

double Evaluator::Run(const char* text) {
  interpreter_.stringResult = 0;
  frame_.numbersUsed = 0;
  frame_.stringsUsed = 0;
  double value = 0;
  if (!CopyIntoWorkText(text) || !Reduce() || !FinalValue(value)) {
    // A failed evaluation yields the number 0, never a stale string.
    interpreter_.stringResult = 0;
    return 0;
  }
  return value;
}

bool Evaluator::CopyIntoWorkText(const char* text) {
  if (text == nullptr) return Fail(kErrGeneral);
  const size_t length = strnlen(text, kMaxExpressionLength + 1);
  if (length > kMaxExpressionLength) return Fail(kErrGeneral);
  // Slot references are ours alone: one in the program text would index
  // slots this evaluation never filled.
  for (size_t i = 0; i < length; ++i) {
    if (IsSlotByte(text[i])) return Fail(kErrGeneral);
  }
  std::memcpy(frame_.work, text, length);
  frame_.work[length] = '\0';
  return true;
}

bool Evaluator::Reduce() {
  for (;;) {
    char* open = LastOpenParen(frame_.work);
    char* start = open != nullptr ? open : frame_.work;
    char* close = nullptr;
    if (!EvaluateGroup(start, open != nullptr, close)) return false;
    // Every pass overwrites one "(", so the loop ends.
    if (open == nullptr) return StoreResults(nullptr, nullptr);
    if (!StoreResults(open, close)) return false;
  }
}

bool Evaluator::EvaluateGroup(char* start, bool parenthesised, char*& close) {
  if (!ReadGroup(start, parenthesised, close) || !ResolveNamesBesideOperators()) return false;
  ApplyNegations();
  UpdateStringResult();
  const uint8_t error = Combine(frame_.group, frame_.results);
  return error == 0 || Fail(error);
}

bool Evaluator::ReadGroup(char* start, bool parenthesised, char*& close) {
  Group& group = frame_.group;
  group.operandCount = 0;
  group.operatorCount = 0;
  bool negateNext = false;
  char* at = parenthesised ? start + 1 : start;
  close = nullptr;
  for (;;) {
    at = SkipBlanks(at);
    if (*at == '\0') return true;
    if (*at == ')') {
      close = at;
      return true;
    }
    at = ReadItem(at, negateNext);
    if (at == nullptr) return false;
  }
}

// One operand, operator or negation sign; anything else is passed over.
char* Evaluator::ReadItem(char* at, bool& negateNext) {
  const char c = *at;
  if (StartsOperand(c)) return ReadOperandAt(at, negateNext);
  const Group& group = frame_.group;
  if (group.operatorCount != group.operandCount && IsAsciiPunctuation(c)) return ReadOperatorAt(at);
  if (c == '-') {
    negateNext = true;
    return at + 1;
  }
  if (IsDigit(c) || c == '&' || c == '.') return ReadOperandAt(at, negateNext);
  return at + 1;
}

char* Evaluator::ReadOperandAt(char* at, bool& negateNext) {
  Group& group = frame_.group;
  if (group.operandCount == kMaxOperands) return FailAt(kErrTooManyOperators);
  Operand& operand = group.operands[group.operandCount];
  operand.Clear();
  operand.negated = negateNext;
  negateNext = false;
  char* next = ReadOperand(at, operand);
  if (next != nullptr) ++group.operandCount;
  return next;
}

char* Evaluator::ReadOperatorAt(char* at) {
  Group& group = frame_.group;
  if (group.operatorCount == kMaxOperators) return FailAt(kErrTooManyOperators);
  uint8_t code = kOpEnd;
  const int length = ReadOperator(at, code);
  // Punctuation no level handles would stop every numeric chain right
  // there; refusing it here keeps the combination from revisiting it.
  if (length == 0) return FailAt(kErrGeneral);
  group.operators[group.operatorCount++] = code;
  return at + length;
}

bool Evaluator::ResolveNamesBesideOperators() {
  Group& group = frame_.group;
  for (int i = 0; i < group.operatorCount; ++i) {
    if (group.operators[i] == ',') continue;
    for (int side = i; side <= i + 1 && side < group.operandCount; ++side) {
      Operand& operand = group.operands[side];
      if (operand.kind == OperandKind::kName && !ResolveName(operand)) return false;
    }
  }
  return true;
}

// A name that stays a name keeps its mark: it is written with a leading "-".
void Evaluator::ApplyNegations() {
  Group& group = frame_.group;
  for (int i = 0; i < group.operandCount; ++i) {
    Operand& operand = group.operands[i];
    if (operand.negated && operand.kind == OperandKind::kNumber) operand.value = -operand.value;
  }
}

void Evaluator::UpdateStringResult() {
  const Group& group = frame_.group;
  if (group.operandCount == 0) return;
  const bool startsWithString = group.operands[0].kind == OperandKind::kString;
  const bool joinsOrStandsAlone = group.operatorCount == 0 || group.operators[0] == '+';
  interpreter_.stringResult = startsWithString && joinsOrStandsAlone ? 1 : 0;
}

const double* Evaluator::NumberSlot(int slot) const {
  return slot >= 1 && slot <= frame_.numbersUsed ? &frame_.numberSlots[slot - 1] : nullptr;
}

StrBuf* Evaluator::StringSlot(int slot) {
  return slot >= 1 && slot <= frame_.stringsUsed ? &frame_.stringSlots[slot - 1] : nullptr;
}

bool Evaluator::StoreResult(const Operand& result, char& kindByte, int& slot) {
  if (result.kind == OperandKind::kNumber) {
    if (frame_.numbersUsed == kNumberSlots) return Fail(kErrTooManyResults);
    frame_.numberSlots[frame_.numbersUsed++] = result.value;
    kindByte = kNumberSlotByte;
    slot = frame_.numbersUsed;
    return true;
  }
  if (frame_.stringsUsed == kStringSlots) return Fail(kErrTooManyResults);
  StrBuf& text = frame_.stringSlots[frame_.stringsUsed++];
  const bool negatedName = result.kind == OperandKind::kName && result.negated;
  const char* value = result.text.text();
  const bool stored = negatedName ? AssignText(text, "-", 1) && AppendText(text, value)
                                  : AssignText(text, value, std::strlen(value));
  if (!stored) return Fail(kErrNoMemory);
  kindByte = result.kind == OperandKind::kName ? kNameSlotByte : kStringSlotByte;
  slot = frame_.stringsUsed;
  return true;
}

// Puts the group's results into slots; for a parenthesised group (start
// set) also writes their references over its text.
bool Evaluator::StoreResults(char* start, char* close) {
  const GroupResults& results = frame_.results;
  int stored = 0;
  for (int i = 0; i < results.count; ++i) stored += results.items[i].kind != OperandKind::kEmpty ? 1 : 0;
  // A group's results always fit in its own text, but a "(" that ends the
  // text gets its empty-group reference over the terminator: keep room for
  // a new one, and never write past the working text.
  char* const workEnd = frame_.work + kWorkTextSize;
  if (start != nullptr && start + 2 * (stored == 0 ? 1 : stored) >= workEnd) return Fail(kErrGeneral);
  char* const textEnd = start != nullptr ? start + std::strlen(start) : nullptr;
  char* at = start;
  for (int i = 0; i < results.count; ++i) {
    const Operand& result = results.items[i];
    // The missing operand after a trailing comma yields nothing.
    if (result.kind == OperandKind::kEmpty) continue;
    char kindByte = 0;
    int slot = 0;
    if (!StoreResult(result, kindByte, slot)) return false;
    if (at == nullptr) continue;
    at[0] = kindByte;
    at[1] = static_cast<char>(slot);
    at += 2;
  }
  if (start == nullptr) return true;
  if (stored == 0) {
    at[0] = kEmptyGroupByte;
    at[1] = 1;
    at += 2;
  }
  if (at > textEnd) *at = '\0';
  // What is left of the group, its ")" included, must not be read again.
  if (close != nullptr) {
    if (at <= close) std::memset(at, ' ', static_cast<size_t>(close - at + 1));
  } else if (*at != '\0') {
    *at = ' ';
  }
  return true;
}

bool Evaluator::FinalValue(double& value) {
  GroupResults& results = frame_.results;
  if (results.count == 1 && results.items[0].kind == OperandKind::kName) {
    return ResolveSingleName(results.items[0], value);
  }
  return FinalValueOf(interpreter_, results, value) || Fail(kErrGeneral);
}

}  // namespace expr
}  // namespace linerun
