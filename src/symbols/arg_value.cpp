// Reading a command's arguments as typed values.
#include "symbols/arg_value.h"

#include <cstdlib>
#include <cstring>

#include "core/cell.h"
#include "core/clib.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/numbers.h"

namespace linerun {
namespace {

// Fills the four numeric forms from one number, so a command can read whichever it needs; the type
// is left to the caller.
void SetFromDouble(ArgValue& value, double number) {
  value.doubleValue = number;
  value.floatValue = static_cast<float>(number);
  value.int64Value = TruncateToInt64(number);
  value.intValue = TruncateToInt32(number);
}

// The narrow form keeps the low 32 bits: 4294967297 gives intValue 1 while int64Value holds it
// whole.
void SetFromInt64(ArgValue& value, int64_t number) {
  value.int64Value = number;
  value.intValue = static_cast<int32_t>(number);
  value.doubleValue = static_cast<double>(number);
  value.floatValue = static_cast<float>(number);
}

// A literal without a fraction or a hexadecimal prefix: an INT when it
// fits, else an INT64.
void SetFromWholeLiteral(ArgValue& value, int64_t number) {
  SetFromInt64(value, number);
  const bool fits = value.int64Value >= INT32_MIN && value.int64Value <= INT32_MAX;
  value.type = fits ? INT : INT64;
  if (fits) {
    value.doubleValue = value.intValue;
    value.floatValue = static_cast<float>(value.intValue);
  }
}

// A number literal asked for as a handle names a window.
void TakeAsHandle(ArgValue& value, int wanted) {
  if ((wanted == WANT_HANDLE || wanted == WINDOW) && value.type != FLOAT) {
    value.type = WINDOW;
    value.raw = static_cast<uint32_t>(value.intValue);
  }
}

void ReadNumberLiteral(ArgValue& value, const char* text, int wanted) {
  if (FindTopLevel(const_cast<char*>(text), '.', false, false) != nullptr) {
    SetFromDouble(value, std::atof(text));
    value.type = FLOAT;
  } else if (std::strchr(text, 'x') != nullptr) {
    const uint32_t bits = Strtoul32(text, nullptr, 0);
    value.intValue = static_cast<int32_t>(bits);
    value.int64Value = bits;
    value.doubleValue = value.intValue;
    value.floatValue = static_cast<float>(value.intValue);
    value.type = INT;
  } else {
    SetFromWholeLiteral(value, Atoi64(text));
  }
  TakeAsHandle(value, wanted);
}

bool TypeIsWanted(int type, int wanted) {
  switch (wanted) {
    case WANT_ANY:
    case WANT_HANDLE: return true;
    case WANT_NUMBER: return IsNumericType(type);
    case INT: return type == INT || type == UINT;
    // Single types match exactly, without conversion: the literal 5 is an INT and fails where
    // DOUBLE is wanted.
    default: return type == wanted;
  }
}

uint8_t MismatchCode(int wanted) {
  if (wanted == WANT_NUMBER) return kErrNumberRequired;
  if (wanted == INT) return kErrIntRequired;
  return kErrWrongType;
}

}  // namespace

bool IsNumericType(int type) {
  switch (type) {
    case CHAR: case INT: case FLOAT: case WORD: case DOUBLE: case INT64: case UINT64: case UINT:
      return true;
    default:
      return false;
  }
}

// The value of a variable, by its type.
void Interpreter::ReadSymbolValue(ArgValue& value, Symbol* symbol, int wanted) {
  value.symbol = symbol;
  // This is the variable's own storage, not a copy, so writing through it changes the variable.
  value.dataPtr = symbol->data;
  value.type = symbol->type;
  const unsigned char* data = symbol->data;
  switch (symbol->type) {
    case STRING:
      value.text = reinterpret_cast<const char*>(data);
      break;
    case CHAR:
      value.charValue = GetValue<uint8_t>(data);
      value.intValue = value.charValue;
      value.int64Value = value.charValue;
      break;
    case INT:
      SetFromInt64(value, GetValue<int32_t>(data));
      break;
    case FLOAT:
      SetFromDouble(value, GetValue<float>(data));
      value.floatValue = GetValue<float>(data);
      break;
    case WORD:
      SetFromInt64(value, GetValue<uint16_t>(data));
      break;
    case DOUBLE:
      SetFromDouble(value, GetValue<double>(data));
      break;
    case INT64:
    case UINT64:
      SetFromInt64(value, GetValue<int64_t>(data));
      break;
    case UINT:
      // Read unsigned before widening: 3000000000 stays positive in int64Value, while intValue
      // becomes -1294967296.
      SetFromInt64(value, GetValue<uint32_t>(data));
      break;
    case MEMORY:
      value.raw = GetValue<uint32_t>(data);
      value.text = static_cast<const char*>(handles_.Resolve(value.raw, HandleKind::MemoryBlock));
      // Lets a memory block pass the type check where a string is wanted; otherwise it stays
      // MEMORY.
      if (wanted == STRING) value.type = STRING;
      break;
    case LABEL_0:
      // Nothing is returned from here, so callers must test errorCode before using the value.
      errorCode = kErrGeneral;
      break;
    default:
      value.raw = GetValue<uint32_t>(data);
      break;
  }
}

namespace {

// The hint of a block's argument, if it has one.
const ArgHint* HintOf(const ArgBlock* block, int index) {
  return block->hints != nullptr && index >= 0 && index < block->argCount ? &block->hints[index] : nullptr;
}

}  // namespace

Symbol* Interpreter::FindArg(ArgBlock* block, int index, bool allowCall) {
  const ArgHint* hint = HintOf(block, index);
  if (hint != nullptr && hint->kind == ArgHint::kName) return hint->name->Find(*this, allowCall);
  return FindSymbol(block->args[index], nullptr, allowCall);
}

Symbol* Interpreter::ProbeArg(ArgBlock* block, int index, bool allowCall, uint8_t& failure) {
  const ArgHint* hint = HintOf(block, index);
  if (hint == nullptr || hint->kind != ArgHint::kName) return ProbeSymbol(block->args[index], allowCall, failure);
  const uint8_t before = errorCode;
  Symbol* symbol = hint->name->Find(*this, allowCall);
  failure = symbol == nullptr ? errorCode : 0;
  if (symbol == nullptr) errorCode = before;
  return symbol;
}

const LiteralReadings* Interpreter::LiteralOf(const ArgBlock* block, int index) const {
  const ArgHint* hint = HintOf(block, index);
  return hint != nullptr ? hint->literal : nullptr;
}

double Interpreter::EvaluateArg(ArgBlock* block, int index) {
  const ArgHint* hint = HintOf(block, index);
  if (hint != nullptr && hint->kind == ArgHint::kExpression) return hint->expression->Evaluate(*this);
  return Evaluate(block->args[index]);
}

void ReadNumberArgument(ArgValue& value, const char* text, int wanted) { ReadNumberLiteral(value, text, wanted); }

void Interpreter::ReadEvaluatedArgument(ArgValue& value, double result) const {
  if (stringResult) {
    value.text = reinterpret_cast<const char*>(sysString->data);
    value.type = STRING;
  } else {
    SetFromDouble(value, result);
    value.type = DOUBLE;
  }
}

void ReadWholeNumberArgument(ArgValue& value, int32_t number, int wanted) {
  SetFromWholeLiteral(value, number);
  TakeAsHandle(value, wanted);
}

bool Interpreter::AcceptArgValue(const ArgValue& value, int wanted) {
  if (errorCode != 0) return false;
  if (!TypeIsWanted(value.type, wanted)) {
    errorCode = MismatchCode(wanted);
    return false;
  }
  return true;
}

bool Interpreter::GetArgValue(ArgValue& value, ArgBlock* block, int index, int wanted) {
  std::memset(&value, 0, sizeof value);
  if (index < 0 || index >= block->argCount) {
    errorCode = kErrArgumentCount;
    return false;
  }
  char* text = block->args[index];
  const ArgHint* hint = HintOf(block, index);
  switch (block->kinds[index]) {
    case ARG_NUMBER:
      if (hint != nullptr && hint->kind == ArgHint::kWholeNumber) {
        ReadWholeNumberArgument(value, hint->number, wanted);
      } else {
        ReadNumberArgument(value, text, wanted);
      }
      break;
    case ARG_STRING: {
      const char* open = nullptr;
      const char* close = nullptr;
      if (!FindStringLiteral(text, open, close)) {
        errorCode = kErrGeneral;
        return false;
      }
      text[close - text] = '\0';
      value.text = open + 1;
      value.type = STRING;
      break;
    }
    case ARG_NAME: {
      Symbol* symbol = FindArg(block, index, true);
      if (symbol == nullptr) {
        if (errorCode == 0) errorCode = kErrGeneral;
        return false;
      }
      ReadSymbolValue(value, symbol, wanted);
      break;
    }
    case ARG_EXPRESSION: {
      const double result = EvaluateArg(block, index);
      if (errorCode != 0) return false;
      ReadEvaluatedArgument(value, result);
      break;
    }
    default:
      errorCode = kErrGeneral;
      return false;
  }
  return AcceptArgValue(value, wanted);
}

}  // namespace linerun

namespace linerun {

bool BlockArgReader::Read(int index, int wanted, ArgValue& value) { return in_.GetArgValue(value, block_, index, wanted); }

int BlockArgReader::count() const { return block_->argCount; }

}  // namespace linerun
