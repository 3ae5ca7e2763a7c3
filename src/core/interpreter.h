#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/area_state.h"
#include "core/arg_block.h"
#include "core/block_pool.h"
#include "core/block_scan.h"
#include "core/chain_index.h"
#include "core/command_budget.h"
#include "core/error_codes.h"
#include "core/handle_table.h"
#include "core/insertion_ordered_set.h"
#include "core/line_cache.h"
#include "core/line_tracer.h"
#include "core/name_ids.h"
#include "core/named_const_list.h"
#include "core/opcodes.h"
#include "core/scope_stack.h"
#include "core/str_buf.h"
#include "core/symbol.h"
#include "core/verify_mismatch.h"

namespace linerun {

class Interpreter;
struct TypeDef;
namespace expr {
class FramePool;
// Frees the evaluator's frame pool where its type is complete (src/expr).
struct FramePoolDeleter {
  void operator()(FramePool* pool) const;
};
}  // namespace expr
struct ArgValue;
class ResourceDirectory;

// Every command handler has this form (the functions of linerun::commands):
// it returns its block to let the run go on, or null to stop it (an error
// when errorCode is set, else a normal end).
using Handler = ArgBlock* (*)(Interpreter& in, ArgBlock* block);

inline constexpr int kScratchTextSize = 65535;
inline constexpr int kControlStackEntries = 1024;
inline constexpr int kErrorTextSize = 255;
inline constexpr int kUnresolvedNameSize = 256;

// The whole state of one program run.
class Interpreter {
 public:
  Interpreter();
  // Virtual: tests derive from the interpreter to watch its reports.
  virtual ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Reports a run that ended with an error.
  virtual void ShowError();

  int32_t Initialise();
  // Prepares the program (line table, labels) and runs it from its first
  // line: 1 when it ended without an error, else 0.
  int32_t Run();
  int32_t Reset(const char* message);
  void FreeSymbols(Symbol* first, bool stopAtParam);

  // Program text and line table.
  int32_t BuildLineTable();
  int32_t DeclareLabels();
  uint32_t CurrentSourceLine() const;
  // The source lines (counted from 1) of the calls active when the run
  // stopped, innermost first: where each SUB was called from.
  std::vector<uint32_t> CallingSourceLines() const;
  // Keeps the name a command failed on (cut to fit), for that explanation.
  void NoteFailingName(const char* name);

  // Line decoding.
  ArgBlock* NewArgBlock(int n);
  int32_t DecodeLine(ArgBlock* block, char* line);
  // Decodes a line whose decoding depends on its text alone: a command
  // line or an assignment, never an implicit call (which looks its first
  // word up). False for any other line and for one that does not decode;
  // errorCode stays as it was either way.
  bool DecodeFixedLine(ArgBlock* block, char* line);
  // Blocks for lines decoded beside the run loop's own (calls in
  // expressions, subroutine bodies); reused so that calls allocate nothing
  // once warm. Null (errorCode untouched) when memory runs out.
  ArgBlock* AcquireArgBlock() {
    if (spareArgBlocks_.empty()) return AllocateSpareArgBlock();
    ArgBlock* block = spareArgBlocks_.back();
    spareArgBlocks_.pop_back();
    return block;
  }
  void ReleaseArgBlock(ArgBlock* block) {
    if (block != nullptr) spareArgBlocks_.push_back(block);
  }
  ArgBlock* AllocateSpareArgBlock();
  // The control stack: frames of a value and a marker, pushed value first.
  // Push fails (false) when the stack is full; Pop gives 0 when it is empty.
  bool PushControl(int32_t entry) {
    if (controlStack == nullptr || controlTop >= kControlStackEntries) return false;
    controlStack[controlTop++] = entry;
    return true;
  }
  int32_t PopControl() {
    if (controlStack == nullptr || controlTop == 0) return 0;
    return controlStack[--controlTop];
  }
  bool PushFrame(int32_t value, int32_t marker) { return PushControl(value) && PushControl(marker); }
  // The opcode of the line at index, or -1 when it carries no command token.
  int LineOpcodeAt(uint32_t index) const;
  // The line that ends the block of `kind` opened at line `opener`; -1 when
  // the program ends first, or a type body holds another TYPE. It depends
  // on the program text only, so a found end can be kept per line.
  int64_t FindBlockEnd(uint32_t opener, BlockKind kind) const {
    const int64_t kept = blockEnds_.Kept(opener, kind);
    return kept != BlockEnds::kNotScanned && !kVerifyKeptForms ? kept : FindBlockEndOnce(opener, kind);
  }
  // FindBlockEnd's scan, kept; in the verify build, a kept end checked
  // against the scan.
  int64_t FindBlockEndOnce(uint32_t opener, BlockKind kind) const;
  // The scan FindBlockEnd keeps the answers of.
  int64_t ScanForBlockEnd(uint32_t opener, BlockKind kind) const;

  // Runs the handler of a decoded block. Opcodes without any handler slot
  // (249 and above) are refused with errorCode 1 instead of being dispatched;
  // a count of arguments the command's rule does not admit stops it with the
  // rule's code before its handler runs, where the table says so. Gives the
  // block back to go on, or null to stop: null whenever errorCode is set, so
  // that a caller needs to look at the result only.
  ArgBlock* Dispatch(ArgBlock* block);
  // The same with a kept form's own handler, for a line whose opcode has a
  // handler slot and whose argument count its rule admits.
  ArgBlock* DispatchKept(ArgBlock* block, const KeptHandler& handler, char* text);
  // Work that can release nothing while it runs takes no holds: the
  // lookups it makes hold nothing until ResumeHolds.
  uint32_t SuspendHolds() {
    const uint32_t depth = dispatchDepth_;
    dispatchDepth_ = 0;
    return depth;
  }
  void ResumeHolds(uint32_t depth) { dispatchDepth_ = depth; }
  // The same for a closed kept handler: it takes no holds, as nothing can
  // release what it finds while it runs.
  ArgBlock* DispatchClosed(ArgBlock* block, const KeptHandler& handler, char* text) {
    if (!SpendCommand()) return nullptr;
    const uint32_t holds = SuspendHolds();
    ArgBlock* result = handler.Run(*this, block, text);
    ResumeHolds(holds);
    return errorCode == 0 ? result : nullptr;
  }

  // The one way a line runs: decoded into `block`, then dispatched. A
  // program line is named by its index, so that its decoded form can be
  // kept per line beside the line table; a line the label pass emptied runs
  // nothing and gives the block back. Null to stop, as Dispatch.
  // A kept line is never an emptied one: the cache is asked first.
  ArgBlock* RunLine(uint32_t index, ArgBlock* block) {
    if (lineCache_ != nullptr) {
      const LineCache::Outcome outcome = lineCache_->Run(index, block);
      if (outcome != LineCache::Outcome::kNotKept) return outcome == LineCache::Outcome::kRan ? block : nullptr;
    }
    return RunLineAsText(index, block);
  }
  // Whether line `index`, which ran into `block`, was a RETURN. An emptied
  // line leaves the block as it was: only a line that ran can be one.
  bool RanReturn(uint32_t index, const ArgBlock* block) const {
    return lineStarts[index][0] != '\0' && block->opcode == Opcode::OP_RETURN;
  }
  // A call's body run by the kept forms of its lines (see
  // LineCache::RunBody); kNotKept without them.
  LineCache::Outcome RunKeptBody(ArgBlock* body, bool& returned) {
    return lineCache_ != nullptr ? lineCache_->RunBody(body, returned) : LineCache::Outcome::kNotKept;
  }
  // Program line `index` decoded into block: 0, or 1 with errorCode set.
  int32_t DecodeLineAt(uint32_t index, ArgBlock* block);
  // Program line `index` from its text, without tracing it: what a kept
  // form of the line does when it cannot do the line's work itself after
  // the line was traced.
  ArgBlock* RunLineFromText(uint32_t index, ArgBlock* block);
  // A line run from its text, traced: what RunLine does without a kept form.
  ArgBlock* RunLineAsText(uint32_t index, ArgBlock* block);
  // Where kept forms of program lines come from (null: every line runs
  // from its text). Set before Run; Run prepares it for the program.
  void SetLineCache(std::unique_ptr<LineCache> cache);

  // What Dispatch does around a handler, for code that does a command's
  // work without dispatching a decoded line (the kept forms of lines): the
  // holds the command takes go when the scope ends. Spend() first, as
  // Dispatch does, where a command budget is built in.
  class CommandScope {
   public:
    explicit CommandScope(Interpreter& in) : in_(in), outerMark_(in.commandHoldMark_) {
      in.commandHoldMark_ = in.holds_.size();
      ++in.dispatchDepth_;
    }
    ~CommandScope() {
      --in_.dispatchDepth_;
      in_.DropHoldsTo(in_.commandHoldMark_);
      in_.commandHoldMark_ = outerMark_;
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

   private:
    Interpreter& in_;
    size_t outerMark_;
  };
  // False (errorCode 1) when the run has used up its command budget; true
  // in every build without one.
  bool SpendCommand() {
#ifdef LINERUN_COMMAND_BUDGET
    if (!command_budget::Spend()) {
      errorCode = 1;  // kErrGeneral
      return false;
    }
#endif
    return true;
  }
  // How text that is no program line runs (see RunText).
  struct TextRun {
    // The running command gives back what it has looked up so far once
    // the text is decoded: a single-line IF, whose statement may release
    // what its condition read.
    bool dropOwnHolds = false;
    // The error that stands for text that does not decode (0: the
    // decoder's own).
    uint8_t undecodedError = 0;
  };
  // Text that is no program line (a single-line IF's statement, a CONST
  // item, a name run as a command or as a whole expression) through the
  // same decode and dispatch.
  ArgBlock* RunText(char* text, ArgBlock* block, TextRun how);
  ArgBlock* RunText(char* text, ArgBlock* block) { return RunText(text, block, TextRun{}); }

  // Symbols.
  Symbol* CreateSymbol(char* name, TypeCode type, uint32_t count, Symbol* list);
  // Selects the element of an array at the given indexes (up to three, the
  // rest 0): 7 for an index out of its dimension's range.
  bool SelectIndexedElement(Symbol* symbol, const int32_t (&indexes)[3], int given) {
    for (int i = 0; i < given; ++i) {
      if (indexes[i] < 0 || indexes[i] >= symbol->dims[i]) {
        errorCode = kErrIndexRange;
        return false;
      }
    }
    const int64_t element =
        indexes[0] + static_cast<int64_t>(symbol->dims[0]) *
                         (indexes[1] + static_cast<int64_t>(symbol->dims[1]) * indexes[2]);
    if (symbol->type == STRING) {
      symbol->data = symbol->base + element * symbol->stride;
      if (symbol->stride == 1) symbol->capacity = given == 1 ? 1 : symbol->dims[0] - indexes[0];
    } else {
      symbol->data = symbol->base + element * ElementSize(symbol->type);
    }
    return true;
  }
  // A call's record of one parameter, linked after `last`: what
  // CreateSymbol makes from the template's name, type and storage. A
  // template's name is a stored name, distinct within its list, so it needs
  // neither cutting nor a search for a clash.
  Symbol* CopyParameter(const Symbol& original, Symbol* last);
  Symbol* FindSymbol(char* name, Symbol* list, bool allowCall);
  // A lookup in the current scope that asks whether a name exists: it sets
  // no error. On a miss it gives null and, in `failure`, the code a lookup
  // would have stopped with (12 for a name that is nothing, 7 for an index
  // out of range, ...), for the caller to decide whether the miss is one.
  Symbol* ProbeSymbol(char* name, bool allowCall, uint8_t& failure);
  // The variable a POINTER points at while that variable lives, else null.
  Symbol* LiveTarget(const Symbol* pointer) const;
  // Points a POINTER symbol at a variable (null: at nothing), so that
  // LiveTarget finds it while it lives.
  void PointAt(Symbol& pointer, Symbol* target);
  // Releases one variable (ERASE, DISPOSE): its instances, its parameter
  // list and its own storage; false (errorCode 21) for a built-in symbol
  // and for one that is held (see Hold).
  bool ReleaseVariable(Symbol* variable);
  // Holds a variable until the command that runs now ends. Every lookup
  // holds what it finds, so that a call run inside the command (a = k())
  // cannot release the variable the command then writes into; a call's
  // by-reference arguments are held by the call command for the whole
  // call. Outside any command (start-up) nothing is held.
  void Hold(Symbol* symbol) {
    if (dispatchDepth_ == 0 || symbol == nullptr) return;
    ++symbol->holds;
    holds_.push_back(symbol);
  }
  // Hold for a record a prepared lookup found (never null): the test made
  // where the lookup is inlined, as most of them hold nothing.
  void HoldFound(Symbol* symbol) {
    if (dispatchDepth_ != 0) Hold(symbol);
  }
  // The SUB calls running now. A call enters with the head record of its
  // parameter copies (null when it has none), which a release of one of
  // them must see, and leaves before its caller goes on. RETURN gives its
  // frame back before it evaluates its value, so a call in that value nests
  // without holding a frame: the count keeps such recursion within the
  // same 512 calls. A call also names its routine's parameter templates,
  // and learns on leaving whether the routine was released while it ran
  // (null then). A call whose parameter list ended the list's last call,
  // with no name changed anywhere since, goes on with that call's epoch:
  // the same records make its chain, and every other chain is as it was.
  uint32_t ActiveCallCount() const { return static_cast<uint32_t>(activeCallList_.size()); }
  void EnterCall(Symbol* parameterHead, Symbol* templates) {
    activeCallList_.push_back(ActiveCall{parameterHead, templates, lookupEpoch_, nameChanges_});
    const bool unchanged = parameterHead != nullptr && parameterHead->endNameChanges == nameChanges_;
    lookupEpoch_ = unchanged ? parameterHead->endEpoch : ++lastLookupEpoch_;
  }
  Symbol* LeaveCall() {
    const ActiveCall& call = activeCallList_.back();
    if (call.head != nullptr) {
      call.head->endEpoch = lookupEpoch_;
      call.head->endNameChanges = nameChanges_;
    }
    Symbol* templates = call.templates;
    lookupEpoch_ = nameChanges_ == call.nameChangesAtEntry ? call.callerEpoch : ++lastLookupEpoch_;
    activeCallList_.pop_back();
    return templates;
  }
  // A call's parameter copies, once it has returned, are kept by its
  // routine for the next call when they are plain numbers nothing refers
  // to any more: the next call resets them to what fresh copies would be
  // instead of making and linking new records (symbols/parameter_lists.cpp).
  // Null from Take when none is kept; Keep refuses (and the caller frees
  // the list) when the copies are not such numbers.
  Symbol* TakeKeptParameters(Symbol* templates);
  bool KeepParameters(Symbol* templates, Symbol* head);
  // Frees a routine's parameter templates, the copies it keeps, and tells
  // the calls still running that their templates are gone.
  void FreeParameterTemplates(Symbol* templates);
  // Keeps a variable made by NEW, in no chain, to be released with the run
  // at the latest.
  void KeepUnnamed(Symbol* variable) { unnamed_.Add(variable); }
  // Declares the members of one user-type instance (NEW, DIM).
  bool DeclareInstances(Symbol* symbol, const TypeDef* type, int depth);

  // Gives back the holds the running command itself has taken: a command
  // that releases a variable (ERASE) has looked it up too.
  void DropOwnHolds() { DropHoldsTo(commandHoldMark_); }

  // The scratch symbol that holds a command's result of that type, or null.
  Symbol* ScratchSymbolFor(int32_t resultType) const;

  // Expressions (src/expr): the value of an expression. On success with a
  // string result, stringResult is set and SYSTEM_STRING0 holds the text
  // (the number returned is then meaningless). On failure returns 0 with
  // errorCode set. Re-entrant: commands run as calls evaluate again.
  double Evaluate(const char* text);

  // The head of the current chain: the link after the built-in records.
  Symbol* CurrentChain() const { return decimalPrecSymbol.next; }
  void SetCurrentChain(Symbol* head);

  // Where the bundled resources live (null when there are none).
  void SetResources(const ResourceDirectory* resources) { resources_ = resources; }
  const ResourceDirectory* resources() const { return resources_; }
  HandleTable& handles() { return handles_; }

  // The state of a command area (see area_state.h), made on first use.
  template <typename State>
  State& Area() {
    std::unique_ptr<AreaState>& slot = areaStates_[static_cast<size_t>(State::kSlot)];
    if (slot == nullptr) slot = std::make_unique<State>();
    return static_cast<State&>(*slot);
  }

  // Argument i of a block as a value of the wanted type (a TypeCode or a
  // WantedGroup); false with errorCode set when there is none.
  bool GetArgValue(ArgValue& value, ArgBlock* block, int index, int wanted);
  // The end of reading an argument: false with errorCode set when the
  // reading failed or the value's type is not the wanted one.
  bool AcceptArgValue(const ArgValue& value, int wanted);
  // An expression argument's value once evaluated: its string result, or
  // the number.
  void ReadEvaluatedArgument(ArgValue& value, double result) const;
  // Argument i of a block (a slot that exists) as FindSymbol, ProbeSymbol
  // and Evaluate take it, through the block's hint for it when it has one.
  Symbol* FindArg(ArgBlock* block, int index, bool allowCall);
  Symbol* ProbeArg(ArgBlock* block, int index, bool allowCall, uint8_t& failure);
  double EvaluateArg(ArgBlock* block, int index);
  // The ready readings of a number literal argument, or null.
  const LiteralReadings* LiteralOf(const ArgBlock* block, int index) const;

  // The return value protocol: a command leaves its value in the scratch
  // symbol of the value's type and names that type in its block.
  void ReturnString(ArgBlock* block, const char* text, size_t maxLength);
  void ReturnInt(ArgBlock* block, int32_t value);
  void ReturnFloat(ArgBlock* block, float value);
  void ReturnDouble(ArgBlock* block, double value);

  // PRINT's text of one value, and INPUT's storing of the line read
  // (src/commands/console/print_input.cpp).
  bool AppendPrintedValue(const ArgValue& value, std::string& out);
  bool StoreInputLine(Symbol* target, const char* line);

  // The value a variable holds now, read by its type where its latest
  // lookup left it (the element selected); `wanted` as for GetArgValue.
  void ReadSymbolValue(ArgValue& value, Symbol* symbol, int wanted);

  // Member-by-member copy of one user-type instance into another.
  bool CopyRecord(Symbol* destination, Symbol* source);
  // The head record of a user-type instance whose cell is at `cell`, or null.
  Symbol* InstanceAt(const unsigned char* cell) const;

  // A zero-filled symbol record, or null when memory runs out; and the
  // release of one (null accepted). Every record goes through these.
  Symbol* NewRecord() { return static_cast<Symbol*>(records_.Take()); }
  void FreeRecord(Symbol* record) { records_.Give(record); }
  // Zero-filled storage of `bytes` for a record's values, or null when
  // memory runs out; and the release of the block a record took (null
  // accepted). Every storage block a record owns goes through these.
  unsigned char* TakeStorage(Symbol* symbol, size_t bytes) {
    unsigned char* block = storage_.Take(bytes);
    symbol->storageBytes = block != nullptr ? static_cast<uint32_t>(bytes) : 0;
    return block;
  }
  void GiveStorage(Symbol* symbol, unsigned char* block) {
    storage_.Give(block, symbol->storageBytes);
    symbol->storageBytes = 0;
  }

 private:
  // First, so that they outlive everything that frees records and storage.
  BlockPool records_{sizeof(Symbol)};
  StoragePool storage_;

 public:
  // --- State, in the order of its description. ---
  StrBuf exeDirectory;
  uint32_t constTable[kConstTableSize];
  uint32_t initialised = 0;
  uint32_t stringResult = 0;
  uint32_t autoDeclare = 1;
  int32_t decimalPrec = 2;
  // The decimals a number is printed with, from a count the program gave:
  // none for a negative count, and never more than a double's exact value
  // has (its smallest step, 2 to the -1074, has 1074 decimals; every further
  // one is 0). DECIMALS stores the clamped count; the printers clamp again,
  // as DECIMAL_PREC can be assigned directly.
  static int32_t ShownDecimals(int32_t wanted) { return wanted < 0 ? 0 : wanted > 1074 ? 1074 : wanted; }
  Symbol* sysString = nullptr;
  Symbol* sysInt = nullptr;
  Symbol* sysFloat = nullptr;
  Symbol* sysDouble = nullptr;
  Symbol* sysPointer = nullptr;
  Symbol* sysInt64 = nullptr;
  Symbol* newestGlobal = nullptr;
  Symbol decimalPrecSymbol;
  Symbol stdinSymbol;
  Symbol stdoutSymbol;
  TypeDef* userTypes = nullptr;
  ScopeStack scopeStack;
  NamedConstList namedConsts;
  char* programText = nullptr;
  uint32_t* lineNumbers = nullptr;
  uint32_t lineCount = 0;
  uint32_t currentLine = 0;
  char** lineStarts = nullptr;
  uint8_t errorCode = 0;
  char errorText[kErrorTextSize];
  char unresolvedName[kUnresolvedNameSize];
  // Set only while lines are traced; null otherwise (see line_tracer.h).
  LineTracer* lineTracer = nullptr;
  ArgBlock* mainArgs = nullptr;
  ArgBlock* nestedArgs = nullptr;
  int32_t* controlStack = nullptr;
  uint32_t controlTop = 0;
  Handler handlerTable[kHandlerSlots];

 private:
  void BuildBuiltInSymbols();
  void LinkBuiltInSymbols();
  bool CreateScratchSymbols();
  // What the program made beside its variables, released when the run
  // is reset (src/symbols/symbol_release.cpp).
  void FreeTypeDefs();
  void ReleaseMemoryBlocks();
  void ReleaseSymbolResources(Symbol* symbol);
  // The instances a USER_0 variable's cells hold, released with their
  // member lists.
  void ReleaseInstanceCells(Symbol* variable);
  Symbol* LinkNewSymbol(const char* name, TypeCode type, Symbol* list);
  // A new zero-filled record with a serial of its own, linked after `last`.
  Symbol* LinkRecordAfter(Symbol* last);
  bool AllocateSymbolStorage(Symbol* symbol, uint32_t count, char* dimsText);
  void DiscardNewSymbol(Symbol* symbol);
  bool ReadDimensions(Symbol* symbol, char* dimsText);
  bool ReadIndexValue(char* text, char* end, bool isDimension, int32_t& value);
  Symbol* LookUpInChain(char* name, Symbol* first);
  ChainIndex& TopLevelNames();
  Symbol* LookUpName(char* name, Symbol* first);
  bool SelectElement(Symbol* symbol, char* indexText);
  Symbol* RunNameAsCommand(char* name, bool allowCall);
  int32_t DecodeCommandLine(ArgBlock* block, char* line);
  int32_t DecodeImplicitCall(ArgBlock* block, char* line, char* wordEnd);
  int32_t DecodeAssignment(ArgBlock* block, char* line, char* equals);
  bool DeclareLabelOfLine(ArgBlock* block, char* line);

  // Cells of the built-in stream symbols: handles of the standard streams.
  uint32_t stdoutCell_ = 0;
  uint32_t stdinCell_ = 0;
  HandleTable handles_;
  // Holds taken by the commands running now, innermost last; each command
  // gives back its own when it ends (Dispatch).
  std::vector<Symbol*> holds_;
  size_t commandHoldMark_ = 0;
  uint32_t dispatchDepth_ = 0;
  void DropHoldsTo(size_t mark) {
    if (holds_.size() > mark) DropHeldTo(mark);
  }
  void DropHeldTo(size_t mark);
  // Whether the variable, or a member of one of its instances, is held.
  bool IsHeld(const Symbol* variable, int depth) const;
  // Symbols alive now, by serial number (see Symbol::serial).
  std::unordered_map<uint32_t, Symbol*> liveSymbols_;
  uint32_t nextSerial_ = 0;
  void RegisterSymbol(Symbol* symbol) {
    // Serial 0 means "no target"; wrapping past it would revive old serials.
    if (nextSerial_ == UINT32_MAX) nextSerial_ = 0;
    symbol->serial = ++nextSerial_;
  }
  void ForgetSymbol(Symbol* symbol);
  void FreeSymbolStorage(Symbol* symbol);
  // The active calls, innermost last: the head record of each one's
  // parameter copies and its routine's templates.
  struct ActiveCall {
    Symbol* head;
    Symbol* templates;
    uint64_t callerEpoch;
    uint64_t nameChangesAtEntry;
  };
  std::vector<ActiveCall> activeCallList_;
  // Variables made by NEW: in no chain, so released here at the latest.
  InsertionOrderedSet<Symbol*> unnamed_;
  // The numbers of every name a symbol has had (see NameIds).
  NameIds nameIds_;
  // Name changes so far, and the lookup epochs (see NameEpoch).
  // From 1: a head record's endNameChanges of 0 matches no moment.
  uint64_t nameChanges_ = 1;
  uint64_t lookupEpoch_ = 1;
  uint64_t lastLookupEpoch_ = 1;

 public:
  const NameIds& nameIds() const { return nameIds_; }
  // The number of a name (see NameIds), made on first use.
  uint32_t NameNumber(std::string_view name) { return nameIds_.Intern(name); }
  // The record of the top-level chain with that name number, as a lookup
  // that covers the top-level chain finds it.
  Symbol* FindTopLevelName(uint32_t nameId) { return TopLevelNames().Find(nameId); }
  // Stays the same while no record joins or leaves a chain and the scope
  // lookups run in stays the same: a lookup then reaches the record it
  // reached before, as it searches the current chain (inside a call) and
  // the top-level chain. Each call runs under a value of its own, never
  // used before; a call that made and released no record gives its caller
  // back the caller's value, so the caller's lookups stay valid across it.
  uint64_t NameEpoch() const { return lookupEpoch_; }
  void NamesChanged() {
    ++nameChanges_;
    lookupEpoch_ = ++lastLookupEpoch_;
  }
  // The record a lookup of a bare name (no member, index or pointer mark)
  // reaches in the current scope, found by the text walk and without any
  // effect: what a prepared lookup is checked against.
  Symbol* FindRecordByText(char* name) {
    Symbol* symbol = LookUpInChain(name, &stdoutSymbol);
    if (symbol == nullptr && scopeStack.Count() != 0) symbol = LookUpInChain(name, scopeStack.First());
    return symbol;
  }

 private:
  // The names of the top-level chain (see ChainIndex).
  ChainIndex topLevelNames_;
  std::vector<ArgBlock*> spareArgBlocks_;
  const ResourceDirectory* resources_ = nullptr;

  // The command areas' own state, by AreaSlot; empty until first used.
  std::array<std::unique_ptr<AreaState>, static_cast<size_t>(AreaSlot::Count)> areaStates_;
  // Tells every area state that exists that the run is being reset.
  void ResetAreaStates();

  // The block ends found so far (see FindBlockEnd).
  mutable BlockEnds blockEnds_;
  // Kept forms of program lines (see LineCache); null when there are none.
  std::unique_ptr<LineCache> lineCache_;

  // The expression evaluator's working storage (src/expr): opaque here,
  // made on the first evaluation and freed with the interpreter.
  std::unique_ptr<expr::FramePool, expr::FramePoolDeleter> evalFrames_;
};

}  // namespace linerun
