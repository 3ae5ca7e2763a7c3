#include "compiled/native_calls.h"

#include <cstring>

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
      if (value.kind == OperandKind::kString) {
        if (std::strlen(value.text.text()) > static_cast<size_t>(kMaxArgLength - 2)) return false;
      } else if (static_cast<double>(TruncateToInt32(value.value)) != value.value) {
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

bool TextLengthOf(Interpreter& in, ArgReader& args, ArgBlock* result) {
  bool notText = false;
  return GetTextLengthOf(in, args, result, notText);
}

}  // namespace

class NativeCall {
 public:
  using Run = bool (*)(Interpreter&, ArgReader&, ArgBlock*);
  using Suits = bool (*)(Interpreter&, const CallCode&, const Operand*);
  uint16_t opcode;
  Handler handler;
  Run run;
  Suits suits;  // null: any readable arguments
};

namespace {

const NativeCall kNativeCalls[] = {
    {Opcode::OP_TAKE_SUBSTRING, commands::TakeSubstring, TakeSubstringOf, nullptr},
    {Opcode::OP_TAKE_LEFT, commands::TakeLeft, TakeLeftOf, nullptr},
    {Opcode::OP_TAKE_RIGHT, commands::TakeRight, TakeRightOf, nullptr},
    {Opcode::OP_FIND_TEXT, commands::FindText, FindTextOf, nullptr},
    {Opcode::OP_GET_CHAR_CODE, commands::GetCharCode, GetCharCodeOf, nullptr},
    {Opcode::OP_MAKE_CHAR, commands::MakeChar, MakeCharOf, nullptr},
    {Opcode::OP_GET_LENGTH, commands::GetLength, TextLengthOf, IsText},
};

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
  return expr::ReadCommandResult(in, resultType, out);
}

NativeOutcome RunNativeCall(Interpreter& in, const NativeCall& native, const CallCode& call, const Operand* stored,
                            Operand& out, bool textStaysInScratch) {
  if (!CallArgReader::Readable(call, stored)) return NativeOutcome::kNotNative;
  if (native.suits != nullptr && !native.suits(in, call, stored)) return NativeOutcome::kNotNative;
  if (!in.SpendCommand()) return NativeOutcome::kFailed;
  // Only the result type of a block is what a text function writes.
  ArgBlock result;
  result.resultType = kNoResult;
  CallArgReader args(in, call, stored);
  // A text function runs no command: nothing can release what it reads.
  const uint32_t holds = in.SuspendHolds();
  const bool ran = native.run(in, args, &result);
  in.ResumeHolds(holds);
  if (!ran || in.errorCode != 0) {
    if (in.errorCode == 0) in.errorCode = kErrGeneral;
    return NativeOutcome::kFailed;
  }
  if (!TakeCallResult(in, result.resultType, out, textStaysInScratch)) {
    in.errorCode = kErrNoMemory;
    return NativeOutcome::kFailed;
  }
  return NativeOutcome::kDone;
}

}  // namespace linerun::compiled
