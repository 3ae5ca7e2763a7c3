#pragma once
#include <cstdint>
#include <vector>

#include "core/arg_block.h"
#include "core/handle_table.h"
#include "core/named_const_list.h"
#include "core/opcodes.h"
#include "core/scope_stack.h"
#include "core/str_buf.h"
#include "commands/math/random.h"
#include "symbols/symbol.h"

namespace linerun {

class Interpreter;
struct TypeDef;
struct ArgValue;
class ResourceDirectory;

// Every command handler has this form: it returns its block to let the run
// go on, or null to stop it (an error when errorCode is set, else a normal end).
using Handler = ArgBlock* (Interpreter::*)(ArgBlock*);

inline constexpr int kScratchTextSize = 65535;
inline constexpr int kControlStackEntries = 1024;
inline constexpr int kErrorTextSize = 255;
inline constexpr int kUnresolvedNameSize = 256;

// The whole state of one program run.
class Interpreter {
 public:
  Interpreter();
  ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Reports a run that ended with an error.
  virtual void ShowError();
  // Called at the start of every Run; does nothing here.
  virtual void OnRunStart();

  int32_t Initialise();
  int32_t Run(int32_t first, int32_t second);
  int32_t Reset(const char* message);
  void FreeSymbols(Symbol* first, bool stopAtParam);

  // Program text and line table.
  int32_t BuildLineTable();
  int32_t DeclareLabels();
  uint16_t CurrentSourceLine() const;

  // Line decoding.
  ArgBlock* NewArgBlock(int n);
  int32_t DecodeLine(ArgBlock* block, char* line);
  // Blocks for lines decoded beside the run loop's own (calls in
  // expressions, subroutine bodies); reused so that calls allocate nothing
  // once warm. Null (errorCode untouched) when memory runs out.
  ArgBlock* AcquireArgBlock();
  void ReleaseArgBlock(ArgBlock* block);
  // Runs the handler of a decoded block. Opcodes without any handler slot
  // (249 and above) are refused with errorCode 1 instead of being dispatched.
  ArgBlock* Dispatch(ArgBlock* block);

  // Symbols.
  Symbol* CreateSymbol(char* name, TypeCode type, uint32_t count, Symbol* list);
  Symbol* FindSymbol(char* name, Symbol* list, bool allowCall);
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

  // Argument i of a block as a value of the wanted type (a TypeCode or a
  // WantedGroup); false with errorCode set when there is none.
  bool GetArgValue(ArgValue& value, ArgBlock* block, int index, int wanted);

  // The return value protocol: a command leaves its value in the scratch
  // symbol of the value's type and names that type in its block.
  void ReturnString(ArgBlock* block, const char* text, size_t maxLength);
  void ReturnInt(ArgBlock* block, int32_t value);
  void ReturnFloat(ArgBlock* block, float value);
  void ReturnDouble(ArgBlock* block, double value);

  // Member-by-member copy of one user-type instance into another.
  bool CopyRecord(Symbol* destination, Symbol* source);
  // The head record of a user-type instance whose cell is at `cell`, or null.
  Symbol* InstanceAt(const unsigned char* cell) const;

  // Command handlers, named as the commands they run.
  ArgBlock* NoOpHandler(ArgBlock* block);
  ArgBlock* OP_PRINT(ArgBlock* block);
  ArgBlock* OP_INPUT_LINE(ArgBlock* block);
  ArgBlock* OP_ASSIGN(ArgBlock* block);
  ArgBlock* OP_DECLARE_VARIABLES(ArgBlock* block);
  ArgBlock* OP_END_PROGRAM(ArgBlock* block);
  ArgBlock* OP_LABEL(ArgBlock* block);
  ArgBlock* OP_DEFINE_TYPE(ArgBlock* block);
  ArgBlock* OP_GET_PROGRAM_DIRECTORY(ArgBlock* block);

  // --- State, in the order of its description. ---
  StrBuf exeDirectory;
  uint32_t constTable[kConstTableSize];
  uint32_t initialised = 0;
  uint32_t stringResult = 0;
  uint32_t autoDeclare = 1;
  int32_t decimalPrec = 2;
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
  char* scratchText = nullptr;
  ScopeStack scopeStack;
  NamedConstList namedConsts;
  char* programText = nullptr;
  uint16_t* lineNumbers = nullptr;
  uint32_t lineCount = 0;
  uint32_t currentLine = 0;
  char** lineStarts = nullptr;
  uint8_t errorCode = 0;
  char errorText[kErrorTextSize];
  char unresolvedName[kUnresolvedNameSize];
  ArgBlock* mainArgs = nullptr;
  ArgBlock* nestedArgs = nullptr;
  int32_t* controlStack = nullptr;
  uint32_t controlTop = 0;
  Handler handlerTable[kHandlerSlots];
  RandomGenerator random;

 private:
  void BuildBuiltInSymbols();
  void LinkBuiltInSymbols();
  bool CreateScratchSymbols();
  void FreeTypeDefs();
  void ReleaseSymbolResources(Symbol* symbol);
  Symbol* LinkNewSymbol(const char* name, TypeCode type, Symbol* list);
  bool AllocateSymbolStorage(Symbol* symbol, uint32_t count, char* dimsText);
  bool ReadDimensions(Symbol* symbol, char* dimsText);
  bool ReadIndexValue(char* text, char* end, bool isDimension, int32_t& value);
  Symbol* LookUpInChain(char* name, Symbol* first);
  Symbol* LookUpName(char* name, Symbol* first);
  bool SelectElement(Symbol* symbol, char* indexText);
  Symbol* RunNameAsCommand(char* name, bool allowCall);
  void ReadSymbolValue(ArgValue& value, Symbol* symbol, int wanted);
  bool AppendPrintedValue(const ArgValue& value, size_t& length);
  bool StoreInputLine(Symbol* target, const char* line);
  bool DeclareNames(ArgBlock* block, Symbol* list, int depth);
  bool DeclareInstances(Symbol* symbol, const TypeDef* type, int depth);
  bool StoreAssignedValue(ArgBlock* block, int index, Symbol* target, unsigned char* destination,
                          int32_t capacity);
  bool StoreNumberLiteral(const char* literal, Symbol* target, unsigned char* destination);
  bool StoreFromSymbol(Symbol* from, Symbol* target, unsigned char* destination, int32_t capacity);
  int32_t DecodeCommandLine(ArgBlock* block, char* line);
  int32_t DecodeImplicitCall(ArgBlock* block, char* line, char* wordEnd);
  int32_t DecodeAssignment(ArgBlock* block, char* line, char* equals);
  bool DeclareLabelOfLine(ArgBlock* block, char* line);

  // Cells of the built-in stream symbols: handles of the standard streams.
  uint32_t stdoutCell_ = 0;
  uint32_t stdinCell_ = 0;
  HandleTable handles_;
  std::vector<ArgBlock*> spareArgBlocks_;
  const ResourceDirectory* resources_ = nullptr;

  // Expression evaluator state.
  // Working storage of nested evaluations: one frame per nesting depth,
  // made on first use, reused afterwards and freed with the interpreter
  // (src/expr/evaluator.cpp completes the frame type).
  struct EvalFrame;
  struct EvalFramePool {
    EvalFramePool() = default;
    EvalFramePool(const EvalFramePool&) = delete;
    EvalFramePool& operator=(const EvalFramePool&) = delete;
    ~EvalFramePool();
    // The frame of the current depth; null when memory runs out.
    EvalFrame* FrameAtDepth();
    std::vector<EvalFrame*> frames;
    uint32_t depth = 0;
  };
  EvalFramePool evalFrames_;
};

}  // namespace linerun
