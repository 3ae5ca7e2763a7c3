// Compiling an expression: the text evaluator's reduction, made once on a
// working copy of the text, recording what each group reads instead of
// computing it. Every test below mirrors one the evaluator makes; where
// the evaluator would stop with an error or meet input it leaves open,
// compiling gives up and the expression keeps its text.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "compiled/eval_frames.h"
#include "compiled/expression.h"
#include "compiled/expression_code.h"
#include "compiled/native_calls.h"
#include "core/clib.h"
#include "core/decoder.h"
#include "core/interpreter.h"
#include "core/opcodes.h"
#include "expr/evaluator.h"

namespace linerun::compiled {
namespace {

void ChooseStepCodes(std::vector<NumberStep>& program);
bool IsPair(const std::vector<NumberStep>& program);

using expr::IdentifierEnd;
using expr::IsAsciiPunctuation;
using expr::IsNamedValueChar;
using expr::LastOpenParen;
using expr::ToUpperAscii;
using expr::IsSlotByte;
using expr::kEmptyGroupByte;
using expr::kMaxOperands;
using expr::kMaxOperators;
using expr::kNameSlotByte;
using expr::kNumberSlotByte;
using expr::kWorkTextSize;

// A reference written inside an identifier (an index holding parentheses)
// becomes part of its text, with the evaluator's own slot numbers, which
// this form does not reproduce.
bool HoldsReference(const char* begin, const char* end) {
  for (const char* p = begin; p < end; ++p) {
    if (IsSlotByte(*p)) return true;
  }
  return false;
}

// What an earlier group left in a reference: a value, or a name.
struct StoredResult {
  bool isName = false;
  std::string name;  // with its "-" when negated
};

class Compiler {
 public:
  Compiler(Interpreter& in, EvalFrames& frames, ExpressionCode& code) : in_(in), frames_(frames), code_(code) {}
  bool Compile(const char* text);

 private:
  bool ReadGroup(char* start, bool parenthesised, char*& close, GroupCode& group);
  char* ReadOperand(char* at, bool& negateNext, GroupCode& group);
  char* ReadStringLiteral(char* at, OperandCode& out);
  char* ReadConstantReference(char* at, OperandCode& out);
  char* ReadNamedValue(char* at, OperandCode& out);
  char* ReadSlotReference(char* at, OperandCode& out);
  char* ReadNumberLiteral(char* at, OperandCode& out);
  char* ReadIdentifier(char* at, OperandCode& out);
  char* ReadCall(char* start, char* end, OperandCode& out);
  bool PlanGroup(GroupCode& group, bool last);
  bool PlanPart(GroupCode& group, PartCode& part);
  bool StoreResults(char* start, char* close, GroupCode& group);
  void PrepareName(OperandCode& operand);
  void FoldArgumentLists();
  void FuseNumericGroups();
  bool FuseInto(GroupCode& group, const GroupCode& before, const std::vector<int>& readers);
  bool LastIsLoneCall() const;
  bool OnlyOneCall() const;
  static bool OnlyNames(const CallCode& call);

  Interpreter& in_;
  EvalFrames& frames_;
  ExpressionCode& code_;
  char work_[kWorkTextSize];
  std::vector<StoredResult> stored_;
  int storedCount_ = 0;
};

bool Compiler::Compile(const char* text) {
  const size_t length = strnlen(text, expr::kMaxExpressionLength + 1);
  if (length > static_cast<size_t>(expr::kMaxExpressionLength)) return false;
  for (size_t i = 0; i < length; ++i) {
    if (IsSlotByte(text[i])) return false;
  }
  std::memcpy(work_, text, length);
  work_[length] = '\0';
  for (;;) {
    char* open = LastOpenParen(work_);
    char* start = open != nullptr ? open : work_;
    char* close = nullptr;
    GroupCode group;
    if (!ReadGroup(start, open != nullptr, close, group) || !PlanGroup(group, open == nullptr)) return false;
    if (open == nullptr) {
      code_.singleName = group.parts.size() == 1 && group.parts[0].isName;
      // A whole expression that names a SUB or label runs it.
      if (code_.singleName) code_.runsCommands = true;
      storedCount_ += static_cast<int>(group.parts.size());
      code_.groups.push_back(std::move(group));
      if (storedCount_ > kMaxStoredResults) return false;
      FoldArgumentLists();
      for (GroupCode& each : code_.groups) {
        for (OperandCode& operand : each.operands) {
          if (operand.call != nullptr) PlanQuickArguments(*operand.call);
        }
      }
      FuseNumericGroups();
      for (GroupCode& each : code_.groups) {
        ChooseStepCodes(each.program);
        ChooseStepCodes(each.fusedProgram);
        each.pair = IsPair(each.program) && each.storedNumbers.empty();
      }
      const GroupCode& lastGroup = code_.groups.back();
      code_.oneNumericGroup = lastGroup.numeric && lastGroup.calls.empty() &&
                              (code_.groups.size() == 1 ||
                               (code_.groups.size() == 2 && lastGroup.fused && lastGroup.fusedStoredNumbers.empty()));
      code_.lastLoneCall = LastIsLoneCall();
      code_.oneCall = OnlyOneCall();
      code_.oneNativeCall = code_.oneCall && OnlyNames(*code_.groups.back().operands[0].call);
      if (code_.singleName && code_.groups.size() == 1) {
        const GroupCode& only = code_.groups.back();
        const OperandCode& operand = only.operands[only.parts[0].first];
        if (operand.name != nullptr) code_.loneName = &operand;
      }
      return true;
    }
    if (!StoreResults(open, close, group)) return false;
    code_.groups.push_back(std::move(group));
  }
}

bool Compiler::ReadGroup(char* start, bool parenthesised, char*& close, GroupCode& group) {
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
    const char c = *at;
    if (expr::StartsOperand(c)) {
      at = ReadOperand(at, negateNext, group);
    } else if (group.operators.size() != group.operands.size() && IsAsciiPunctuation(c)) {
      if (group.operators.size() == static_cast<size_t>(kMaxOperators)) return false;
      uint8_t op = expr::kOpEnd;
      const int length = expr::ReadOperator(at, op);
      if (length == 0) return false;
      group.operators.push_back(op);
      at += length;
    } else if (c == '-') {
      negateNext = true;
      ++at;
    } else if (IsDigit(c) || c == '&' || c == '.') {
      at = ReadOperand(at, negateNext, group);
    } else {
      ++at;
    }
    if (at == nullptr) return false;
  }
}

char* Compiler::ReadOperand(char* at, bool& negateNext, GroupCode& group) {
  if (group.operands.size() == static_cast<size_t>(kMaxOperands)) return nullptr;
  OperandCode operand;
  operand.negated = negateNext;
  negateNext = false;
  const char c = *at;
  char* next;
  if (c == '"') {
    next = ReadStringLiteral(at, operand);
  } else if (static_cast<unsigned char>(c) == kConstRefByte) {
    next = ReadConstantReference(at, operand);
  } else if (IsAsciiLetter(c) || static_cast<unsigned char>(c) == kTokenByte || c == '#') {
    next = ReadIdentifier(at, operand);
  } else if (c == '@') {
    next = ReadNamedValue(at, operand);
  } else if (IsSlotByte(c)) {
    next = ReadSlotReference(at, operand);
  } else {
    next = ReadNumberLiteral(at, operand);
  }
  if (next != nullptr) group.operands.push_back(std::move(operand));
  return next;
}

char* Compiler::ReadStringLiteral(char* at, OperandCode& out) {
  char* closing = std::strchr(at + 1, '"');
  if (closing == nullptr || HoldsReference(at + 1, closing)) return nullptr;
  out.source = Source::kString;
  out.text.assign(at + 1, closing);
  std::memset(at, ' ', static_cast<size_t>(closing - at + 1));
  return closing + 1;
}

char* Compiler::ReadConstantReference(char* at, OperandCode& out) {
  const auto high = static_cast<unsigned char>(at[1]);
  if (high == 0 || IsSlotByte(at[1])) return nullptr;
  const auto low = static_cast<unsigned char>(at[2]);
  if (low == 0 || IsSlotByte(at[2])) return nullptr;
  const int entry = (high & 31) * 16 + (low - kHalfBase);
  if (entry < 0 || entry >= kConstTableSize) return nullptr;
  out.source = Source::kConstant;
  out.entry = entry;
  return at + 3;
}

char* Compiler::ReadNamedValue(char* at, OperandCode& out) {
  char* end = at + 1;
  out.source = Source::kNamedValue;
  for (; IsNamedValueChar(*end); ++end) out.text.push_back(ToUpperAscii(*end));
  return end;
}

char* Compiler::ReadSlotReference(char* at, OperandCode& out) {
  const int slot = static_cast<unsigned char>(at[1]) - 1;
  if (slot < 0 || slot >= static_cast<int>(stored_.size())) return nullptr;
  const StoredResult& result = stored_[static_cast<size_t>(slot)];
  if (at[0] != kNameSlotByte) {
    out.source = Source::kStored;
    out.stored = static_cast<uint16_t>(slot);
    return at + 2;
  }
  std::string name = result.name;
  if (!name.empty() && name[0] == '-') {
    out.negated = true;
    name.erase(0, 1);
  }
  out.source = Source::kName;
  out.text = std::move(name);
  PrepareName(out);
  return at + 2;
}

char* Compiler::ReadNumberLiteral(char* at, OperandCode& out) {
  out.source = Source::kNumber;
  // "&" turns the character after it into "x": not a reference.
  if (*at == '&' && IsSlotByte(at[1])) return nullptr;
  return expr::ReadNumberText(at, out.number);
}

char* Compiler::ReadIdentifier(char* at, OperandCode& out) {
  char* end = IdentifierEnd(at);
  if (HoldsReference(at, end)) return nullptr;
  if (IsSlotByte(*end)) return ReadCall(at, end, out);
  char* nameEnd = expr::TrimTrailingBlanks(at, end);
  out.source = Source::kName;
  out.text.assign(at, nameEnd);
  PrepareName(out);
  return end;
}

void Compiler::PrepareName(OperandCode& operand) {
  operand.name = NameRef::Prepare(in_, frames_, operand.text.c_str());
  // A name looked up from its text may be a command's, which then runs.
  if (operand.name == nullptr || operand.name->runsCommands()) code_.runsCommands = true;
}

char* Compiler::ReadCall(char* start, char* end, OperandCode& out) {
  auto call = std::make_unique<CallCode>();
  if (static_cast<unsigned char>(*start) == kTokenByte) {
    const int opcode = LineOpcode(start);
    if (opcode < 0) return nullptr;
    call->opcode = static_cast<uint16_t>(opcode);
  } else {
    char* nameEnd = expr::TrimTrailingBlanks(start, end);
    if (nameEnd - start > kMaxArgLength) return nullptr;
    call->named = true;
    call->routine.assign(start, nameEnd);
    call->routineRef = NameRef::Prepare(in_, frames_, call->routine.c_str());
  }
  const int first = call->named ? 1 : 0;
  char* at = end;
  for (; IsSlotByte(*at); at += 2) {
    if (at[1] == '\0') return nullptr;
    if (*at == kEmptyGroupByte) continue;
    if (first + static_cast<int>(call->arguments.size()) == kMaxArgs) return nullptr;
    const int slot = static_cast<unsigned char>(at[1]) - 1;
    if (slot < 0 || slot >= static_cast<int>(stored_.size())) return nullptr;
    const StoredResult& result = stored_[static_cast<size_t>(slot)];
    CallArgument argument;
    argument.isName = *at == kNameSlotByte;
    argument.stored = static_cast<uint16_t>(slot);
    if (argument.isName) {
      if (result.name.size() > static_cast<size_t>(kMaxArgLength)) return nullptr;
      argument.name = result.name;
      if (argument.name[0] != '-') argument.hint = NameRef::Prepare(in_, frames_, argument.name.c_str());
    }
    call->arguments.push_back(std::move(argument));
  }
  if (!call->named) call->native = FindNativeCall(in_, call->opcode, call->arguments.size());
  // A text function runs no other command and releases nothing, whether it
  // runs natively or from a block of its own; what it is given might.
  bool runsNoOther = call->native != nullptr;
  for (const CallArgument& argument : call->arguments) {
    if (argument.isName && (argument.hint == nullptr || argument.hint->runsCommands())) runsNoOther = false;
  }
  if (!runsNoOther) code_.runsCommands = true;
  out.source = Source::kCall;
  out.call = std::move(call);
  return at;
}

// Which names get resolved and in what order, the parts between commas
// and what each part yields.
bool Compiler::PlanGroup(GroupCode& group, bool last) {
  const size_t operands = group.operands.size();
  const size_t operators = group.operators.size();
  // Operands without an operator between them, or an operator without a
  // right side: inputs the evaluator leaves open.
  if (!(operands == operators + 1 || (operands == 0 && operators == 0))) return false;
  std::vector<bool> resolved(operands, false);
  for (size_t i = 0; i < operators; ++i) {
    if (group.operators[i] == ',') continue;
    for (size_t side = i; side <= i + 1 && side < operands; ++side) {
      if (group.operands[side].source == Source::kName && !resolved[side]) {
        resolved[side] = true;
        group.resolve.push_back(static_cast<uint8_t>(side));
      }
    }
  }
  size_t first = 0;
  for (size_t i = 0; i <= operators && operands > 0; ++i) {
    if (i < operators && group.operators[i] != ',') continue;
    PartCode part;
    part.first = static_cast<uint8_t>(first);
    part.count = static_cast<uint8_t>(i + 1 - first);
    const OperandCode& lone = group.operands[first];
    if (part.count == 1 && lone.source == Source::kName && !resolved[first]) {
      part.isName = true;
      part.nameResult = (lone.negated ? "-" : "") + lone.text;
    }
    if (!PlanPart(group, part)) return false;
    if (!last) part.stored = static_cast<int16_t>(storedCount_ + static_cast<int>(group.parts.size()));
    group.parts.push_back(std::move(part));
    first = i + 1;
  }
  group.separate = !group.parts.empty();
  for (const PartCode& part : group.parts) group.separate = group.separate && part.count == 1;
  group.joinsTexts = last && group.parts.size() == 1 && group.parts[0].count > 1 && group.parts[0].allJoins;
  group.numeric = group.parts.size() == 1 && !group.parts[0].isName;
  size_t callCount = 0;
  for (const OperandCode& operand : group.operands) callCount += operand.source == Source::kCall ? 1 : 0;
  for (const OperandCode& operand : group.operands) {
    const Source source = operand.source;
    const bool plainName = source == Source::kName && operand.name != nullptr && !operand.name->runsCommands();
    // What only running tells to be a number or a text.
    const bool numberOrText = plainName || source == Source::kStored || source == Source::kCall;
    if (!numberOrText && source != Source::kNumber && source != Source::kConstant) group.numeric = false;
    if ((!numberOrText && source != Source::kString) || operand.negated) group.joinsTexts = false;
  }
  group.joinEndsInOnlyCall =
      group.joinsTexts && callCount == 1 && group.operands.back().source == Source::kCall;
  if (!group.numeric) return true;
  for (const NumericStep& step : group.parts[0].numeric) {
    NumberStep number;
    number.op = step.op;
    if (step.op == 0) {
      const OperandCode& operand = group.operands[step.operand];
      number.operand.source = operand.source;
      number.operand.negated = operand.negated;
      number.operand.stored = operand.stored;
      number.operand.entry = operand.entry;
      // The evaluator negates a literal once it is read, as any number.
      number.operand.number = operand.negated ? -operand.number : operand.number;
      number.operand.name = operand.name.get();
      if (operand.source == Source::kStored) group.storedNumbers.push_back(operand.stored);
      if (operand.source == Source::kCall) {
        number.operand.stored = step.operand;
        group.calls.push_back(step.operand);
      }
    }
    // An operand pushed only to be taken by the operator after it goes
    // with that operator.
    if (step.op != 0 && !group.program.empty() && group.program.back().op == 0 && group.program.size() > 1) {
      number.operand = group.program.back().operand;
      number.withOperand = true;
      group.program.back() = number;
      continue;
    }
    group.program.push_back(number);
  }
  std::sort(group.calls.begin(), group.calls.end());
  return true;
}

// An argument list of names and literals, f(a, 2, "x"), does nothing when
// it runs but hand its operands to the call after it: where calls alone
// read its results, they take its literals as constants and it is not
// run. (The string flag it would set is set again by the group of the
// call, which always has an operand.)
void Compiler::FoldArgumentLists() {
  std::vector<bool> readAsOperand(static_cast<size_t>(storedCount_), false);
  for (const GroupCode& group : code_.groups) {
    for (const OperandCode& operand : group.operands) {
      if (operand.source == Source::kStored) readAsOperand[operand.stored] = true;
    }
  }
  for (GroupCode& group : code_.groups) {
    if (!group.separate || group.parts.empty() || group.parts[0].stored < 0) continue;
    bool foldable = true;
    for (const PartCode& part : group.parts) {
      const Source source = group.operands[part.first].source;
      const bool literal = source == Source::kNumber || source == Source::kString;
      foldable = foldable && (part.isName || (literal && !readAsOperand[static_cast<size_t>(part.stored)]));
    }
    if (!foldable) continue;
    for (GroupCode& later : code_.groups) {
      for (OperandCode& operand : later.operands) {
        if (operand.call == nullptr) continue;
        for (CallArgument& argument : operand.call->arguments) {
          if (argument.isName) continue;
          for (const PartCode& part : group.parts) {
            if (part.isName || argument.stored != static_cast<uint16_t>(part.stored)) continue;
            const OperandCode& literal = group.operands[part.first];
            auto constant = std::make_unique<expr::Operand>();
            if (literal.source == Source::kString) {
              constant->kind = expr::OperandKind::kString;
              constant->text.Assign(literal.text.c_str());
            } else {
              constant->kind = expr::OperandKind::kNumber;
              constant->value = literal.negated ? -literal.number : literal.number;
            }
            argument.constant = std::move(constant);
          }
        }
      }
    }
    group.folded = true;
  }
}

// A group of numbers whose one result only the next group reads, as a
// number where nothing before it there reads a name or applies an
// operator, is worked out inside that group's program: the next group
// resolves no name before it in any case, and the inner group's errors
// still stop the program before the outer group reads a name.
void Compiler::FuseNumericGroups() {
  // How many operands and call arguments read each stored result.
  std::vector<int> readers(static_cast<size_t>(storedCount_), 0);
  for (const GroupCode& group : code_.groups) {
    for (const OperandCode& operand : group.operands) {
      if (operand.source == Source::kStored) ++readers[operand.stored];
      if (operand.call == nullptr) continue;
      for (const CallArgument& argument : operand.call->arguments) {
        if (!argument.isName && argument.constant == nullptr) ++readers[argument.stored];
      }
    }
  }
  for (size_t g = 1; g < code_.groups.size(); ++g) {
    GroupCode& before = code_.groups[g - 1];
    if (FuseInto(code_.groups[g], before, readers)) before.deferred = true;
  }
}

bool Compiler::FuseInto(GroupCode& group, const GroupCode& before, const std::vector<int>& readers) {
  const auto plainNumbers = [](const GroupCode& g) { return g.numeric && g.calls.empty() && !g.folded; };
  if (!plainNumbers(group) || !plainNumbers(before) || before.fused || before.deferred) return false;
  if (before.parts.size() != 1 || before.parts[0].stored < 0) return false;
  const auto slot = static_cast<uint16_t>(before.parts[0].stored);
  if (readers[slot] != 1) return false;
  std::vector<NumberStep> program;
  bool spliced = false;
  for (const NumberStep& step : group.program) {
    const bool readsSlot = step.operand.source == Source::kStored && step.operand.stored == slot &&
                           (step.op == 0 || step.withOperand);
    if (!readsSlot) {
      // Before the inner group's place: nothing that reads a name or applies an operator.
      if (!spliced && (step.op != 0 || step.operand.source == Source::kName)) return false;
      program.push_back(step);
      continue;
    }
    if (spliced || step.operand.negated) return false;
    spliced = true;
    program.insert(program.end(), before.program.begin(), before.program.end());
    program.back().endsInnerGroup = true;
    if (step.op != 0) {
      NumberStep apply;
      apply.op = step.op;
      program.push_back(apply);
    }
  }
  if (!spliced) return false;
  int depth = 0;
  for (const NumberStep& step : program) {
    if (step.op == 0) ++depth;
    if (step.op != 0 && !step.withOperand) --depth;
    if (depth > expr::kMaxOperands) return false;
  }
  group.fused = true;
  group.fusedProgram = std::move(program);
  group.fusedStoredNumbers = before.storedNumbers;
  for (uint16_t stored : group.storedNumbers) {
    if (stored != slot) group.fusedStoredNumbers.push_back(stored);
  }
  return true;
}

// Each step's code, by its operator and the kind of operand it reads.
// Reads of anything but a literal, a plain name or a call's result (added
// or pushed) go the general way, and so does a step that ends an inner
// group where an operator before it may have failed (it checks for that
// error; +, - and * never fail).
bool IsPair(const std::vector<NumberStep>& program) {
  if (program.size() != 2) return false;
  const StepCode first = program[0].code;
  const StepCode second = program[1].code;
  return (first == StepCode::kPushLiteral || first == StepCode::kPushName) &&
         second >= StepCode::kAddLiteral && second <= StepCode::kApplyName;
}

void ChooseStepCodes(std::vector<NumberStep>& program) {
  bool mayHaveFailed = false;
  for (NumberStep& step : program) {
    const Source source = step.operand.source;
    const bool reads = step.op == 0 || step.withOperand;
    const bool literal = reads && source == Source::kNumber;
    const bool name = reads && source == Source::kName;
    // A call's result, run already, not negated.
    const bool call = reads && source == Source::kCall && !step.operand.negated;
    const bool neverFails = step.op == 0 || step.op == '+' || step.op == '-' || step.op == '*';
    step.code = StepCode::kGeneral;
    const bool checksError = step.endsInnerGroup && (mayHaveFailed || !neverFails);
    mayHaveFailed = mayHaveFailed || !neverFails;
    if (checksError || (reads && !literal && !name && !call)) continue;
    if (step.op == 0) {
      step.code = literal ? StepCode::kPushLiteral : name ? StepCode::kPushName : StepCode::kPushCall;
      continue;
    }
    if (call) {
      if (step.op == '+') step.code = StepCode::kAddCall;
      continue;
    }
    // Each operator's codes for its three kinds of right operand.
    const auto pick = [&](StepCode top, StepCode onLiteral, StepCode onName) {
      return !reads ? top : literal ? onLiteral : onName;
    };
    switch (step.op) {
      case '+': step.code = pick(StepCode::kAddTop, StepCode::kAddLiteral, StepCode::kAddName); break;
      case '-': step.code = pick(StepCode::kSubTop, StepCode::kSubLiteral, StepCode::kSubName); break;
      case '*': step.code = pick(StepCode::kMulTop, StepCode::kMulLiteral, StepCode::kMulName); break;
      default: step.code = pick(StepCode::kApplyTop, StepCode::kApplyLiteral, StepCode::kApplyName); break;
    }
  }
}

// The last group is one call, not negated: the expression's text result is
// the call's own.
bool Compiler::LastIsLoneCall() const {
  const GroupCode& last = code_.groups.back();
  return last.operands.size() == 1 && last.operands[0].source == Source::kCall && !last.operands[0].negated;
}

// The whole expression is one call whose argument lists were all folded:
// nothing runs but the call.
bool Compiler::OnlyOneCall() const {
  if (!LastIsLoneCall()) return false;
  for (size_t g = 0; g + 1 < code_.groups.size(); ++g) {
    if (!code_.groups[g].folded) return false;
  }
  return true;
}

// A native call whose arguments are names and constants: it reads no
// stored result.
bool Compiler::OnlyNames(const CallCode& call) {
  if (call.native == nullptr) return false;
  for (const CallArgument& argument : call.arguments) {
    if (!argument.isName && argument.constant == nullptr) return false;
  }
  return true;
}

// The postfix order of a part's numeric operators: every level is
// left-associative, so an operator first applies those before it of the
// same or a higher level.
bool Compiler::PlanPart(GroupCode& group, PartCode& part) {
  std::vector<uint8_t> pending;
  const auto level = [](uint8_t op) { return expr::NumericLevel(op); };
  part.numeric.push_back({0, part.first});
  for (int k = 0; k + 1 < part.count; ++k) {
    const uint8_t op = group.operators[static_cast<size_t>(part.first + k)];
    if (level(op) == 0) return false;
    if (op != '+') part.allJoins = false;
    while (!pending.empty() && level(pending.back()) >= level(op)) {
      part.numeric.push_back({pending.back(), 0});
      pending.pop_back();
    }
    pending.push_back(op);
    part.numeric.push_back({0, static_cast<uint8_t>(part.first + k + 1)});
  }
  while (!pending.empty()) {
    part.numeric.push_back({pending.back(), 0});
    pending.pop_back();
  }
  return true;
}

// Writes the group's results over its text as the evaluator writes them,
// so that the groups read after it see the same references.
bool Compiler::StoreResults(char* start, char* close, GroupCode& group) {
  const int count = static_cast<int>(group.parts.size());
  char* const workEnd = work_ + kWorkTextSize;
  if (start + 2 * (count == 0 ? 1 : count) >= workEnd) return false;
  char* const textEnd = start + std::strlen(start);
  char* at = start;
  for (const PartCode& part : group.parts) {
    StoredResult result;
    result.isName = part.isName;
    result.name = part.nameResult;
    stored_.push_back(std::move(result));
    ++storedCount_;
    if (storedCount_ > kMaxStoredResults) return false;
    at[0] = part.isName ? kNameSlotByte : kNumberSlotByte;
    at[1] = static_cast<char>(stored_.size());
    at += 2;
  }
  if (count == 0) {
    at[0] = kEmptyGroupByte;
    at[1] = 1;
    at += 2;
  }
  if (at > textEnd) *at = '\0';
  if (close != nullptr) {
    if (at <= close) std::memset(at, ' ', static_cast<size_t>(close - at + 1));
  } else if (*at != '\0') {
    *at = ' ';
  }
  return true;
}

}  // namespace

Expression::Expression(std::unique_ptr<ExpressionCode> code, EvalFrames& frames)
    : code_(std::move(code)), frames_(&frames) {}

Expression::~Expression() = default;

std::unique_ptr<Expression> Expression::Compile(Interpreter& in, EvalFrames& frames, const char* text) {
  auto code = std::make_unique<ExpressionCode>();
  code->text = text;
  Compiler compiler(in, frames, *code);
  if (!compiler.Compile(text)) return nullptr;
  return std::unique_ptr<Expression>(new Expression(std::move(code), frames));
}

const std::string& Expression::text() const { return code_->text; }

bool Expression::runsCommands() const { return code_->runsCommands; }

ExpressionOrText::ExpressionOrText(Interpreter& in, EvalFrames& frames, const char* text)
    : text_(text), compiled_(Expression::Compile(in, frames, text)) {}

double ExpressionOrText::EvaluateText(Interpreter& in) const { return in.Evaluate(text_.c_str()); }

}  // namespace linerun::compiled
