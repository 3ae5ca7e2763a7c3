#include "compiled/kept_decode.h"

#include <cstring>
#include <functional>

#include "compiled/expression.h"
#include "compiled/name_ref.h"
#include "core/clib.h"
#include "core/decoder.h"
#include "core/interpreter.h"
#include "symbols/assignment.h"

namespace linerun::compiled {
namespace {

// Never a kind the decoder writes: what is still there after a decode was
// left alone.
constexpr auto kUntouchedKind = static_cast<ArgKind>(0x5A5A5A5A);

}  // namespace

// A number literal that reads as a whole number within 32 bits: no
// fraction, no hexadecimal prefix. Its hint is the number it reads as.
bool ReadsAsWholeNumber(const char* text, int32_t& number) {
  if (FindTopLevel(const_cast<char*>(text), '.', false, false) != nullptr) return false;
  if (std::strchr(text, 'x') != nullptr) return false;
  const int64_t value = Atoi64(text);
  if (value < INT32_MIN || value > INT32_MAX) return false;
  number = static_cast<int32_t>(value);
  return true;
}

namespace {

bool ArgTextIsCopy(const ArgBlock* block) {
  const char* copy = block->argCopy;
  return copy != nullptr && std::greater_equal<const char*>()(block->argText, copy) &&
         std::less<const char*>()(block->argText, copy + block->argCopySize);
}

}  // namespace

KeptDecode::KeptDecode() = default;
KeptDecode::~KeptDecode() = default;

bool KeptDecode::HasKind(int index) const {
  for (const auto& entry : kinds_) {
    if (entry.first == index) return true;
  }
  return false;
}

ArgKind KeptDecode::kind(int index) const {
  for (const auto& [at, kind] : kinds_) {
    if (at == index) return kind;
  }
  return ARG_OTHER;
}

bool KeptDecode::Make(Interpreter& in, EvalFrames& frames, ArgBlock* block, char* line) {
  for (ArgKind& kind : block->kinds) kind = kUntouchedKind;
  // An argument text the decode copied is not kept: its kept form would
  // have to copy it again every time; such a line runs from its text.
  const bool decoded = in.DecodeFixedLine(block, line) && !ArgTextIsCopy(block);
  if (decoded) {
    opcode_ = block->opcode;
    argCount_ = block->argCount;
    argTextOffset_ = block->argText - line;
    for (int i = 0; i < argCount_; ++i) slots_.emplace_back(block->args[i]);
    for (int i = 0; i < kMaxArgs; ++i) {
      if (block->kinds[i] != kUntouchedKind) kinds_.emplace_back(i, block->kinds[i]);
    }
    hints_.resize(argCount_);
    for (int i = 0; i < argCount_; ++i) {
      ArgHint& hint = hints_[static_cast<size_t>(i)];
      const char* text = slots_[static_cast<size_t>(i)].c_str();
      // A slot the decode gives no kind (an assignment's target) is looked
      // up by name, if at all.
      const bool kindless = !HasKind(i);
      switch (kindless ? ARG_NAME : kind(i)) {
        case ARG_NAME:
          if (auto name = NameRef::Prepare(in, frames, text)) {
            hint.kind = ArgHint::kName;
            hint.name = name.get();
            names_.push_back(std::move(name));
          }
          break;
        case ARG_NUMBER: {
          if (ReadsAsWholeNumber(text, hint.number)) hint.kind = ArgHint::kWholeNumber;
          const char* literal = SkipBlanks(const_cast<char*>(text));
          auto readings = std::make_unique<LiteralReadings>(ReadNumberLiteral(literal));
          hint.literal = readings.get();
          literals_.push_back(std::move(readings));
          break;
        }
        case ARG_EXPRESSION:
          if (auto expression = Expression::Compile(in, frames, text)) {
            hint.kind = ArgHint::kExpression;
            hint.expression = expression.get();
            expressions_.push_back(std::move(expression));
          }
          break;
        default:
          break;
      }
      hinted_ = hinted_ || hint.kind != ArgHint::kNone || hint.literal != nullptr;
    }
  }
  return decoded;
}

void KeptDecode::WriteInto(ArgBlock* block, char* line) const {
  block->opcode = opcode_;
  block->argCount = argCount_;
  block->argText = line + argTextOffset_;
  for (size_t i = 0; i < slots_.size(); ++i) std::memcpy(block->args[i], slots_[i].c_str(), slots_[i].size() + 1);
  for (const auto& [at, kind] : kinds_) block->kinds[at] = kind;
  block->resultType = kNoResult;
  block->hints = hinted_ ? hints_.data() : nullptr;
}

}  // namespace linerun::compiled
