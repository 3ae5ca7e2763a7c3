#include "compiled/native_calls.h"

#include <cstring>
#include <utility>
#include <vector>

#include "commands/strings/text_args.h"
#include "commands/strings/text_functions.h"
#include "compiled/expression_code.h"
#include "core/cell.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/numbers.h"
#include "core/opcode_table.h"
#include "core/opcodes.h"
#include "expr/operand_values.h"

namespace linerun::compiled {

using expr::Operand;
using expr::OperandKind;

namespace {

// The most arguments a native's quick reading takes.
constexpr size_t kMaxQuickArgs = 3;

// The arguments of a compiled call, read as GetArgValue reads the texts a
// call writes for them: a name (ARG_NAME) looked up when read, a whole
// number (ARG_NUMBER) or a text (ARG_STRING) as written.
class CallArgReader final : public ArgReader {
 public:
  CallArgReader(Interpreter& in, const CallCode& call, const Operand* stored)
      : in_(in), call_(call), stored_(stored) {}

  // Whether every argument is of those kinds and fits its slot, so that
  // writing the block could not have failed.
  static bool Readable(const CallCode& call, const Operand* stored) {
    for (const CallArgument& argument : call.arguments) {
      if (argument.isName) {
        if (argument.name[0] == '-') return false;  // an expression
        continue;
      }
      const Operand& value = ValueOf(argument, stored);
      int32_t whole = 0;
      if (value.kind == OperandKind::kString) {
        if (std::strlen(value.text.text()) > expr::kMaxStringArgument) return false;
      } else if (!IsWholeInt32(value.value, whole)) {
        return false;
      }
    }
    return true;
  }

  bool Read(int index, int wanted, ArgValue& value) override {
    std::memset(&value, 0, sizeof value);
    const CallArgument* argument = ArgumentAt(index);
    if (argument == nullptr) return false;
    if (argument->isName) {
      Symbol* symbol = FindNamed(*argument);
      if (symbol == nullptr) return false;
      in_.ReadSymbolValue(value, symbol, wanted);
    } else if (const Operand& given = ValueOf(*argument, stored_); given.kind == OperandKind::kString) {
      value.text = given.text.text();
      value.type = STRING;
    } else {
      ReadWholeNumberArgument(value, TruncateToInt32(given.value), wanted);
    }
    return in_.AcceptArgValue(value, wanted);
  }

  // The commonest texts, a literal and a string variable, without the
  // readings of every other type: a text's reader wants only these fields.
  bool ReadString(int index, ArgValue& value) override {
    const CallArgument* argument = ArgumentAt(index);
    if (argument == nullptr) return false;
    Symbol* symbol = nullptr;
    if (argument->isName) {
      symbol = FindNamed(*argument);
      if (symbol == nullptr) return false;
      if (symbol->type != STRING) return ReadRest(symbol, STRING, value);
      value.text = reinterpret_cast<const char*>(symbol->data);
    } else if (const Operand& given = ValueOf(*argument, stored_); given.kind == OperandKind::kString) {
      value.text = given.text.text();
    } else {
      return Read(index, STRING, value);
    }
    value.symbol = symbol;
    value.type = STRING;
    return in_.errorCode == 0;
  }

  // The commonest numbers, a literal and an INT variable, read straight
  // as the 32-bit integer they are.
  bool ReadInt32(int index, int32_t& out) override {
    const CallArgument* argument = ArgumentAt(index);
    if (argument == nullptr) return false;
    ArgValue value;
    if (argument->isName) {
      Symbol* symbol = FindNamed(*argument);
      if (symbol == nullptr) return false;
      if (symbol->type != INT) {
        if (!ReadRest(symbol, WANT_NUMBER, value)) return false;
        out = value.intValue;
        return true;
      }
      out = GetValue<int32_t>(symbol->data);
    } else if (const Operand& given = ValueOf(*argument, stored_); given.kind == OperandKind::kNumber) {
      // Readable: a whole number within 32 bits.
      out = TruncateToInt32(given.value);
    } else {
      if (!Read(index, WANT_NUMBER, value)) return false;
      out = value.intValue;
      return true;
    }
    return in_.errorCode == 0;
  }

  int count() const override { return static_cast<int>(call_.arguments.size()); }

 private:
  const CallArgument* ArgumentAt(int index) {
    if (index >= 0 && index < count()) return &call_.arguments[static_cast<size_t>(index)];
    in_.errorCode = kErrArgumentCount;
    return nullptr;
  }
  Symbol* FindNamed(const CallArgument& argument) {
    Symbol* symbol = argument.hint != nullptr ? argument.hint->Find(in_, true) : FindFromText(in_, argument.name, true);
    if (symbol == nullptr && in_.errorCode == 0) in_.errorCode = kErrGeneral;
    return symbol;
  }
  // Read's reading of a variable already found.
  bool ReadRest(Symbol* symbol, int wanted, ArgValue& value) {
    std::memset(&value, 0, sizeof value);
    in_.ReadSymbolValue(value, symbol, wanted);
    return in_.AcceptArgValue(value, wanted);
  }

  Interpreter& in_;
  const CallCode& call_;
  const Operand* stored_;
};

// LEN gives a text's length only: a name found to be anything else is left
// to the handler, which measures it in other ways. Found without effect.
bool IsText(Interpreter& in, const CallCode& call, const Operand* stored) {
  const CallArgument& argument = call.arguments[0];
  if (!argument.isName) return ValueOf(argument, stored).kind == OperandKind::kString;
  const Symbol* symbol = argument.hint != nullptr ? argument.hint->Search(in) : nullptr;
  return symbol != nullptr && symbol->type == STRING;
}

bool LengthOfText(Interpreter& in, ArgReader& args, ArgBlock* result) {
  bool notText = false;
  return GetTextLengthOf(in, args, result, notText);
}

// The arguments of a call whose every text is a literal or a string
// variable's and every number a whole literal or an INT variable's: read
// straight, each as the reader would read it, by position.
struct QuickArgs {
  std::string_view texts[kMaxQuickArgs];
  int32_t numbers[kMaxQuickArgs];
  size_t count;
};

bool QuickSubstring(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  const int64_t length = a.count == 3 ? a.numbers[2] : static_cast<int64_t>(a.texts[0].size());
  return SubstringOf(in, a.texts[0], a.numbers[1], length, result);
}
bool QuickLeft(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  return LeftOf(in, a.texts[0], a.numbers[1], result);
}
bool QuickRight(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  return RightOf(in, a.texts[0], a.numbers[1], result);
}
bool QuickPosition(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  if (a.count == 3) {
    PositionOf(in, a.numbers[0], a.texts[1], a.texts[2], result);
  } else {
    PositionOf(in, 1, a.texts[0], a.texts[1], result);
  }
  return true;
}
bool QuickCharCode(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  CharCodeOf(in, a.texts[0], result);
  return true;
}
bool QuickChar(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  CharOf(in, a.numbers[0], result);
  return true;
}
bool QuickLength(Interpreter& in, const QuickArgs& a, ArgBlock* result) {
  TextLengthOf(in, a.texts[0], result);
  return true;
}

}  // namespace

class NativeCall {
 public:
  using Run = bool (*)(Interpreter&, ArgReader&, ArgBlock*);
  using Suits = bool (*)(Interpreter&, const CallCode&, const Operand*);
  using Quick = bool (*)(Interpreter&, const QuickArgs&, ArgBlock*);
  uint16_t opcode;
  Handler handler;
  Run run;
  Suits suits;  // null: any readable arguments
  Quick quick;
  // What each argument is read as, by the number of arguments ('T' a text,
  // 'F' a text of which only the first character is read, 'N' a number):
  // null where the command takes no such count.
  const char* shapes[kMaxQuickArgs + 1];
};

namespace {

const NativeCall kNativeCalls[] = {
    {Opcode::OP_TAKE_SUBSTRING, commands::TakeSubstring, TakeSubstringOf, nullptr, QuickSubstring,
     {nullptr, nullptr, "TN", "TNN"}},
    {Opcode::OP_TAKE_LEFT, commands::TakeLeft, TakeLeftOf, nullptr, QuickLeft, {nullptr, nullptr, "TN", nullptr}},
    {Opcode::OP_TAKE_RIGHT, commands::TakeRight, TakeRightOf, nullptr, QuickRight, {nullptr, nullptr, "TN", nullptr}},
    {Opcode::OP_FIND_TEXT, commands::FindText, FindTextOf, nullptr, QuickPosition, {nullptr, nullptr, "TT", "NTT"}},
    {Opcode::OP_GET_CHAR_CODE, commands::GetCharCode, GetCharCodeOf, nullptr, QuickCharCode,
     {nullptr, "F", nullptr, nullptr}},
    {Opcode::OP_MAKE_CHAR, commands::MakeChar, MakeCharOf, nullptr, QuickChar, {nullptr, "N", nullptr, nullptr}},
    {Opcode::OP_GET_LENGTH, commands::GetLength, LengthOfText, IsText, QuickLength, {nullptr, "T", nullptr, nullptr}},
};

// Reads every argument the quick way when it can: each name a plain
// variable of the type its position reads (a string variable whose text is
// not in SYSTEM_STRING0, which a reader copies aside first), found as its
// lookup finds it (its string capacity and data set), each literal of that
// kind and readable as a call's argument. False as soon as one cannot be:
// the reader then reads them all again, and looking a name up again finds
// the same record with the same effect on it.
bool ReadQuick(Interpreter& in, const CallCode& call, const Operand* stored, QuickArgs& args) {
  using Kind = QuickArgument::Kind;
  args.count = call.quick.size();
  for (size_t i = 0; i < args.count; ++i) {
    const QuickArgument& argument = call.quick[i];
    // Tested one by one rather than through a jump table: the arguments of
    // a call differ in kind from one to the next.
    if (argument.kind <= Kind::kIntName) {
      const bool text = argument.kind != Kind::kIntName;
      Symbol* symbol = argument.name->Search(in);
      if (symbol == nullptr || symbol->type != (text ? STRING : INT)) return false;
      // The lookup leaves a string's data at its block.
      const unsigned char* storage = symbol->hasBlock ? symbol->base : symbol->data;
      if (text && InScratchString(in, reinterpret_cast<const char*>(storage))) return false;
      symbol = argument.name->FindFrom(in, true, symbol);
      if (argument.kind == Kind::kTextName) {
        args.texts[i] = StringVariableText(*symbol);
      } else if (argument.kind == Kind::kFirstOfName) {
        args.texts[i] = StringVariableFirst(*symbol);
      } else {
        args.numbers[i] = GetValue<int32_t>(symbol->data);
      }
    } else if (argument.kind == Kind::kWhole) {
      args.numbers[i] = argument.whole;
    } else if (argument.kind == Kind::kText) {
      args.texts[i] = argument.text;
    } else if (argument.kind == Kind::kStoredText) {
      const Operand& value = stored[argument.stored];
      if (value.kind != OperandKind::kString) return false;
      args.texts[i] = value.text.text();
      if (args.texts[i].size() > expr::kMaxStringArgument) return false;
    } else {
      const Operand& value = stored[argument.stored];
      if (value.kind != OperandKind::kNumber || !IsWholeInt32(value.value, args.numbers[i])) return false;
    }
  }
  return true;
}

// One argument's plan by what its position reads ('T', 'F' or 'N'): false
// where the quick reading could never take it (an element, an expression,
// a constant of the other kind or too long for a slot).
bool PlanArgument(const CallArgument& argument, char reads, QuickArgument& plan) {
  using Kind = QuickArgument::Kind;
  const bool text = reads != 'N';
  if (argument.isName) {
    if (argument.hint == nullptr || argument.hint->indexed()) return false;
    plan.kind = !text ? Kind::kIntName : reads == 'F' ? Kind::kFirstOfName : Kind::kTextName;
    plan.name = argument.hint.get();
    return true;
  }
  if (argument.constant == nullptr) {
    plan.kind = text ? Kind::kStoredText : Kind::kStoredWhole;
    plan.stored = argument.stored;
    return true;
  }
  const Operand& value = *argument.constant;
  if (text) {
    if (value.kind != OperandKind::kString) return false;
    plan.kind = Kind::kText;
    plan.text = value.text.text();
    return plan.text.size() <= expr::kMaxStringArgument;
  }
  plan.kind = Kind::kWhole;
  return value.kind == OperandKind::kNumber && IsWholeInt32(value.value, plan.whole);
}

}  // namespace

const NativeCall* FindNativeCall(const Interpreter& in, uint16_t opcode, size_t arguments) {
  for (const NativeCall& native : kNativeCalls) {
    if (native.opcode != opcode || in.handlerTable[opcode] != native.handler) continue;
    const ArgRule& rule = kArgRules[opcode];
    if (rule.checkedByDispatcher && !rule.Admits(static_cast<uint16_t>(arguments))) return nullptr;
    return &native;
  }
  return nullptr;
}

bool TakeCallResult(const Interpreter& in, int32_t resultType, Operand& out, bool textStaysInScratch) {
  if (textStaysInScratch && resultType == STRING) {
    out.kind = OperandKind::kString;
    return true;
  }
  // The commonest result read straight, as ReadCommandResult reads it.
  if (resultType == INT && in.sysInt != nullptr && in.sysInt->data != nullptr) {
    out.kind = OperandKind::kNumber;
    out.value = GetValue<int32_t>(in.sysInt->data);
    out.text.Assign(nullptr);
    return true;
  }
  return expr::ReadCommandResult(in, resultType, out);
}

namespace {

// What a native call's run left: its result taken as an operand, or its
// error.
NativeOutcome Finish(Interpreter& in, bool ran, int32_t resultType, Operand& out, bool textStaysInScratch) {
  if (!ran || in.errorCode != 0) {
    if (in.errorCode == 0) in.errorCode = kErrGeneral;
    return NativeOutcome::kFailed;
  }
  if (!TakeCallResult(in, resultType, out, textStaysInScratch)) {
    in.errorCode = kErrNoMemory;
    return NativeOutcome::kFailed;
  }
  return NativeOutcome::kDone;
}

// The arguments read one by one through the reader, as the handler reads
// them: for those the quick reading does not take.
[[gnu::noinline]] NativeOutcome RunThroughReader(Interpreter& in, const NativeCall& native, const CallCode& call,
                                                 const Operand* stored, Operand& out, bool textStaysInScratch) {
  if (!CallArgReader::Readable(call, stored)) return NativeOutcome::kNotNative;
  if (native.suits != nullptr && !native.suits(in, call, stored)) return NativeOutcome::kNotNative;
  if (!in.SpendCommand()) return NativeOutcome::kFailed;
  // Only the result type of a block is what a text function writes.
  ArgBlock result;
  result.resultType = kNoResult;
  // A text function runs no command: nothing can release what it reads,
  // so its lookups take no holds.
  const uint32_t holds = in.SuspendHolds();
  CallArgReader reader(in, call, stored);
  const bool ran = native.run(in, reader, &result);
  in.ResumeHolds(holds);
  return Finish(in, ran, result.resultType, out, textStaysInScratch);
}

}  // namespace

void PlanQuickArguments(CallCode& call) {
  call.quickPlanned = false;
  call.quick.clear();
  const size_t count = call.arguments.size();
  if (call.native == nullptr || count > kMaxQuickArgs || call.native->shapes[count] == nullptr) return;
  const char* shape = call.native->shapes[count];
  std::vector<QuickArgument> plan(count);
  for (size_t i = 0; i < count; ++i) {
    if (!PlanArgument(call.arguments[i], shape[i], plan[i])) return;
  }
  call.quick = std::move(plan);
  call.quickPlanned = true;
}

NativeOutcome RunNativeCall(Interpreter& in, const NativeCall& native, const CallCode& call, const Operand* stored,
                            Operand& out, bool textStaysInScratch) {
  if (call.quickPlanned) {
    // A text function runs no command: nothing can release what it reads,
    // so its lookups take no holds.
    const uint32_t holds = in.SuspendHolds();
    QuickArgs args;
    if (ReadQuick(in, call, stored, args)) {
      if (!in.SpendCommand()) {
        in.ResumeHolds(holds);
        return NativeOutcome::kFailed;
      }
      ArgBlock result;
      result.resultType = kNoResult;
      const bool ran = native.quick(in, args, &result);
      in.ResumeHolds(holds);
      return Finish(in, ran, result.resultType, out, textStaysInScratch);
    }
    in.ResumeHolds(holds);
  }
  return RunThroughReader(in, native, call, stored, out, textStaysInScratch);
}

}  // namespace linerun::compiled
