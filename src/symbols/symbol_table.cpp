// Creating symbols and finding them by name.
#include <strings.h>

#include <cstring>

#include "core/clib.h"
#include "core/numbers.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

// No block may exceed what a 32-bit engine could address.
constexpr int64_t kMaxBlockBytes = INT32_MAX;

bool NamesMatch(const char* wanted, const char* stored) { return strcasecmp(wanted, stored) == 0; }

// A name ends at its first blank or tab.
char* CutAtBlank(char* name) {
  char* end = name;
  while (*end != '\0' && !IsBlank(*end)) ++end;
  return end;
}

// Restores one character written over by a temporary terminator.
struct TextCut {
  char* at = nullptr;
  char saved = '\0';
  void Cut(char* position) {
    at = position;
    saved = *position;
    *position = '\0';
  }
  void Restore() {
    if (at != nullptr) *at = saved;
    at = nullptr;
  }
};

}  // namespace

Symbol* Interpreter::CreateSymbol(char* name, TypeCode type, uint32_t count, Symbol* list) {
  name = SkipBlanks(name);
  char* open = FindTopLevel(name, '[', false, false);
  char* dimsText = nullptr;
  TextCut bracket;
  if (open != nullptr) {
    dimsText = open + 1;
    bracket.Cut(open);
  }
  TextCut blank;
  blank.Cut(CutAtBlank(name));
  if (std::strlen(name) > static_cast<size_t>(kMaxNameLength)) name[kMaxNameLength] = '\0';
  Symbol* symbol = nullptr;
  if (type == ISTRING && dimsText == nullptr) {
    errorCode = kErrIStringWithoutSize;
  } else {
    symbol = LinkNewSymbol(name, type, list);
  }
  blank.Restore();
  bracket.Restore();
  if (symbol == nullptr) return nullptr;
  // Its dimensions may run a call, which must not release it meanwhile.
  ++symbol->holds;
  const bool allocated = AllocateSymbolStorage(symbol, count, dimsText);
  --symbol->holds;
  if (!allocated) {
    DiscardNewSymbol(symbol);
    return nullptr;
  }
  return symbol;
}

// Takes a symbol whose storage could not be made back out of its list: a
// name declared without storage would fault later, and one linked to a
// caller's temporary list (NEW) would never be freed.
void Interpreter::DiscardNewSymbol(Symbol* symbol) {
  if (symbol->prev != nullptr) symbol->prev->next = symbol->next;
  if (symbol->next != nullptr) symbol->next->prev = symbol->prev;
  if (newestGlobal == symbol) newestGlobal = symbol->prev;
  FreeSymbolStorage(symbol);
  ForgetSymbol(symbol);
  FreeRecord(symbol);
}

// Appends a zero-filled record after the last one of the list, refusing a
// name the list (or, with no list, the current scope) already holds. The
// top-level chain is indexed, so making a name there walks nothing.
Symbol* Interpreter::LinkNewSymbol(const char* name, TypeCode type, Symbol* list) {
  const bool atTopLevel = list == nullptr && scopeStack.Count() == 0;
  Symbol* last = list != nullptr ? list : &stdinSymbol;
  if (atTopLevel) {
    if (NamesMatch(name, stdinSymbol.name) || NamesMatch(name, decimalPrecSymbol.name) ||
        TopLevelNames().Find(nameIds_.Find(name)) != nullptr) {
      errorCode = kErrDuplicateName;
      return nullptr;
    }
    last = topLevelNames_.tail();
  } else {
    // Every record carries its name's number: the walk compares numbers.
    const uint32_t nameId = nameIds_.Intern(name);
    for (Symbol* walked = last; walked != nullptr; walked = walked->next) {
      if (walked->nameId == nameId) {
        errorCode = kErrDuplicateName;
        return nullptr;
      }
      last = walked;
    }
  }
  Symbol* symbol = LinkRecordAfter(last);
  if (symbol == nullptr) return nullptr;
  if (list == nullptr) newestGlobal = symbol;
  std::strncpy(symbol->name, name, kMaxNameLength);
  symbol->nameId = nameIds_.Intern(symbol->name);
  symbol->type = type;
  // A list that runs into the top-level chain (library functions declared
  // inside a call) grows that chain too.
  if (atTopLevel || (last != &decimalPrecSymbol && last == topLevelNames_.tail())) topLevelNames_.Append(symbol);
  return symbol;
}

Symbol* Interpreter::LinkRecordAfter(Symbol* last) {
  Symbol* symbol = NewRecord();
  if (symbol == nullptr) {
    errorCode = kErrNoMemory;
    return nullptr;
  }
  RegisterSymbol(symbol);
  NamesChanged();
  symbol->prev = last;
  last->next = symbol;
  return symbol;
}

Symbol* Interpreter::CopyParameter(const Symbol& original, Symbol* last) {
  Symbol* symbol = LinkRecordAfter(last);
  if (symbol == nullptr) return nullptr;
  std::memcpy(symbol->name, original.name, sizeof symbol->name);
  symbol->nameId = original.nameId;
  symbol->type = original.type;
  ++symbol->holds;
  const bool allocated = AllocateSymbolStorage(symbol, original.count != 0 ? 1 : 0, nullptr);
  --symbol->holds;
  if (!allocated) {
    DiscardNewSymbol(symbol);
    return nullptr;
  }
  return symbol;
}

// The index of the top-level chain, built when first wanted. While a call
// runs that chain starts at the scope stack's first entry.
ChainIndex& Interpreter::TopLevelNames() {
  if (!topLevelNames_.valid()) {
    Symbol* first = scopeStack.Count() != 0 ? scopeStack.First() : decimalPrecSymbol.next;
    topLevelNames_.Rebuild(first, &decimalPrecSymbol);
  }
  return topLevelNames_;
}

bool Interpreter::AllocateSymbolStorage(Symbol* symbol, uint32_t count, char* dimsText) {
  const bool isArray = dimsText != nullptr;
  if (symbol->type == STRING) {
    symbol->capacity = kPlainStringBytes;
    symbol->stride = kPlainStringBytes;
    if (count != 0) count = kPlainStringBytes;
  }
  if (count == 0) {
    if (isArray || symbol->type == STRING || symbol->type == ISTRING) symbol->hasBlock = 1;
    if (symbol->type == ISTRING) symbol->type = STRING;
    return true;
  }
  int64_t elements = count;
  bool fits = elements <= kMaxBlockBytes;
  if (isArray && fits) {
    if (!ReadDimensions(symbol, dimsText)) return false;
    if (symbol->type == ISTRING) {
      // A fixed-length string holds its length plus a terminator.
      fits = symbol->dims[0] > 0 && symbol->dims[0] < kMaxBlockBytes;
      if (fits) ++symbol->dims[0];
      symbol->capacity = symbol->dims[0];
      symbol->stride = 1;
      elements = 1;
    }
    // Every step stays below the block limit, so no product can overflow.
    for (int32_t dimension : symbol->dims) {
      if (dimension < 0) fits = false;
      if (dimension > 0 && fits) elements *= dimension;
      fits = fits && elements <= kMaxBlockBytes;
    }
  }
  int elementSize = ElementSize(symbol->type);
  // Window and dialog handles have no size of their own yet are stored and
  // read as one 32-bit cell; give them that cell.
  if (symbol->type == WINDOW || symbol->type == DIALOG) elementSize = 4;
  const int64_t bytes = fits ? elements * elementSize : 0;
  if (!fits || elements <= 0 || bytes > kMaxBlockBytes) {
    errorCode = kErrNoMemory;
    return false;
  }
  unsigned char* block = nullptr;
  if (bytes > 0) {
    // Strings get one zero byte past their storage that nothing writes: a
    // character written over a string's last terminator position still
    // leaves the text ended inside the allocation.
    const size_t guard = symbol->type == STRING || symbol->type == ISTRING ? 1 : 0;
    block = TakeStorage(symbol, static_cast<size_t>(bytes) + guard);
    if (block == nullptr) {
      errorCode = kErrNoMemory;
      return false;
    }
  }
  symbol->data = block;
  if (isArray) {
    symbol->base = block;
    symbol->hasBlock = 1;
  } else if (symbol->type == STRING) {
    symbol->stride = 1;
    symbol->dims[0] = kPlainStringBytes;
    symbol->base = block;
    symbol->hasBlock = 1;
  }
  symbol->count = static_cast<uint32_t>(elements);
  if (symbol->type == ISTRING) symbol->type = STRING;
  return true;
}

// Reads up to three dimensions "d0[,d1[,d2]]]" into symbol->dims.
bool Interpreter::ReadDimensions(Symbol* symbol, char* dimsText) {
  char* close = std::strchr(dimsText, ']');
  if (close == nullptr) {
    errorCode = kErrGeneral;
    return false;
  }
  char* text = dimsText;
  for (int i = 0; i < 3; ++i) {
    char* end = text;
    while (*end != ',' && *end != ']' && *end != '\0') ++end;
    int32_t dimension = 0;
    if (!ReadIndexValue(text, end, true, dimension)) return false;
    if (dimension == 0) {
      errorCode = kErrZeroDimension;
      return false;
    }
    symbol->dims[i] = dimension;
    if (*end != ',') break;
    text = end + 1;
  }
  return true;
}

// One dimension or index written between `text` and `end`. Dimensions read
// a leading number as an integer (so 2*n is 2); indexes also accept the
// name of an INT variable.
bool Interpreter::ReadIndexValue(char* text, char* end, bool isDimension, int32_t& value) {
  TextCut cut;
  cut.Cut(end);
  text = SkipBlanks(text);
  const char first = *text;
  bool needsEvaluator;
  if (isDimension) {
    needsEvaluator = first == '(' || first == '@' || IsAsciiLetter(first) ||
                     static_cast<unsigned char>(first) == kTokenByte;
  } else {
    needsEvaluator = std::strpbrk(text, "*+-<>|&=~^/(@%\xFE") != nullptr;
  }
  bool ok = true;
  if (needsEvaluator) {
    const double result = Evaluate(text);
    ok = errorCode == 0;
    value = ok ? TruncateToInt32(result) : 0;
  } else if (isDimension || IsDigit(first)) {
    value = Strtol32(text, nullptr, 0);
  } else {
    Symbol* variable = FindSymbol(text, nullptr, false);
    if (variable == nullptr) {
      ok = false;
    } else if (variable->type != INT) {
      errorCode = kErrWrongType;
      ok = false;
    } else {
      std::memcpy(&value, variable->data, sizeof value);
    }
  }
  cut.Restore();
  return ok;
}

// The first record from `first` on with that name. The walks that cover
// the top-level chain (from the built-in records with no call running, or
// from the chain's head while one runs) ask its index instead.
Symbol* Interpreter::LookUpInChain(char* name, Symbol* first) {
  const bool calling = scopeStack.Count() != 0;
  if (first == &stdoutSymbol && !calling) {
    for (Symbol* builtIn : {&stdoutSymbol, &stdinSymbol, &decimalPrecSymbol}) {
      if (NamesMatch(name, builtIn->name)) return builtIn;
    }
    return TopLevelNames().Find(nameIds_.Find(name));
  }
  if (calling && first != nullptr && first == scopeStack.First()) return TopLevelNames().Find(nameIds_.Find(name));
  for (Symbol* symbol = first; symbol != nullptr; symbol = symbol->next) {
    if (NamesMatch(name, symbol->name)) return symbol;
  }
  return nullptr;
}

Symbol* Interpreter::ProbeSymbol(char* name, bool allowCall, uint8_t& failure) {
  // What a lookup runs (indexes, a name run as a command) reports through
  // errorCode like any other work; a probe takes that report back here.
  const uint8_t before = errorCode;
  Symbol* symbol = FindSymbol(name, nullptr, allowCall);
  failure = symbol == nullptr ? errorCode : 0;
  if (symbol == nullptr) errorCode = before;
  return symbol;
}

Symbol* Interpreter::FindSymbol(char* name, Symbol* list, bool allowCall) {
  name = SkipBlanks(name);
  const bool longName = std::strlen(name) > 1;
  TextCut memberCut;
  char* memberPart = nullptr;
  if (longName) {
    char* dot = FindTopLevel(name, '.', true, false);
    if (dot != nullptr) {
      memberPart = dot + 1;
      memberCut.Cut(dot);
    }
  }
  Symbol* symbol = LookUpName(name, list != nullptr ? list : &stdoutSymbol);
  if (symbol == nullptr && errorCode == 0 && list == nullptr && scopeStack.Count() != 0) {
    symbol = LookUpName(name, scopeStack.First());
  }
  memberCut.Restore();
  if (symbol == nullptr) return RunNameAsCommand(name, allowCall);
  if (memberPart == nullptr || symbol->type != USER_0) return symbol;
  // A record parameter given no argument has no instance cell to read.
  Symbol* head = InstanceAt(symbol->data);
  if (head == nullptr) {
    errorCode = kErrUnknownName;
    return nullptr;
  }
  return FindSymbol(memberPart, head, true);
}

// Steps 3 to 9 of a lookup: the pointer prefix, the index list and the
// selection of the addressed element within one list.
Symbol* Interpreter::LookUpName(char* name, Symbol* first) {
  const bool longName = std::strlen(name) > 1;
  const bool viaPointer = name[0] == '#';
  if (viaPointer) ++name;
  TextCut indexCut;
  char* indexText = nullptr;
  if (longName) {
    char* open = std::strchr(name, '[');
    if (open != nullptr) {
      indexText = open + 1;
      indexCut.Cut(open);
    }
  }
  TextCut blank;
  blank.Cut(CutAtBlank(name));
  Symbol* symbol = LookUpInChain(name, first);
  blank.Restore();
  indexCut.Restore();
  // A pointer whose target has been released resolves to nothing.
  if (symbol != nullptr && viaPointer) symbol = LiveTarget(symbol);
  if (symbol == nullptr) return nullptr;
  // Held before its index is read: the index may run a call.
  Hold(symbol);
  if (symbol->type == STRING && symbol->stride == 1) symbol->capacity = symbol->dims[0];
  if (!symbol->hasBlock) return symbol;
  if (indexText == nullptr) {
    symbol->data = symbol->base;
    return symbol;
  }
  return SelectElement(symbol, indexText) ? symbol : nullptr;
}

bool Interpreter::SelectElement(Symbol* symbol, char* indexText) {
  char* close = std::strrchr(indexText, ']');
  if (close == nullptr) {
    errorCode = kErrGeneral;
    return false;
  }
  int32_t indexes[3] = {0, 0, 0};
  int given = 0;
  char* text = indexText;
  TextCut closeCut;
  closeCut.Cut(close);
  bool ok = true;
  while (given < 3) {
    char* comma = FindTopLevel(text, ',', true, true);
    char* end = comma != nullptr ? comma : close;
    if (!ReadIndexValue(text, end, false, indexes[given])) {
      ok = false;
      break;
    }
    ++given;
    if (comma == nullptr) break;
    text = comma + 1;
  }
  closeCut.Restore();
  return ok && SelectIndexedElement(symbol, indexes, given);
}

// A name that is no symbol: with allowCall, run it as a command line and
// take its value from the scratch symbol of the result's type.
// A name whose index or member could not be resolved keeps that error
// (7 for a range, 14 for an index variable of the wrong type, ...): only a
// name that is no symbol at all is tried as a command.
Symbol* Interpreter::RunNameAsCommand(char* name, bool allowCall) {
  const bool nameFound = errorCode != 0;
  Symbol* result = nullptr;
  if (!nameFound && !allowCall) {
    errorCode = kErrUnknownName;
  } else if (!nameFound) {
    ArgBlock* block = AcquireArgBlock();
    if (block == nullptr) {
      errorCode = kErrNoMemory;
    } else if (RunText(name, block, {.undecodedError = kErrUnknownName}) != nullptr) {
      result = ScratchSymbolFor(block->resultType);
    }
    ReleaseArgBlock(block);
  }
  if (errorCode != 0) NoteFailingName(name);
  return result;
}

Symbol* Interpreter::ScratchSymbolFor(int32_t resultType) const {
  switch (resultType) {
    case STRING: return sysString;
    case INT:
    case UINT: return sysInt;
    case FLOAT: return sysFloat;
    case DOUBLE: return sysDouble;
    case POINTER: return sysPointer;
    case INT64:
    case UINT64: return sysInt64;
    default: return nullptr;
  }
}

}  // namespace linerun
