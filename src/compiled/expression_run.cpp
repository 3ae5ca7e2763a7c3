// Evaluating a compiled expression: the groups in their reduction order,
// each read, resolved, negated and combined as the text evaluator would.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <string_view>

#include "commands/control/routines.h"
#include "commands/strings/text_args.h"
#include "compiled/eval_frames.h"
#include "compiled/expression.h"
#include "compiled/expression_code.h"
#include "compiled/native_calls.h"
#include "compiled/verify.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/numbers.h"
#include "core/opcodes.h"
#include "expr/evaluator.h"
#include "expr/numeric_operators.h"
#include "expr/operand_values.h"

namespace linerun::compiled {
namespace {

using expr::BlockLease;
using expr::Operand;
using expr::OperandKind;

// The text "%d" writes for a whole number, and its hint.
void WriteWholeArgument(int32_t whole, char* slot, ArgHint& hint) {
  const std::to_chars_result written = std::to_chars(slot, slot + kMaxArgLength, whole);
  *written.ptr = '\0';
  hint.kind = ArgHint::kWholeNumber;
  hint.number = whole;
}

void CopyOperand(const Operand& from, Operand& to) {
  to.kind = from.kind;
  to.negated = from.negated;
  to.value = from.value;
  to.text.Assign(from.text);
}

// A group of numbers alone, computed without operands of its own. Its
// reads and lookups have no effect a second run would change, so a group
// that turns out to hold a string is simply run again in full.
enum class Numeric : uint8_t { kDone, kFailed, kNotNumbers };

Numeric Fail(Interpreter& in, uint8_t error) {
  in.errorCode = error;
  return Numeric::kFailed;
}

// A plain name's number, negated where marked: false when it cannot be
// read as one (the group holds a string, or the lookup failed: `numeric`
// says which).
[[gnu::always_inline]] inline bool ReadName(Interpreter& in, const NumberOperand& operand, double& number,
                                           Numeric& numeric) {
  Symbol* const searched = operand.name->Search(in);
  if (const Symbol* plain = operand.name->FindPlainInt(in, searched)) {
    number = expr::NumberOf(*plain);
    if (operand.negated) number = -number;
    return true;
  }
  const Symbol* symbol = operand.name->FindWithoutMembersFrom(in, true, searched);
  if (symbol == nullptr) {
    if (in.errorCode != 0) {
      numeric = Numeric::kFailed;
      return false;
    }
    number = 0;  // a command run for the name that left no result
  } else if (symbol->type == STRING) {
    numeric = Numeric::kNotNumbers;
    return false;
  } else {
    number = expr::NumberOf(*symbol);
  }
  if (operand.negated) number = -number;
  return true;
}

// Any operand's number, as ReadName for a name.
inline bool ReadNumber(Interpreter& in, const NumberOperand& operand, const Operand* stored, const Operand* calls,
                       double& number, Numeric& numeric) {
  switch (operand.source) {
    case Source::kNumber: number = operand.number; return true;
    case Source::kName: return ReadName(in, operand, number, numeric);
    case Source::kConstant: number = in.constTable[operand.entry]; break;
    case Source::kCall: number = calls[operand.stored].value; break;
    default: number = stored[operand.stored].value; break;
  }
  if (operand.negated) number = -number;
  return true;
}

// An operator other than +, - and *, which have step codes of their own:
// the common ones inline, the rest by the operator table's function.
inline double ApplyOther(uint8_t op, double left, double right, uint8_t& failed) {
  switch (op) {
    case '/': return expr::Divide(left, right, failed);
    case '%': return expr::Remainder(left, right, failed);
    case '=': return left == right ? 1.0 : 0.0;
    case '<': return left < right ? 1.0 : 0.0;
    case '>': return left > right ? 1.0 : 0.0;
    case expr::kOpLessEqual: return left <= right ? 1.0 : 0.0;
    case expr::kOpGreaterEqual: return left >= right ? 1.0 : 0.0;
    default: return expr::ApplyNumericOperator(op, left, right, failed);
  }
}

// Any operator.
inline double Apply(uint8_t op, double left, double right, uint8_t& failed) {
  // The commonest tested one by one: a shared jump table guesses badly
  // when a group's operators differ from step to step.
  if (op == '+') return left + right;
  if (op == '*') return left * right;
  if (op == '-') return left - right;
  return ApplyOther(op, left, right, failed);
}

// A group of numbers alone, run as its postfix program: the operands are
// read in the order they are written (a name is resolved where it stands,
// which for a group without commas is the order the evaluator resolves its
// names in; reading a literal, a constant or a stored result has no
// effect). The evaluator resolves every name before it applies any
// operator, so an operator's error waits until the last name is read.
// `calls` holds the results of the group's calls, run already, by operand.
// The value on top of the stack is kept apart from the rest, and each step
// goes straight on to the next step's code (one indirect jump per code,
// which the processor learns each code's successors for).
Numeric ComputeProgram(Interpreter& in, const std::vector<NumberStep>& program,
                       const std::vector<uint16_t>& storedNumbers, const Operand* stored, const Operand* calls,
                       double& value) {
  for (uint16_t slot : storedNumbers) {
    if (stored[slot].kind != OperandKind::kNumber) return Numeric::kNotNumbers;
  }
  // The values below the top; the first push puts a 0 under its value.
  double stack[expr::kMaxOperands + 1];
  double top = 0;
  int depth = 0;
  uint8_t error = 0;
  uint8_t failed = 0;
  Numeric numeric = Numeric::kDone;
  double read = 0;
  double right = 0;
  static const void* const kCodes[] = {
      &&general, &&pushLiteral, &&pushName, &&pushCall, &&addTop, &&subTop, &&mulTop, &&applyTop,
      &&addLiteral, &&subLiteral, &&mulLiteral, &&applyLiteral, &&addName, &&subName, &&mulName, &&applyName,
      &&addCall,
  };
  static_assert(std::size(kCodes) == static_cast<size_t>(StepCode::kCount));
  const NumberStep* step = program.data();
  const NumberStep* const end = step + program.size();
#define LINERUN_NEXT_STEP()                                           \
  do {                                                                \
    if (++step == end) goto done;                                     \
    goto* kCodes[static_cast<size_t>(step->code)];                    \
  } while (false)
  if (step == end) goto done;
  goto* kCodes[static_cast<size_t>(step->code)];
pushLiteral:
  stack[depth++] = top;
  top = step->operand.number;
  LINERUN_NEXT_STEP();
pushName:
  if (!ReadName(in, step->operand, read, numeric)) return numeric;
  stack[depth++] = top;
  top = read;
  LINERUN_NEXT_STEP();
pushCall:
  stack[depth++] = top;
  top = calls[step->operand.stored].value;
  LINERUN_NEXT_STEP();
addCall:
  top = top + calls[step->operand.stored].value;
  LINERUN_NEXT_STEP();
addTop:
  top = stack[--depth] + top;
  LINERUN_NEXT_STEP();
subTop:
  top = stack[--depth] - top;
  LINERUN_NEXT_STEP();
mulTop:
  top = stack[--depth] * top;
  LINERUN_NEXT_STEP();
addLiteral:
  top = top + step->operand.number;
  LINERUN_NEXT_STEP();
subLiteral:
  top = top - step->operand.number;
  LINERUN_NEXT_STEP();
mulLiteral:
  top = top * step->operand.number;
  LINERUN_NEXT_STEP();
addName:
  if (!ReadName(in, step->operand, read, numeric)) return numeric;
  top = top + read;
  LINERUN_NEXT_STEP();
subName:
  if (!ReadName(in, step->operand, read, numeric)) return numeric;
  top = top - read;
  LINERUN_NEXT_STEP();
mulName:
  if (!ReadName(in, step->operand, read, numeric)) return numeric;
  top = top * read;
  LINERUN_NEXT_STEP();
applyTop:
  right = top;
  top = stack[--depth];
  goto applyOther;
applyLiteral:
  right = step->operand.number;
  goto applyOther;
applyName:
  if (!ReadName(in, step->operand, right, numeric)) return numeric;
  goto applyOther;
general:
  if (step->op == 0) {
    if (!ReadNumber(in, step->operand, stored, calls, read, numeric)) return numeric;
    stack[depth++] = top;
    top = read;
    LINERUN_NEXT_STEP();
  }
  if (step->withOperand) {
    if (!ReadNumber(in, step->operand, stored, calls, right, numeric)) return numeric;
  } else {
    right = top;
    top = stack[--depth];
  }
  failed = 0;
  top = Apply(step->op, top, right, failed);
  if (error == 0) error = failed;
  // (An inner group ends on an operator: one of one operand has none.)
  if (error != 0 && step->endsInnerGroup) return Fail(in, error);
  LINERUN_NEXT_STEP();
// The codes of the operators other than +, - and *, which cannot end an
// inner group when they may fail (such a step is a general one).
applyOther:
  failed = 0;
  top = ApplyOther(step->op, top, right, failed);
  if (error == 0) error = failed;
  LINERUN_NEXT_STEP();
#undef LINERUN_NEXT_STEP
done:
  in.stringResult = 0;
  if (error != 0) return Fail(in, error);
  value = top;
  return Numeric::kDone;
}

// A pair's program (see GroupCode::pair) as ComputeProgram runs it: the
// operand read, the operator's operand read, the operator applied, and its
// error, if any, reported once both are read.
Numeric ComputePair(Interpreter& in, const std::vector<NumberStep>& program, double& value) {
  const NumberStep& first = program[0];
  const NumberStep& second = program[1];
  Numeric numeric = Numeric::kDone;
  double left = first.operand.number;
  if (first.code == StepCode::kPushName && !ReadName(in, first.operand, left, numeric)) return numeric;
  double right = second.operand.number;
  const bool onName = second.code >= StepCode::kAddName;
  if (onName && !ReadName(in, second.operand, right, numeric)) return numeric;
  uint8_t failed = 0;
  double result;
  switch (second.code) {
    case StepCode::kAddLiteral: case StepCode::kAddName: result = left + right; break;
    case StepCode::kSubLiteral: case StepCode::kSubName: result = left - right; break;
    case StepCode::kMulLiteral: case StepCode::kMulName: result = left * right; break;
    default: result = ApplyOther(second.op, left, right, failed); break;
  }
  in.stringResult = 0;
  if (failed != 0) return Fail(in, failed);
  value = result;
  return Numeric::kDone;
}

Numeric ComputeNumbers(Interpreter& in, const GroupCode& group, const Operand* stored, const Operand* calls,
                       double& value) {
  if (group.pair) return ComputePair(in, group.program, value);
  return ComputeProgram(in, group.program, group.storedNumbers, stored, calls, value);
}

// A group with the group before it worked out inside it.
Numeric ComputeFused(Interpreter& in, const GroupCode& group, const Operand* stored, double& value) {
  return ComputeProgram(in, group.fusedProgram, group.fusedStoredNumbers, stored, nullptr, value);
}

// A text to be joined: plain data, so that a frame's worth of them costs
// nothing to set up.
struct TextPiece {
  const char* at;
  size_t size;
  TextPiece& operator=(std::string_view text) {
    at = text.data();
    size = text.size();
    return *this;
  }
};

class Evaluation {
 public:
  Evaluation(Interpreter& in, EvalFrame& frame, const ExpressionCode& code) : in_(in), frame_(frame), code_(code) {}

  bool Run(double& value) {
    const size_t groups = code_.groups.size();
    const size_t before = code_.lastLoneCall ? groups - 1 : groups;
    for (size_t g = 0; g < before; ++g) {
      const GroupCode& group = code_.groups[g];
      if (group.folded) continue;
      // Worked out inside the next group, unless that one held a text.
      if (group.deferred && !code_.groups[g + 1].heldText) continue;
      if (group.fused && !group.heldText) {
        const Numeric numeric = RunFusedGroup(group, g + 1 == groups);
        if (numeric == Numeric::kDone) continue;
        if (numeric == Numeric::kFailed) return false;
        // Each group in its own place after all: back to the inner one,
        // which runs now that this one is marked.
        group.heldText = true;
        g -= 2;  // the inner group is at g - 1 >= 0; unsigned wrap-around is defined
        continue;
      }
      if (!RunGroup(group, g + 1 == groups)) return false;
    }
    if (code_.lastLoneCall) return RunOnlyCall(value);
    // A last group worked out as numbers, or joined straight into
    // SYSTEM_STRING0, leaves the expression's value in hand.
    if (finalInHand_) {
      value = finalValue_;
      return true;
    }
    return FinalValue(value);
  }

 private:
  bool Fail(uint8_t code) {
    in_.errorCode = code;
    return false;
  }

  Numeric RunFusedGroup(const GroupCode& group, bool last) {
    double value = 0;
    const Numeric numeric = ComputeFused(in_, group, frame_.stored, value);
    if (numeric == Numeric::kDone) KeepNumber(group, last, value);
    return numeric;
  }

  void KeepNumber(const GroupCode& group, bool last, double value) {
    Operand& result = ResultOf(group.parts[0], 0, last);
    result.kind = OperandKind::kNumber;
    result.value = value;
    if (last) {
      frame_.results.count = 1;
      finalInHand_ = true;
      finalValue_ = value;
    }
  }

  // The calls of a numeric group run first, in the order they are
  // written, as the evaluator reads its operands before it resolves any
  // name; their results wait in the group's operands, where the general
  // path finds them if the group turns out not to be numbers.
  Numeric RunNumericGroup(const GroupCode& group, bool last, bool& callsRan) {
    Operand* operands = frame_.group.operands;
    if (!group.calls.empty()) {
      for (uint16_t slot : group.storedNumbers) {
        if (frame_.stored[slot].kind != OperandKind::kNumber) return Numeric::kNotNumbers;
      }
      callsRan = true;
      for (uint8_t i : group.calls) {
        Operand& out = operands[i];
        out.negated = group.operands[i].negated;
        out.value = 0;
        out.text.Assign(nullptr);
        if (!RunCall(*group.operands[i].call, out)) return Numeric::kFailed;
      }
      for (uint8_t i : group.calls) {
        if (operands[i].kind != OperandKind::kNumber) return Numeric::kNotNumbers;
      }
    }
    double value = 0;
    const Numeric numeric = ComputeNumbers(in_, group, frame_.stored, operands, value);
    if (numeric == Numeric::kDone) KeepNumber(group, last, value);
    return numeric;
  }

  // Each operand read straight into its result: what reading, negating
  // and combining a group of lone operands comes to.
  bool RunSeparateGroup(const GroupCode& group, bool last) {
    for (size_t k = 0; k < group.parts.size(); ++k) {
      const PartCode& part = group.parts[k];
      Operand& result = ResultOf(part, k, last);
      if (part.isName) {
        result.kind = OperandKind::kName;
        continue;
      }
      if (!ReadOperand(group.operands[part.first], result)) return false;
      if (result.negated && result.kind == OperandKind::kNumber) result.value = -result.value;
    }
    const bool startsWithString = !group.parts[0].isName && ResultOf(group.parts[0], 0, last).kind == OperandKind::kString;
    in_.stringResult = startsWithString && group.operators.empty() ? 1 : 0;
    if (last) frame_.results.count = static_cast<int>(group.parts.size());
    return true;
  }

  bool RunGroup(const GroupCode& group, bool last) {
    bool callsRan = false;
    bool namesRead = false;
    if (group.numeric && !group.heldText) {
      const Numeric numeric = RunNumericGroup(group, last, callsRan);
      if (numeric != Numeric::kNotNumbers) return numeric == Numeric::kDone;
      group.heldText = true;
    } else if (group.joinsTexts && !group.joinedOther) {
      switch (RunJoin(group)) {
        case Joined::kDone: return true;
        case Joined::kFailed: return false;
        case Joined::kOther: break;
      }
      group.joinedOther = true;
      callsRan = true;
      namesRead = true;
    }
    if (group.separate && !callsRan) return RunSeparateGroup(group, last);
    return RunGeneral(group, last, callsRan, namesRead);
  }

  // The evaluator's way with a group: every operand read (the calls run,
  // unless they ran already), then the names resolved (unless their values
  // were read already), then combined.
  bool RunGeneral(const GroupCode& group, bool last, bool callsRan, bool namesRead) {
    expr::Group& operands = frame_.group;
    const size_t count = group.operands.size();
    operands.operandCount = static_cast<int>(count);
    operands.operatorCount = static_cast<int>(group.operators.size());
    if (!group.operators.empty()) std::memcpy(operands.operators, group.operators.data(), group.operators.size());
    for (size_t i = 0; i < count; ++i) {
      const Source source = group.operands[i].source;
      if ((callsRan && source == Source::kCall) || (namesRead && source == Source::kName)) continue;
      if (!ReadOperand(group.operands[i], operands.operands[i])) return false;
    }
    if (!namesRead) {
      for (uint8_t i : group.resolve) {
        if (!Resolve(group.operands[i], operands.operands[i])) return false;
      }
    }
    for (size_t i = 0; i < count; ++i) {
      Operand& operand = operands.operands[i];
      if (operand.negated && operand.kind == OperandKind::kNumber) operand.value = -operand.value;
    }
    if (count > 0) {
      const bool startsWithString = operands.operands[0].kind == OperandKind::kString;
      const bool joinsOrStandsAlone = group.operators.empty() || group.operators[0] == '+';
      in_.stringResult = startsWithString && joinsOrStandsAlone ? 1 : 0;
    }
    return Combine(group, last);
  }

  enum class Joined : uint8_t { kDone, kFailed, kOther };

  // The last group joining texts, built straight into SYSTEM_STRING0: the
  // calls run and the names are resolved in the evaluator's order, each
  // name's text taken where its lookup leaves it (a later lookup of the
  // same record may select another element), and the texts the evaluator
  // would copy, join and copy again go there once, cut where its copies
  // would cut them. kOther when an operand is not a text (or a text lies
  // in SYSTEM_STRING0 itself): the calls have run and the names' values
  // are in the group's operands, for the general way to go on from.
  Joined RunJoin(const GroupCode& group) {
    Operand* operands = frame_.group.operands;
    const size_t count = group.operands.size();
    bool texts = true;
    for (size_t i = 0; i < count; ++i) {
      const OperandCode& code = group.operands[i];
      if (code.source != Source::kCall) continue;
      Operand& out = operands[i];
      out.negated = false;
      out.value = 0;
      out.text.Assign(nullptr);
      if (!RunCall(*code.call, out, group.joinEndsInOnlyCall)) return Joined::kFailed;
      texts = texts && out.kind == OperandKind::kString;
    }
    // The last operand's text left in SYSTEM_STRING0 stays there while
    // nothing before the join can write there: the names are all plain
    // variables found already, whose lookups run no command. Otherwise it
    // is read now, as it would have been straight after the call.
    Operand& lastOperand = operands[count - 1];
    bool callInScratch = group.joinEndsInOnlyCall && lastOperand.kind == OperandKind::kString;
    if (callInScratch && !NamesFoundPlainly(group)) {
      if (!TakeScratchText(lastOperand)) return Joined::kFailed;
      callInScratch = false;
    }
    // Left unset but for the operands the loops below reach.
    TextPiece pieces[expr::kMaxOperands];
    uint32_t pieceOfName = 0;  // a bit for each name whose text was taken
    static_assert(expr::kMaxOperands <= 32);
    for (uint8_t i : group.resolve) {
      const Symbol* symbol = group.operands[i].name->Find(in_, true);
      if (symbol == nullptr && in_.errorCode != 0) return Joined::kFailed;
      if (symbol != nullptr && symbol->type == STRING &&
          !InScratchString(in_, reinterpret_cast<const char*>(symbol->data))) {
        pieces[i] = expr::VariableText(*symbol);
        pieceOfName |= 1u << i;
        continue;
      }
      texts = false;
      operands[i].negated = false;
      if (!ReadResolved(symbol, operands[i])) return Joined::kFailed;
    }
    const expr::TextArea area = expr::ScratchStringArea(in_);
    for (size_t i = 0; i < count && texts; ++i) {
      const OperandCode& code = group.operands[i];
      if (code.source == Source::kString) {
        pieces[i] = std::string_view(code.text.data(), std::min(code.text.size(), expr::kMaxTextLength));
      } else if (code.source == Source::kStored) {
        const Operand& stored = frame_.stored[code.stored];
        texts = stored.kind == OperandKind::kString;
        pieces[i] = stored.text.text();
      } else if (code.source == Source::kCall && !callInScratch) {
        pieces[i] = operands[i].text.text();
      }
    }
    if (!texts || area.at == nullptr) {
      if (callInScratch && !TakeScratchText(lastOperand)) return Joined::kFailed;
      return KeepNameTexts(group, pieces, pieceOfName);
    }
    const size_t limit = std::min(area.room - 1, expr::kMaxTextLength);
    size_t length = 0;
    size_t copied = count;
    if (callInScratch) {
      // The call's text first moves to where the join puts it, as the
      // pieces before it are written over where it lies.
      copied = count - 1;
      for (size_t i = 0; i < copied; ++i) length = std::min(length + pieces[i].size, limit);
      const size_t size = strnlen(area.at, std::min(area.room, expr::kMaxTextLength));
      const size_t taken = std::min(size, limit - length);
      if (taken > 0) std::memmove(area.at + length, area.at, taken);
      area.at[length + taken] = '\0';
      length = 0;
    }
    for (size_t i = 0; i < copied && length < limit; ++i) {
      const size_t taken = std::min(pieces[i].size, limit - length);
      if (taken > 0) std::memcpy(area.at + length, pieces[i].at, taken);
      length += taken;
    }
    if (!callInScratch) area.at[length] = '\0';
    in_.stringResult = 1;
    finalInHand_ = true;
    finalValue_ = 0;
    return Joined::kDone;
  }

  // Whether every name of the group is a plain variable its prepared
  // lookup finds, SYSTEM_STRING0 aside: a lookup of it then runs nothing,
  // evaluates nothing and leaves SYSTEM_STRING0 as it is.
  bool NamesFoundPlainly(const GroupCode& group) {
    for (uint8_t i : group.resolve) {
      const NameRef& name = *group.operands[i].name;
      if (name.indexed()) return false;
      const Symbol* symbol = name.Search(in_);
      if (symbol == nullptr || symbol == in_.sysString) return false;
    }
    return true;
  }

  // A call's text result read from SYSTEM_STRING0 into its operand.
  bool TakeScratchText(Operand& operand) { return expr::ReadCommandResult(in_, STRING, operand) || Fail(kErrNoMemory); }

  // The texts of the names taken so far, into their operands as resolving
  // them would have read them.
  Joined KeepNameTexts(const GroupCode& group, const TextPiece* pieces, uint32_t pieceOfName) {
    for (uint8_t i : group.resolve) {
      if ((pieceOfName & (1u << i)) == 0) continue;
      Operand& operand = frame_.group.operands[i];
      operand.kind = OperandKind::kString;
      operand.negated = false;
      operand.value = 0;
      if (!expr::AssignText(operand.text, pieces[i].size == 0 ? "" : pieces[i].at, pieces[i].size)) {
        in_.errorCode = kErrNoMemory;
        return Joined::kFailed;
      }
    }
    return Joined::kOther;
  }

  // A name's value from the record it was resolved to (null: a command run
  // for the name that left no result), as Resolve reads it.
  bool ReadResolved(const Symbol* symbol, Operand& operand) {
    if (symbol != nullptr) return expr::ReadVariable(*symbol, operand) || Fail(kErrNoMemory);
    operand.kind = OperandKind::kNumber;
    operand.value = 0;
    operand.text.Assign(nullptr);
    return true;
  }

  // Where part k's result goes: a stored slot, or the last group's results.
  Operand& ResultOf(const PartCode& part, size_t k, bool last) {
    return last ? frame_.results.items[k] : frame_.stored[part.stored];
  }

  bool Combine(const GroupCode& group, bool last) {
    const Operand* operands = frame_.group.operands;
    bool direct = true;
    for (const PartCode& part : group.parts) {
      if (part.count == 1) continue;
      const OperandKind first = operands[part.first].kind;
      if (first != OperandKind::kNumber && !(first == OperandKind::kString && part.allJoins)) {
        direct = false;
        break;
      }
      for (int k = 1; k < part.count && direct; ++k) direct = operands[part.first + k].kind == first;
      if (!direct) break;
    }
    if (!direct) return CombineAsTheEvaluatorDoes(group, last);
    for (size_t k = 0; k < group.parts.size(); ++k) {
      const PartCode& part = group.parts[k];
      Operand& result = ResultOf(part, k, last);
      const Operand& lone = operands[part.first];
      if (part.count == 1) {
        if (part.isName) {
          result.kind = OperandKind::kName;
        } else if (!CopyValue(lone, result)) {
          return false;
        }
      } else if (lone.kind == OperandKind::kNumber) {
        double value = 0;
        if (!Compute(part, value)) return false;
        result.kind = OperandKind::kNumber;
        result.value = value;
      } else if (!Join(part, result)) {
        return false;
      }
    }
    if (last) frame_.results.count = static_cast<int>(group.parts.size());
    return true;
  }

  static bool CopyValue(const Operand& from, Operand& to) {
    to.kind = from.kind;
    to.negated = from.negated;
    to.value = from.value;
    if (from.kind != OperandKind::kString) return true;
    return to.text.Assign(from.text);
  }

  bool Compute(const PartCode& part, double& value) {
    double stack[expr::kMaxOperands];
    int depth = 0;
    uint8_t error = 0;
    for (const NumericStep& step : part.numeric) {
      if (step.op == 0) {
        stack[depth++] = frame_.group.operands[step.operand].value;
        continue;
      }
      const double right = stack[--depth];
      stack[depth - 1] = Apply(step.op, stack[depth - 1], right, error);
      if (error != 0) return Fail(error);
    }
    value = stack[0];
    return true;
  }

  // The group's operands are read again before any is used again, so the
  // first one's text is taken over rather than copied.
  bool Join(const PartCode& part, Operand& result) {
    Operand* operands = frame_.group.operands;
    result.kind = OperandKind::kString;
    result.negated = operands[part.first].negated;
    result.value = operands[part.first].value;
    result.text.Swap(operands[part.first].text);
    for (int k = 1; k < part.count; ++k) {
      if (!expr::AppendText(result.text, operands[part.first + k].text.text())) return Fail(kErrNoMemory);
    }
    return true;
  }

  // Mixed kinds: the evaluator's own combination, names passed on with
  // their texts as it passes them.
  bool CombineAsTheEvaluatorDoes(const GroupCode& group, bool last) {
    for (const PartCode& part : group.parts) {
      Operand& lone = frame_.group.operands[part.first];
      if (part.isName && !lone.text.Assign(group.operands[part.first].text.c_str())) return Fail(kErrNoMemory);
    }
    const uint8_t error = expr::Combine(frame_.group, frame_.results);
    if (error != 0) return Fail(error);
    if (last) return true;
    for (size_t k = 0; k < group.parts.size(); ++k) CopyOperand(frame_.results.items[k], frame_.stored[group.parts[k].stored]);
    return true;
  }

  bool ReadOperand(const OperandCode& code, Operand& out) {
    out.negated = code.negated;
    switch (code.source) {
      case Source::kNumber:
        out.kind = OperandKind::kNumber;
        out.value = code.number;
        out.text.Assign(nullptr);
        return true;
      case Source::kString:
        out.kind = OperandKind::kString;
        out.value = 0;
        return expr::AssignText(out.text, code.text.data(), code.text.size()) || Fail(kErrNoMemory);
      case Source::kConstant:
        out.kind = OperandKind::kNumber;
        out.value = in_.constTable[code.entry];
        out.text.Assign(nullptr);
        return true;
      case Source::kNamedValue: {
        int32_t value = 0;
        if (!in_.namedConsts.Get(code.text.c_str(), value)) {
          in_.NoteFailingName(code.text.c_str());
          return Fail(kErrUndefinedNamedValue);
        }
        out.kind = OperandKind::kNumber;
        out.value = static_cast<uint32_t>(value);
        out.text.Assign(nullptr);
        return true;
      }
      case Source::kStored: {
        const Operand& stored = frame_.stored[code.stored];
        out.kind = stored.kind;
        out.value = stored.value;
        if (stored.kind == OperandKind::kString) return out.text.Assign(stored.text) || Fail(kErrNoMemory);
        out.text.Assign(nullptr);
        return true;
      }
      case Source::kCall:
        out.value = 0;
        out.text.Assign(nullptr);
        return RunCall(*code.call, out);
      case Source::kName:
        out.kind = OperandKind::kName;
        out.value = 0;
        return true;
    }
    return Fail(kErrGeneral);
  }

  // A name operand looked up: by its prepared lookup, or from its text.
  const Symbol* FindName(const OperandCode& code) {
    return code.name != nullptr ? code.name->Find(in_, true) : FindFromText(in_, code.text, true);
  }

  bool Resolve(const OperandCode& code, Operand& operand) {
    const Symbol* symbol = FindName(code);
    if (symbol == nullptr && in_.errorCode != 0) return false;
    return ReadResolved(symbol, operand);
  }

  bool RunCall(const CallCode& call, Operand& out, bool textStaysInScratch = false) {
    if (call.native != nullptr) {
      switch (RunNativeCall(in_, *call.native, call, frame_.stored, out, textStaysInScratch)) {
        case NativeOutcome::kDone: return true;
        case NativeOutcome::kFailed: return false;
        case NativeOutcome::kNotNative: break;
      }
    }
    return DispatchCall(call, out, textStaysInScratch);
  }

  // A call run as its command is: its arguments written into a block of
  // their own, then dispatched; a SUB given only whole numbers and plain
  // names takes them without the block. Kept apart from the native path,
  // which then needs none of this one's room.
  [[gnu::noinline]] bool DispatchCall(const CallCode& call, Operand& out, bool textStaysInScratch) {
    Symbol* routine = nullptr;
    if (call.named) {
      routine = call.routineRef != nullptr ? call.routineRef->Find(in_, false) : FindFromText(in_, call.routine, false);
      if (routine == nullptr || routine->type != LABEL_0) return in_.errorCode != 0 ? false : Fail(kErrGeneral);
      SubArgument arguments[kMaxArgs];
      // Only where CALL's handler is the command's own (tests install others).
      if (!routine->isLibraryFunction && call.routineRef != nullptr &&
          in_.handlerTable[Opcode::OP_CALL_SUB] == &commands::CallSub && ReadSubArguments(call, arguments)) {
        return CallSubDirectly(routine, arguments, static_cast<int>(call.arguments.size()), out, textStaysInScratch);
      }
    }
    BlockLease lease(in_);
    if (lease.block() == nullptr) return Fail(kErrNoMemory);
    ArgBlock& block = *lease.block();
    ArgHint hints[kMaxArgs];
    int index = 0;
    hints[0] = ArgHint{};
    if (call.named) {
      std::memcpy(block.args[0], call.routine.c_str(), call.routine.size() + 1);
      block.kinds[0] = ARG_NAME;
      if (call.routineRef != nullptr) {
        hints[0].kind = ArgHint::kName;
        hints[0].name = call.routineRef.get();
      }
      block.opcode = routine->isLibraryFunction ? Opcode::OP_CALL_LIBRARY_FUNCTION : Opcode::OP_CALL_SUB;
      index = 1;
    } else {
      block.opcode = call.opcode;
    }
    for (const CallArgument& argument : call.arguments) {
      hints[index] = ArgHint{};
      if (!WriteArgument(argument, block, index, hints[index])) return false;
      ++index;
    }
    block.argCount = static_cast<uint16_t>(index);
    if (index == 0) block.args[0][0] = '\0';
    block.resultType = kNoResult;
    block.argText = block.args[0];
    block.hints = hints;
    const ArgBlock* done = in_.Dispatch(&block);
    block.hints = nullptr;
    if (in_.errorCode != 0) return false;
    const int32_t resultType = done != nullptr ? block.resultType : kNoResult;
    return TakeCallResult(in_, resultType, out, textStaysInScratch) || Fail(kErrNoMemory);
  }

 public:
  // A whole expression that is one call: its text result, already in
  // SYSTEM_STRING0, is what the expression leaves there (the evaluator
  // copies it out and back, which changes no byte).
  bool RunOnlyCall(double& value) {
    Operand& result = frame_.results.items[0];
    result.negated = false;
    result.value = 0;
    if (!RunCall(*code_.groups.back().operands[0].call, result, true)) return false;
    in_.stringResult = result.kind == OperandKind::kString ? 1 : 0;
    value = result.kind == OperandKind::kNumber ? result.value : 0;
    return true;
  }

 private:

  // Whether every argument is a value already worked out and a whole
  // number, or a plain name with its prepared lookup: what the block would
  // carry as that number or that name's hint, which the SUB's call then
  // takes as they are.
  bool ReadSubArguments(const CallCode& call, SubArgument* arguments) const {
    if (call.arguments.size() + 1 > static_cast<size_t>(kMaxArgs)) return false;
    SubArgument* next = arguments;
    for (const CallArgument& argument : call.arguments) {
      next->name = nullptr;
      next->number = 0;
      if (argument.isName) {
        if (argument.hint == nullptr || argument.name[0] == '-') return false;
        next->name = argument.hint.get();
      } else {
        const Operand& value = ValueOf(argument, frame_.stored);
        if (value.kind == OperandKind::kString || !IsWholeInt32(value.value, next->number)) return false;
      }
      ++next;
    }
    return true;
  }

  bool CallSubDirectly(Symbol* routine, const SubArgument* arguments, int count, Operand& out,
                       bool textStaysInScratch) {
    int32_t resultType = kNoResult;
    const bool done = CallSubWith(in_, routine, arguments, count, resultType);
    if (in_.errorCode != 0) return false;
    return TakeCallResult(in_, done ? resultType : kNoResult, out, textStaysInScratch) || Fail(kErrNoMemory);
  }

  bool WriteArgument(const CallArgument& argument, ArgBlock& block, int index, ArgHint& hint) {
    char* slot = block.args[index];
    if (argument.isName) {
      std::memcpy(slot, argument.name.c_str(), argument.name.size() + 1);
      block.kinds[index] = argument.name[0] == '-' ? ARG_EXPRESSION : ARG_NAME;
      if (argument.hint != nullptr) {
        hint.kind = ArgHint::kName;
        hint.name = argument.hint.get();
      }
      return true;
    }
    const Operand& value = ValueOf(argument, frame_.stored);
    if (value.kind == OperandKind::kString) {
      if (!expr::FormatStringArgument(value.text.text(), slot)) return Fail(kErrGeneral);
      block.kinds[index] = ARG_STRING;
      return true;
    }
    int32_t whole = 0;
    if (IsWholeInt32(value.value, whole)) {
      WriteWholeArgument(whole, slot, hint);
    } else if (!expr::FormatNumberArgument(value.value, slot)) {
      return Fail(kErrGeneral);
    }
    block.kinds[index] = ARG_NUMBER;
    return true;
  }

  bool FinalValue(double& value) {
    const expr::GroupResults& results = frame_.results;
    if (code_.singleName) return ResolveSingleName(value);
    return expr::FinalValueOf(in_, results, value) || Fail(kErrGeneral);
  }

  // The whole expression is one name: a variable's value, or a SUB, label
  // or library function run as a line of its own.
  bool ResolveSingleName(double& value) {
    value = 0;
    const GroupCode& group = code_.groups.back();
    const OperandCode& code = group.operands[group.parts[0].first];
    return ResolveFoundName(code, FindName(code), value);
  }

 public:
  // The same, once the name's lookup gave `symbol`.
  bool ResolveFoundName(const OperandCode& code, const Symbol* symbol, double& value) {
    value = 0;
    Operand& name = frame_.results.items[0];
    name.negated = code.negated;
    if (symbol == nullptr) {
      in_.stringResult = 0;
      return in_.errorCode == 0;
    }
    if (symbol->type == LABEL_0) {
      if (!CallLabel(code.text, name)) return false;
    } else if (!expr::ReadVariable(*symbol, name)) {
      return Fail(kErrNoMemory);
    }
    in_.stringResult = name.kind == OperandKind::kString ? 1 : 0;
    if (name.kind == OperandKind::kString) {
      return expr::CopyToScratchString(in_, name.text.text(), std::strlen(name.text.text())) || Fail(kErrGeneral);
    }
    value = name.negated ? -name.value : name.value;
    return true;
  }

 private:
  bool CallLabel(const std::string& text, Operand& out) {
    ArgBlock* block = in_.nestedArgs;
    if (block == nullptr) return Fail(kErrGeneral);
    std::string line = text;
    const ArgBlock* done = in_.RunText(line.data(), block);
    if (in_.errorCode != 0) return false;
    return expr::ReadCommandResult(in_, done != nullptr ? block->resultType : kNoResult, out) || Fail(kErrNoMemory);
  }

  Interpreter& in_;
  EvalFrame& frame_;
  const ExpressionCode& code_;
  bool finalInHand_ = false;
  double finalValue_ = 0;
};

// `work(evaluation, value)` in a frame of its own: the expression's value,
// or 0 when it fails (no string result then).
template <typename Work>
double InFrame(Interpreter& in, EvalFrames& frames, const ExpressionCode& code, Work work) {
  EvalFrame* frame = frames.Enter();
  if (frame == nullptr) {
    in.errorCode = kErrNoMemory;
    return 0;
  }
  double value = 0;
  Evaluation evaluation(in, *frame, code);
  const bool ok = work(evaluation, value);
  frames.Leave();
  if (!ok) {
    in.stringResult = 0;
    return 0;
  }
  return value;
}

}  // namespace

double Expression::Evaluate(Interpreter& in) const {
  if constexpr (verify::kOn) {
    if (!code_->runsCommands) return verify::CheckEvaluation(in, code_->text, [&] { return EvaluateCompiled(in); });
  }
  return EvaluateCompiled(in);
}

// The expression is one name: a variable of a number type is read as the
// evaluator reads it, without a frame; anything else (a text, a character,
// a routine to run) is resolved in one, from the record already found.
double Expression::EvaluateLoneName(Interpreter& in) const {
  const OperandCode& name = *code_->loneName;
  const Symbol* symbol = name.name->Find(in, true);
  if (symbol == nullptr) return 0;
  if (symbol->type != STRING && symbol->type != CHAR && symbol->type != LABEL_0) {
    const double number = expr::NumberOf(*symbol);
    return name.negated ? -number : number;
  }
  return InFrame(in, *frames_, *code_, [&](Evaluation& evaluation, double& value) {
    return evaluation.ResolveFoundName(name, symbol, value);
  });
}

double Expression::EvaluateCompiled(Interpreter& in) const {
  in.stringResult = 0;
  if (code_->loneName != nullptr) return EvaluateLoneName(in);
  // One group of numbers alone needs no frame: nothing is stored.
  const GroupCode& last = code_->groups.back();
  if (code_->oneNumericGroup && !last.heldText) {
    double value = 0;
    switch (last.fused ? ComputeFused(in, last, nullptr, value) : ComputeNumbers(in, last, nullptr, nullptr, value)) {
      case Numeric::kDone: return value;
      case Numeric::kFailed: in.stringResult = 0; return 0;
      case Numeric::kNotNumbers: last.heldText = true; break;
    }
  }
  return EvaluateInFrame(in);
}

// Apart from the groups of numbers alone, which then save no more
// registers than they use.
double Expression::EvaluateInFrame(Interpreter& in) const {
  // One text function given names and constants: no frame, and its text
  // result stays where it left it.
  if (code_->oneNativeCall) {
    expr::Operand result;
    const CallCode& call = *code_->groups.back().operands[0].call;
    switch (RunNativeCall(in, *call.native, call, nullptr, result, true)) {
      case NativeOutcome::kDone:
        in.stringResult = result.kind == OperandKind::kString ? 1 : 0;
        return result.kind == OperandKind::kNumber ? result.value : 0;
      case NativeOutcome::kFailed:
        in.stringResult = 0;
        return 0;
      case NativeOutcome::kNotNative: break;
    }
  }
  return InFrame(in, *frames_, *code_, [](Evaluation& evaluation, double& value) { return evaluation.Run(value); });
}

}  // namespace linerun::compiled
