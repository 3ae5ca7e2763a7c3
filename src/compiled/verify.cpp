#include "compiled/verify.h"

#include <cstring>

#include "core/interpreter.h"

namespace linerun::compiled::verify {

void CheckRecord(Interpreter& in, const std::string& name, const Symbol* found) {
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
    if (state.isString && in.sysString != nullptr && in.sysString->data != nullptr) {
      state.text = reinterpret_cast<const char*>(in.sysString->data);
    }
    state.failingName = in.unresolvedName;
    return state;
  }
  bool operator==(const EvaluationState& other) const {
    const bool sameValue = std::memcmp(&value, &other.value, sizeof value) == 0 ||
                           (value != value && other.value != other.value);
    return error == other.error && isString == other.isString && text == other.text &&
           failingName == other.failingName && (error != 0 || sameValue);
  }
};

}  // namespace

double CheckEvaluation(Interpreter& in, const std::string& text, const std::function<double()>& compiled) {
  const uint8_t errorBefore = in.errorCode;
  const std::string nameBefore = in.unresolvedName;
  const EvaluationState fast = EvaluationState::Of(in, compiled());
  in.errorCode = errorBefore;
  std::memcpy(in.unresolvedName, nameBefore.c_str(), nameBefore.size() + 1);
  const EvaluationState slow = EvaluationState::Of(in, in.Evaluate(text.c_str()));
  if (!(fast == slow)) {
    VerifyMismatch("the evaluation of " + text + ": compiled " + std::to_string(fast.value) + " error " +
             std::to_string(fast.error) + ", text " + std::to_string(slow.value) + " error " +
             std::to_string(slow.error));
  }
  return slow.value;
}

void CheckDecode(Interpreter& in, const ArgBlock& kept, char* line, ArgBlock* scratch) {
  const uint8_t before = in.errorCode;
  // Only the kinds a decode writes are compared: an assignment's target
  // has none.
  constexpr auto kUnwritten = static_cast<ArgKind>(-1);
  for (ArgKind& kind : scratch->kinds) kind = kUnwritten;
  const bool decoded = in.DecodeFixedLine(scratch, line);
  in.errorCode = before;
  const std::string where = std::string("the decode of ") + line;
  if (!decoded) VerifyMismatch(where + " (it no longer decodes)");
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
