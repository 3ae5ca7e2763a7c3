/*
 * Sets up the interpreter's state and runs a loaded program line by line. The constructor fills
 * the handler and constant tables and links three built-in symbols at the head of the name chain;
 * Initialise then allocates the argument blocks and the control stack, and must succeed before Run
 * does anything. Run builds the line table, declares the labels and loops over the lines, each run
 * by the line cache or decoded from its text and passed to Dispatch. A null block ends the loop,
 * and errorCode alone decides whether that counts as failure.
 */
#include "core/interpreter.h"

#include <cstdlib>
#include <cstring>

#include "core/command_budget.h"
#include "core/error_codes.h"
#include "core/opcode_table.h"
#include "platform/platform.h"

namespace linerun {
namespace {

// Wipes the whole record first, links and data pointer included, so both must be set after this
// call. The number is interned from the stored name, which may have been cut.
void NameRecord(Symbol& record, const char* name, TypeCode type, NameIds& ids) {
  std::memset(&record, 0, sizeof record);
  std::strncpy(record.name, name, kMaxNameLength);
  record.nameId = ids.Intern(record.name);
  record.type = type;
  record.isStatic = 1;
}

}  // namespace

Interpreter::Interpreter() {
  errorText[0] = '\0';
  unresolvedName[0] = '\0';
  FillHandlerTable(handlerTable);
  FillConstTable(constTable);
  BuildBuiltInSymbols();
}

void Interpreter::BuildBuiltInSymbols() {
  NameRecord(stdoutSymbol, "SYSTEM_STDOUT0", FILE_T, nameIds_);
  NameRecord(stdinSymbol, "SYSTEM_STDIN0", FILE_T, nameIds_);
  NameRecord(decimalPrecSymbol, "DECIMAL_PREC", SYSTEM_0, nameIds_);
  stdoutCell_ = handles_.Issue(HandleKind::Stream, platform::StandardOutput());
  stdinCell_ = handles_.Issue(HandleKind::Stream, platform::StandardInput());
  // The records point at the interpreter's own members, so a change to decimalPrec shows through
  // its symbol at once.
  stdoutSymbol.data = reinterpret_cast<unsigned char*>(&stdoutCell_);
  stdinSymbol.data = reinterpret_cast<unsigned char*>(&stdinCell_);
  decimalPrecSymbol.data = reinterpret_cast<unsigned char*>(&decimalPrec);
  for (Symbol* record : {&stdoutSymbol, &stdinSymbol, &decimalPrecSymbol}) RegisterSymbol(record);
  LinkBuiltInSymbols();
}

void Interpreter::LinkBuiltInSymbols() {
  stdoutSymbol.prev = nullptr;
  stdoutSymbol.next = &stdinSymbol;
  stdinSymbol.prev = &stdoutSymbol;
  stdinSymbol.next = &decimalPrecSymbol;
  decimalPrecSymbol.prev = &stdinSymbol;
  decimalPrecSymbol.next = nullptr;
  newestGlobal = &decimalPrecSymbol;
  NamesChanged();
  // Whatever followed the built-in records is no longer linked, so an index of it would answer
  // with stale records.
  topLevelNames_.Invalidate();
}

// Null leaves the built-in records alone in the chain. The former chain is neither freed nor
// changed.
void Interpreter::SetCurrentChain(Symbol* head) {
  decimalPrecSymbol.next = head;
  if (head != nullptr) head->prev = &decimalPrecSymbol;
}

bool Interpreter::CreateScratchSymbols() {
  struct Scratch {
    const char* name;
    TypeCode type;
    Symbol** field;
  };
  // Symbol creation writes into the names it is given, hence the copies.
  const Scratch scratch[] = {
      {"SYSTEM_FLOAT0", FLOAT, &sysFloat},   {"SYSTEM_INT0", INT, &sysInt},
      {"SYSTEM_INT64", INT64, &sysInt64},    {"SYSTEM_DOUBLE0", DOUBLE, &sysDouble},
      {"SYSTEM_STRING0[65535]", ISTRING, &sysString},
      {"SYSTEM_POINTER0", POINTER, &sysPointer},
  };
  for (const Scratch& entry : scratch) {
    char name[kSymbolNameSize];
    std::strncpy(name, entry.name, sizeof name - 1);
    // strncpy adds no terminator when the name fills the buffer.
    name[sizeof name - 1] = '\0';
    *entry.field = CreateSymbol(name, entry.type, 1, nullptr);
    if (*entry.field == nullptr || (*entry.field)->data == nullptr) return false;
  }
  return true;
}

int32_t Interpreter::Initialise() {
  if (initialised) {
    Reset(nullptr);
    initialised = 0;
  }
  decimalPrec = 2;
  mainArgs = NewArgBlock(kMaxArgs);
  if (mainArgs == nullptr) return 0;
  nestedArgs = NewArgBlock(kMaxArgs);
  if (nestedArgs == nullptr) return 0;
  controlStack = static_cast<int32_t*>(std::calloc(kControlStackEntries, sizeof(int32_t)));
  controlTop = 0;
  if (controlStack == nullptr || !CreateScratchSymbols()) {
    Reset("Out of Memory");
    return 0;
  }
  initialised = 1;
  return 1;
}

// Unlike Dispatch, checks neither the opcode's range nor the argument count.
ArgBlock* Interpreter::DispatchKept(ArgBlock* block, const KeptHandler& handler, char* text) {
  if (!SpendCommand()) return nullptr;
  ArgBlock* result;
  {
    CommandScope scope(*this);
    result = handler.Run(*this, block, text);
  }
  return errorCode == 0 ? result : nullptr;
}

ArgBlock* Interpreter::Dispatch(ArgBlock* block) {
  // Must come first, as the opcode indexes both kArgRules and handlerTable below.
  if (block->opcode > kLastDispatchableOpcode) {
    errorCode = kErrGeneral;
    return nullptr;
  }
  if (!SpendCommand()) return nullptr;
  const ArgRule& rule = kArgRules[block->opcode];
  if (rule.checkedByDispatcher && !rule.Admits(block->argCount)) {
    errorCode = rule.errorCode;
    return nullptr;
  }
  // Taken into a local first: indexing the table inside the call expression
  // tripped a false bounds report in the sanitizer build.
  const Handler handler = handlerTable[block->opcode];
  ArgBlock* result;
  {
    CommandScope scope(*this);
    result = handler(*this, block);
  }
  // Read after the scope has closed. A handler may also return null with no error set, which ends
  // the run as a success.
  return errorCode == 0 ? result : nullptr;
}

int32_t Interpreter::DecodeLineAt(uint32_t index, ArgBlock* block) { return DecodeLine(block, lineStarts[index]); }

ArgBlock* Interpreter::RunLineAsText(uint32_t index, ArgBlock* block) {
  // An empty line hands back the block, since null would stop the run; the tracer is not told of
  // it.
  if (lineStarts[index][0] == '\0') return block;
  if (DecodeLineAt(index, block) != 0) return nullptr;
  if (lineTracer != nullptr) [[unlikely]] lineTracer->OnLine(lineNumbers[index] + 1u);
  return Dispatch(block);
}

// Skips no empty line and calls no tracer: empty text would be decoded as a call by name.
ArgBlock* Interpreter::RunLineFromText(uint32_t index, ArgBlock* block) {
  if (DecodeLineAt(index, block) != 0) return nullptr;
  return Dispatch(block);
}

void Interpreter::SetLineCache(std::unique_ptr<LineCache> cache) { lineCache_ = std::move(cache); }

ArgBlock* Interpreter::RunText(char* text, ArgBlock* block, TextRun how) {
  if (DecodeLine(block, text) != 0) {
    // A non-zero undecodedError replaces the code the decoder set.
    if (how.undecodedError != 0) errorCode = how.undecodedError;
    return nullptr;
  }
  if (how.dropOwnHolds) DropOwnHolds();
  return Dispatch(block);
}

int32_t Interpreter::Run() {
  errorCode = 0;
  errorText[0] = '\0';
  unresolvedName[0] = '\0';
  if (!initialised || programText == nullptr) return 0;
  currentLine = 0;
  lineCount = 0;
  // No line table and no error counts as a successful run.
  if (!BuildLineTable()) return errorCode == 0 ? 1 : 0;
  // While this is 0, DecodeImplicitCall refuses calls by name alone. If the labels fail it stays
  // 0, and a further Run returns 0 at once.
  initialised = 0;
  if (!DeclareLabels()) return 0;
  initialised = 1;
  blockEnds_.Reset(lineCount);
  if (lineCache_ != nullptr) lineCache_->Prepare(lineCount);
  // A handler that moves the run sets currentLine to the line before the
  // one that runs next, as every line is followed by this step.
  for (currentLine = 0; currentLine < lineCount;) {
    // The kept lines run in a loop of the cache's own; it hands back the
    // first line it does not keep, which runs from its text.
    if (lineCache_ != nullptr) {
      const LineCache::Outcome outcome = lineCache_->RunLines(mainArgs);
      if (outcome == LineCache::Outcome::kRan) break;
      if (outcome == LineCache::Outcome::kStopped) {
        ++currentLine;
        break;
      }
    }
    const bool stopped = RunLineAsText(currentLine, mainArgs) == nullptr;
    // A jump to index 12 leaves 11 here, which becomes 12.
    ++currentLine;
    if (stopped) break;
  }
  // Flushed before ShowError, so the program's output comes out ahead of the report.
  platform::FlushStandardOutput();
  const int32_t result = errorCode == 0 ? 1 : 0;
  ShowError();
  return result;
}

}  // namespace linerun
