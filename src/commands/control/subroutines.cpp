// SUB parameter lists, calls with their nested run loop, and RETURN.
#include <cstdint>
#include <cstring>

#include "commands/control/routines.h"
#include "commands/external/library_declare.h"
#include "core/control_frames.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/cell.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "core/numbers.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// As many calls as the control stack holds call frames.
constexpr uint32_t kMaxActiveCalls = kControlStackEntries / 2;

// How a parameter of a declared type is stored: with one element of its own,
// or borrowing the caller's storage.
bool ParameterHasStorage(TypeCode type, bool isArray) {
  if (isArray) return false;
  switch (type) {
    case STRING: case MEMORY: case FILE_T: case BFILE: case POINTER: case USER_0: case WINDOW: case DIALOG:
      return false;
    default:
      return true;
  }
}

// Parameter types that can receive no argument at all.
bool ParameterTakesNoArgument(TypeCode type) {
  switch (type) {
    case CHAR: case ARRAY_0: case SYSTEM_0: case LABEL_0: case WINDOW: case DIALOG: case ISTRING:
      return true;
    default:
      return false;
  }
}

bool IsOneOf(int type, std::initializer_list<int> types) {
  for (int t : types) {
    if (t == type) return true;
  }
  return false;
}

// Stores a value passed by value into a numeric parameter's own element.
bool StoreByValue(Symbol* parameter, const ArgValue& value) {
  if (!IsNumberByValue(parameter->type)) return false;
  const int from = value.type;
  const bool integer32 = IsOneOf(from, {INT, WORD, UINT});
  const bool floating = IsOneOf(from, {FLOAT, DOUBLE});
  unsigned char* data = parameter->data;
  switch (parameter->type) {
    case INT:
    case UINT:
      if (!integer32 && !floating && from != CHAR) return false;
      PutValue(data, value.intValue);
      return true;
    case WORD:
      if (!integer32 && !floating && from != CHAR) return false;
      PutValue(data, static_cast<uint16_t>(value.intValue));
      return true;
    case FLOAT:
      if (integer32) return PutValue(data, static_cast<float>(value.intValue)), true;
      if (from == FLOAT) return PutValue(data, value.floatValue), true;
      if (from == DOUBLE) return PutValue(data, static_cast<float>(value.doubleValue)), true;
      return false;
    case DOUBLE:
      if (integer32) return PutValue(data, static_cast<double>(value.intValue)), true;
      if (from == FLOAT) return PutValue(data, static_cast<double>(value.floatValue)), true;
      if (from == DOUBLE) return PutValue(data, value.doubleValue), true;
      if (IsOneOf(from, {INT64, UINT64})) return PutValue(data, static_cast<double>(value.int64Value)), true;
      return false;
    case INT64:
    case UINT64:
      if (integer32 || from == CHAR) return PutValue(data, static_cast<int64_t>(value.intValue)), true;
      if (floating) return PutValue(data, TruncateToInt64(value.doubleValue)), true;
      if (IsOneOf(from, {INT64, UINT64})) return PutValue(data, value.int64Value), true;
      return false;
    default:
      return false;
  }
}

// Makes a parameter an alias of the caller's variable's storage.
void BorrowStorage(Interpreter& in, Symbol* parameter, const Symbol* variable) {
  if (parameter->count != 0 && !parameter->isBorrowed) in.GiveStorage(parameter, parameter->data);
  parameter->isBorrowed = 1;
  parameter->data = variable->data;
  parameter->base = variable->base;
  std::memcpy(parameter->dims, variable->dims, sizeof parameter->dims);
  parameter->capacity = variable->capacity;
  parameter->stride = variable->stride;
  parameter->packing = variable->packing;
  parameter->count = variable->count;
}

}  // namespace

ArgBlock* commands::DeclareRoutine(Interpreter& in, ArgBlock* block) {
  // The form that names a library belongs with the library calls.
  if (block->argCount >= 2) return DeclareLibraryFunction(in, block);
  if (block->argCount != 1) {
    in.errorCode = kErrArgumentCount;
    return nullptr;
  }
  char* text = block->args[0];
  char* open = std::strchr(text, '(');
  char* close = open != nullptr ? std::strrchr(open, ')') : nullptr;
  if (close == nullptr) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  *open = '\0';
  if (char* bar = std::strchr(text, '|')) *bar = '\0';
  Symbol* routine = in.FindSymbol(text, nullptr, true);
  if (routine == nullptr) return nullptr;
  if (routine->type != LABEL_0) return block;
  if (routine->params != nullptr) {
    in.errorCode = kErrDuplicateParameter;
    return nullptr;
  }
  *close = '\0';
  return DeclareSubParameters(in, routine, open + 1) ? block : nullptr;
}

// Each parameter "name: TYPE" becomes a template in the routine's list;
// calls work on copies of the templates.
bool DeclareSubParameters(Interpreter& in, Symbol* routine, char* parameterList) {
  auto* head = in.NewRecord();
  if (head == nullptr) {
    in.errorCode = kErrNoMemory;
    return false;
  }
  head->isParam = 1;
  routine->params = head;
  char line[kSlotSize];
  const size_t listLength = std::strlen(parameterList);
  if (listLength + kTokenLength + 2 > sizeof line) {
    in.errorCode = kErrGeneral;
    return false;
  }
  std::memcpy(line, MakeToken(Opcode::OP_DECLARE_VARIABLES).c_str(), kTokenLength);
  line[kTokenLength] = ' ';
  std::memcpy(line + 4, parameterList, listLength + 1);
  if (in.DecodeLine(in.nestedArgs, line) != 0) return false;
  if (*SkipBlanks(parameterList) == '\0') return true;
  for (int i = 0; i < in.nestedArgs->argCount; ++i) {
    char* parameter = in.nestedArgs->args[i];
    char* colon = std::strchr(parameter, ':');
    if (colon == nullptr) {
      in.errorCode = kErrGeneral;
      return false;
    }
    *colon = '\0';
    char* typeWord = SkipBlanks(colon + 1);
    char* typeEnd = typeWord;
    while (*typeEnd != '\0' && !IsBlank(*typeEnd)) ++typeEnd;
    *typeEnd = '\0';
    const int known = TypeFromName(typeWord);
    const TypeCode type = known >= 0 ? static_cast<TypeCode>(known) : USER_0;
    const bool isArray = std::strchr(parameter, '[') != nullptr;
    const bool hasStorage = ParameterHasStorage(type, isArray);
    Symbol* templateSymbol = in.CreateSymbol(parameter, type, hasStorage ? 1 : 0, head);
    if (templateSymbol == nullptr) return false;
    templateSymbol->isParam = 1;
    if (!hasStorage) templateSymbol->isBorrowed = 1;
  }
  return true;
}

namespace {

// A fresh copy of each template for one call, in a list of its own; null
// (with head null) for a routine without parameters.
Symbol* CopyParameterTemplates(Interpreter& in, const Symbol* routine, Symbol*& head) {
  head = nullptr;
  if (routine->params == nullptr || routine->params->next == nullptr) return nullptr;
  head = in.NewRecord();
  if (head == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  head->isParam = 1;
  Symbol* last = head;
  for (const Symbol* original = routine->params->next; original != nullptr; original = original->next) {
    Symbol* copy = in.CopyParameter(*original, last);
    if (copy == nullptr) return head->next;
    last = copy;
    CopyTemplateFields(*copy, *original);
  }
  return head->next;
}

// Binds one argument's value to its parameter copy; `lender` is the
// variable the parameter now aliases, if any.
bool BindValue(Interpreter& in, const ArgValue& value, Symbol* parameter, Symbol*& lender) {
  const auto refuse = [&in](uint8_t code) {
    in.errorCode = code;
    return false;
  };
  Symbol* variable = value.symbol;
  const bool isArrayParameter = parameter->hasBlock && parameter->type != STRING;
  if (parameter->hasBlock && variable != nullptr) {
    if (variable->type != parameter->type || !variable->hasBlock) return refuse(kErrWrongType);
    BorrowStorage(in, parameter, variable);
    lender = variable;
    return true;
  }
  if (isArrayParameter) return refuse(kErrWrongType);
  if (ParameterTakesNoArgument(parameter->type)) return refuse(kErrParameterTakesNoArgument);
  switch (parameter->type) {
    case STRING: {
      if (value.type != STRING) return refuse(kErrWrongType);
      // One guard byte past the string, as every string block has.
      unsigned char* buffer = in.TakeStorage(parameter, kPlainStringBytes + 1);
      if (buffer == nullptr) return refuse(kErrNoMemory);
      CopyText(reinterpret_cast<char*>(buffer), value.text != nullptr ? value.text : "", kPlainStringBytes - 1);
      parameter->data = parameter->base = buffer;
      parameter->isBorrowed = 0;
      parameter->count = kPlainStringBytes;
      parameter->capacity = kPlainStringBytes;
      parameter->stride = 1;
      parameter->dims[0] = kPlainStringBytes;
      parameter->dims[1] = parameter->dims[2] = 0;
      parameter->hasBlock = 1;
      return true;
    }
    case MEMORY: case FILE_T: case BFILE: case USER_0:
      if (variable == nullptr || variable->type != parameter->type) return refuse(kErrWrongType);
      parameter->data = variable->data;
      if (parameter->type == USER_0) parameter->packing = variable->packing;
      lender = variable;
      return true;
    case POINTER:
      if (variable == nullptr) return refuse(kErrWrongType);
      parameter->data = variable->data;
      lender = variable;
      if (variable->type == POINTER) {
        CopyPointerTarget(*parameter, *variable);
      } else {
        in.PointAt(*parameter, variable);
      }
      return true;
    default:
      return StoreByValue(parameter, value) || refuse(kErrWrongType);
  }
}

// The commonest bindings, stored as reading the argument and BindValue
// store it; false for every other case, which goes that way. A whole
// number into an INT or DOUBLE parameter of its own:
bool BindWholeNumber(Symbol* parameter, int32_t number) {
  if (parameter->hasBlock) return false;
  if (parameter->type == INT) return PutValue(parameter->data, number), true;
  if (parameter->type == DOUBLE) return PutValue(parameter->data, static_cast<double>(number)), true;
  return false;
}

// An INT variable of its own the same way, or a DOUBLE one into a DOUBLE.
bool BindPlainNumber(const Symbol* variable, Symbol* parameter) {
  if (variable->hasBlock || variable->data == nullptr) return false;
  if (variable->type == INT) return BindWholeNumber(parameter, GetValue<int32_t>(variable->data));
  if (variable->type == DOUBLE && parameter->type == DOUBLE && !parameter->hasBlock) {
    return PutValue(parameter->data, GetValue<double>(variable->data)), true;
  }
  return false;
}

bool BindArgument(Interpreter& in, ArgBlock* block, int index, Symbol* parameter, Symbol*& lender) {
  lender = nullptr;
  ArgValue value;
  return in.GetArgValue(value, block, index, WANT_ANY) && BindValue(in, value, parameter, lender);
}

// The SUB's lines in a run loop of their own, until RETURN; false when the
// program stops inside (an end, an error, or running past the last line).
bool RunCallBody(Interpreter& in, int32_t& resultType) {
  ArgBlock* body = in.AcquireArgBlock();
  if (body == nullptr) {
    in.errorCode = kErrNoMemory;
    return false;
  }
  bool returned = false;
  bool stopped = false;
  while (in.currentLine < in.lineCount && !stopped && !returned) {
    // The kept lines in a loop of the forms' own, which hands back a line
    // it does not keep, or the one that stopped.
    const LineCache::Outcome outcome = in.RunKeptBody(body, returned);
    if (outcome == LineCache::Outcome::kRan) break;
    const uint32_t index = in.currentLine;
    stopped = outcome == LineCache::Outcome::kStopped || in.RunLineAsText(index, body) == nullptr;
    returned = !stopped && in.RanReturn(index, body);
    ++in.currentLine;
  }
  resultType = body->resultType;
  in.ReleaseArgBlock(body);
  return returned;
}

// Whether the call's chain holds more than its parameter copies: a call
// that declared nothing has nothing of its own to give back there.
bool HasLocals(const Symbol* chain) {
  for (const Symbol* symbol = chain; symbol != nullptr; symbol = symbol->next) {
    if (!symbol->isParam) return true;
  }
  return false;
}

bool EnterCallFrame(Interpreter& in) {
  if (in.ActiveCallCount() >= kMaxActiveCalls || !in.PushFrame(static_cast<int32_t>(in.currentLine), kCallMark)) {
    in.errorCode = kErrControlStackFull;
    return false;
  }
  return true;
}

// A call of `routine` once its frame is pushed: its parameter copies, each
// bound by `bind(i, parameter, lender)` for arguments 0 to count - 1, the
// body run, and the copies given back. False when the program stops.
template <typename Bind>
bool RunSubCall(Interpreter& in, Symbol* routine, int count, const Bind& bind, int32_t& resultType) {
  Symbol* callerChain = in.CurrentChain();
  in.scopeStack.Append(callerChain);
  Symbol* const templates = routine->params;
  Symbol* head = templates != nullptr ? in.TakeKeptParameters(templates) : nullptr;
  Symbol* firstCopy = head != nullptr ? head->next : CopyParameterTemplates(in, routine, head);
  Symbol* parameter = firstCopy;
  // The variables the parameters alias: lent to the call while it runs.
  Symbol* lenders[kMaxArgs];
  int lenderCount = 0;
  for (int i = 0; in.errorCode == 0 && parameter != nullptr && i < count; ++i) {
    Symbol* lender = nullptr;
    bind(i, parameter, lender);
    if (lender != nullptr && lenderCount < kMaxArgs) lenders[lenderCount++] = lender;
    parameter = parameter->next;
  }
  if (in.errorCode != 0) {
    // Nothing of the call has run: give its copies back and stop.
    in.FreeSymbols(head, false);
    in.scopeStack.RemoveLast();
    return false;
  }
  // Arguments passed by value are copied and may go while the call runs;
  // those lent by reference stay held until it returns.
  in.DropOwnHolds();
  for (int i = 0; i < lenderCount; ++i) in.Hold(lenders[i]);
  in.SetCurrentChain(firstCopy);
  in.EnterCall(head, templates);
  in.currentLine = static_cast<uint32_t>(routine->line) + 1;
  const bool returned = RunCallBody(in, resultType);
  // Null when the body released the routine itself.
  Symbol* const templatesLeft = in.LeaveCall();
  // The body may have released parameter copies (ERASE): re-read the list.
  if (head != nullptr) firstCopy = head->next;

  // Leave the call's scope: the caller's chain is current again and every
  // symbol made for the call goes, but never storage borrowed from a caller.
  Symbol* localFirst = in.CurrentChain();
  in.SetCurrentChain(in.scopeStack.RemoveLast());
  if (localFirst != in.CurrentChain()) {
    if (localFirst != nullptr && HasLocals(localFirst)) in.FreeSymbols(localFirst, head != nullptr);
    if (head != nullptr) {
      if (firstCopy != nullptr) firstCopy->prev = head;
      if (templatesLeft == nullptr || !in.KeepParameters(templatesLeft, head)) in.FreeSymbols(head, false);
    }
  }
  --in.currentLine;
  return returned;
}

}  // namespace

ArgBlock* commands::CallSub(Interpreter& in, ArgBlock* block) {
  if (!EnterCallFrame(in)) return nullptr;
  Symbol* routine = FindRoutineArg(in, block, 0);
  if (routine == nullptr) return nullptr;
  const auto bind = [&in, block](int i, Symbol* parameter, Symbol*& lender) {
    return BindArgument(in, block, i + 1, parameter, lender);
  };
  return RunSubCall(in, routine, block->argCount - 1, bind, block->resultType) ? block : nullptr;
}

bool CallSubWith(Interpreter& in, Symbol* routine, const SubArgument* arguments, int count, int32_t& resultType) {
  if (!in.SpendCommand()) return false;
  Interpreter::CommandScope scope(in);
  if (!EnterCallFrame(in)) return false;
  // What reading a number or a name from the block comes to.
  const auto bind = [&in, arguments](int i, Symbol* parameter, Symbol*& lender) {
    lender = nullptr;
    const SubArgument& argument = arguments[i];
    if (argument.name == nullptr && BindWholeNumber(parameter, argument.number)) return true;
    ArgValue value{};
    if (argument.name == nullptr) {
      ReadWholeNumberArgument(value, argument.number, WANT_ANY);
    } else {
      Symbol* symbol = argument.name->Find(in, true);
      if (symbol == nullptr) {
        if (in.errorCode == 0) in.errorCode = kErrGeneral;
        return false;
      }
      if (BindPlainNumber(symbol, parameter)) return true;
      in.ReadSymbolValue(value, symbol, WANT_ANY);
    }
    return in.AcceptArgValue(value, WANT_ANY) && BindValue(in, value, parameter, lender);
  };
  return RunSubCall(in, routine, count, bind, resultType) && in.errorCode == 0;
}

ArgBlock* commands::Return(Interpreter& in, ArgBlock* block) {
  BlockArgReader args(in, block);
  return ReturnWith(in, block, args);
}

ArgBlock* ReturnWith(Interpreter& in, ArgBlock* block, ArgReader& args) {
  for (;;) {
    const int32_t marker = in.PopControl();
    if (marker == kCallMark) break;
    if (marker <= kHighestValueEntry) {
      in.errorCode = kErrReturnWithoutCall;
      return nullptr;
    }
    in.PopControl();
  }
  in.currentLine = static_cast<uint32_t>(in.PopControl());
  if (args.count() == 0) return block;
  ArgValue value;
  if (!args.Read(0, WANT_ANY, value)) return nullptr;
  switch (value.type) {
    case STRING: in.ReturnString(block, value.text != nullptr ? value.text : "", SIZE_MAX); break;
    case CHAR: case INT: case WORD: case UINT: in.ReturnInt(block, value.intValue); break;
    case FLOAT: in.ReturnFloat(block, value.floatValue); break;
    case DOUBLE: in.ReturnDouble(block, value.doubleValue); break;
    case INT64:
    case UINT64:
      std::memcpy(in.sysInt64->data, &value.int64Value, sizeof value.int64Value);
      block->resultType = value.type;
      break;
    case POINTER:
      std::memcpy(in.sysPointer->data, &value.raw, sizeof value.raw);
      if (value.symbol != nullptr) {
        CopyPointerTarget(*in.sysPointer, *value.symbol);
      } else {
        in.PointAt(*in.sysPointer, nullptr);
      }
      block->resultType = POINTER;
      break;
    default:
      break;
  }
  return block;
}

}  // namespace linerun
