// A run's reset, which gives back everything the run holds, and the
// interpreter's end.
#include <cstdio>
#include <cstdlib>

#include "core/interpreter.h"

namespace linerun {

int32_t Interpreter::Reset(const char* message) {
  DropHoldsTo(0);
  if (scopeStack.Count() != 0) {
    // The run stopped inside subroutine calls: give the innermost call's
    // locals back and make the top-level chain current again.
    Symbol* topLevel = scopeStack.RemoveFirst();
    if (topLevel != CurrentChain()) FreeSymbols(CurrentChain(), false);
    SetCurrentChain(topLevel);
    scopeStack.RemoveAll();
  }
  if (errorCode == 0 && message != nullptr) {
    std::snprintf(errorText, sizeof errorText, "%s", message);
  }
  FreeArgBlock(mainArgs);
  FreeArgBlock(nestedArgs);
  mainArgs = nullptr;
  nestedArgs = nullptr;
  for (ArgBlock* block : spareArgBlocks_) FreeArgBlock(block);
  spareArgBlocks_.clear();
  std::free(controlStack);
  std::free(lineStarts);
  std::free(lineNumbers);
  controlStack = nullptr;
  lineStarts = nullptr;
  lineNumbers = nullptr;
  controlTop = 0;
  while (!unnamed_.empty()) ReleaseVariable(unnamed_.Newest());
  FreeSymbols(&stdoutSymbol, false);
  LinkBuiltInSymbols();
  ResetAreaStates();
  ReleaseMemoryBlocks();
  activeCallList_.clear();
  NamesChanged();
  sysString = sysInt = sysFloat = sysDouble = sysPointer = sysInt64 = nullptr;
  FreeTypeDefs();
  namedConsts.Clear();
  return 0;
}

void Interpreter::ResetAreaStates() {
  for (std::unique_ptr<AreaState>& state : areaStates_) {
    if (state != nullptr) state->OnReset();
  }
}

Interpreter::~Interpreter() {
  Reset(nullptr);
  namedConsts.Clear();
  scopeStack.Release();
  exeDirectory.Free();
}

}  // namespace linerun
