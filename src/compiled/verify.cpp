/*
 * Runs a kept or compiled form against the plain text form of the same work and hands
 * VerifyMismatch a description when the outcomes differ. For an evaluation, the scratch storage,
 * error code and failing name are put back between the two runs, so both start alike and the text
 * run's state is what remains. For a decode, the line is decoded again into the caller's block and
 * compared with the kept one.
 */
#include "compiled/verify.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/interpreter.h"

namespace linerun::compiled::verify {

void CheckRecord(Interpreter& in, const std::string& name, const Symbol* found) {
  // The walk takes a writable pointer, so it gets a copy and the caller's name stays untouched.
  std::string copy = name;
  const Symbol* walked = in.FindRecordByText(copy.data());
  if (walked != found) VerifyMismatch("the lookup of " + name);
}

namespace {

struct EvaluationState {
  double value = 0;
  uint8_t error = 0;
  uint32_t isString = 0;
  std::string text;
  std::string failingName;

  static EvaluationState Of(const Interpreter& in, double value) {
    EvaluationState state;
    state.value = value;
    state.error = in.errorCode;
    state.isString = in.stringResult;
    // Text is captured only when the string flag is set; otherwise it stays empty, so leftover
    // scratch bytes cannot count as a difference.
    if (state.isString && in.sysString != nullptr && in.sysString->data != nullptr) {
      state.text = reinterpret_cast<const char*>(in.sysString->data);
    }
    state.failingName = in.unresolvedName;
    return state;
  }
  bool operator==(const EvaluationState& other) const {
    // Comparing bytes tells 0.0 from -0.0, which == would not; the second test lets two NaNs match
    // whatever their bits.
    const bool sameValue = std::memcmp(&value, &other.value, sizeof value) == 0 ||
                           (value != value && other.value != other.value);
    // Once both runs stopped with the same error, their values are not compared.
    return error == other.error && isString == other.isString && text == other.text &&
           failingName == other.failingName && (error != 0 || sameValue);
  }
};

// What an evaluation may write where the program can read it: the scratch
// symbols' storage and the pointer result's target. Both evaluations must
// start from the same of it, or an expression that reads a scratch result
// (s + SYSTEM_STRING0) would read in the second what the first wrote.
class ScratchState {
 public:
  explicit ScratchState(Interpreter& in) : in_(in) {
    for (Symbol* symbol : Symbols()) {
      std::string bytes;
      if (symbol != nullptr && Block(*symbol) != nullptr) {
        bytes.assign(reinterpret_cast<const char*>(Block(*symbol)), Bytes(*symbol));
      }
      saved_.push_back(std::move(bytes));
    }
    if (in.sysPointer != nullptr) {
      target_ = in.sysPointer->target;
      targetSerial_ = in.sysPointer->targetSerial;
    }
  }
  void Restore() const {
    size_t k = 0;
    for (Symbol* symbol : Symbols()) {
      // Saved copies pair with symbols by position, so the index advances for a null symbol too;
      // the constructor stored an empty string for it.
      const std::string& bytes = saved_[k++];
      // A block whose size changed since the save is left alone, since the copy would no longer
      // fit it.
      if (symbol != nullptr && Block(*symbol) != nullptr && bytes.size() == Bytes(*symbol)) {
        std::memcpy(Block(*symbol), bytes.data(), bytes.size());
      }
    }
    if (in_.sysPointer != nullptr) {
      in_.sysPointer->target = target_;
      in_.sysPointer->targetSerial = targetSerial_;
    }
  }

 private:
  std::vector<Symbol*> Symbols() const {
    return {in_.sysString, in_.sysInt, in_.sysFloat, in_.sysDouble, in_.sysPointer, in_.sysInt64};
  }
  static unsigned char* Block(const Symbol& symbol) { return symbol.base != nullptr ? symbol.base : symbol.data; }
  static size_t Bytes(const Symbol& symbol) {
    // A STRING's count is already its size in bytes; for other types, 3 elements of 4 bytes give
    // 12.
    const size_t element = symbol.type == STRING ? 1 : static_cast<size_t>(ElementSize(symbol.type));
    return static_cast<size_t>(symbol.count) * element;
  }

  Interpreter& in_;
  std::vector<std::string> saved_;
  Symbol* target_ = nullptr;
  uint32_t targetSerial_ = 0;
};

}  // namespace

double CheckEvaluation(Interpreter& in, const std::string& text, const std::function<double()>& compiled) {
  const uint8_t errorBefore = in.errorCode;
  const std::string nameBefore = in.unresolvedName;
  const ScratchState scratch(in);
  // The compiled call runs before Of reads the interpreter, so the captured state is what that
  // call left behind.
  const EvaluationState fast = EvaluationState::Of(in, compiled());
  scratch.Restore();
  in.errorCode = errorBefore;
  // The extra byte copies the terminator; the name came from this same buffer, so it fits.
  std::memcpy(in.unresolvedName, nameBefore.c_str(), nameBefore.size() + 1);
  const EvaluationState slow = EvaluationState::Of(in, in.Evaluate(text.c_str()));
  if (!(fast == slow)) {
    VerifyMismatch("the evaluation of " + text + ": compiled " + std::to_string(fast.value) + " error " +
             std::to_string(fast.error) + ", text " + std::to_string(slow.value) + " error " +
             std::to_string(slow.error));
  }
  // The text run came last, so its value goes with the error and scratch state now in the
  // interpreter.
  return slow.value;
}

void CheckDecode(Interpreter& in, const ArgBlock& kept, char* line, ArgBlock* scratch) {
  const uint8_t before = in.errorCode;
  // Only the kinds a decode writes are compared: an assignment's target
  // has none.
  constexpr auto kUnwritten = static_cast<ArgKind>(-1);
  for (ArgKind& kind : scratch->kinds) kind = kUnwritten;
  const bool decoded = in.DecodeFixedLine(scratch, line);
  // The decode's effect on the error code is undone, so the check does not disturb the run.
  in.errorCode = before;
  const std::string where = std::string("the decode of ") + line;
  if (!decoded) VerifyMismatch(where + " (it no longer decodes)");
  // argText is compared by address, not content: both blocks must point at the same place.
  if (scratch->opcode != kept.opcode || scratch->argCount != kept.argCount || scratch->argText != kept.argText) {
    VerifyMismatch(where);
  }
  for (int i = 0; i < kept.argCount; ++i) {
    const bool kindDiffers = scratch->kinds[i] != kUnwritten && scratch->kinds[i] != kept.kinds[i];
    if (std::strcmp(scratch->args[i], kept.args[i]) != 0 || kindDiffers) {
      VerifyMismatch(where + " (argument " + std::to_string(i) + ")");
    }
  }
}

}  // namespace linerun::compiled::verify
