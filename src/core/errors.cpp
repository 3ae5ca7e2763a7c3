// Error report, reset and teardown.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "symbols/memory_block.h"
#include "symbols/type_def.h"

namespace linerun {

void Interpreter::ShowError() {
  if (errorCode == 0) return;
  const unsigned lineNumber = static_cast<unsigned>(CurrentSourceLine()) + 1;
  char text[355];
  std::snprintf(text, sizeof text,
                "An error has occured\nLine number: %u\nPlease contact the program vendor\n%u",
                lineNumber, static_cast<unsigned>(errorCode));
  platform::ShowErrorReport("Error", text);
}

// When the allocation fails the whole run is reset, and the caller still gets null.
ArgBlock* Interpreter::NewArgBlock(int n) {
  ArgBlock* block = AllocateArgBlock(n);
  if (block == nullptr) Reset("Out of Memory");
  return block;
}

ArgBlock* Interpreter::AcquireArgBlock() {
  if (!spareArgBlocks_.empty()) {
    ArgBlock* block = spareArgBlocks_.back();
    spareArgBlocks_.pop_back();
    return block;
  }
  // Not NewArgBlock: a reset in the middle of a run would pull the line
  // table from under the run loop; the caller reports the shortage instead.
  return AllocateArgBlock(kMaxArgs);
}

// Keeps the block for the next AcquireArgBlock; Reset frees the spares. Releasing the same block
// twice would hand it to two users.
void Interpreter::ReleaseArgBlock(ArgBlock* block) {
  if (block == nullptr) return;
  spareArgBlocks_.push_back(block);
}

// Gives back what a run holds. The freed pointers are nulled and the lists emptied, so that a
// second call, such as the destructor's, frees nothing twice. The message is kept only when no
// error code is set, and the return value is 0 in every case.
int32_t Interpreter::Reset(const char* message) {
  DropHoldsTo(0);
  if (scopeStack.Count() != 0) {
    // The run stopped inside subroutine calls: give the innermost call's
    // locals back and make the top-level chain current again.
    Symbol* topLevel = scopeStack.RemoveFirst();
    // When the two are the same chain it must survive here, because it is the one made current
    // again.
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
  // Blocks the program never released go with the run.
  handles_.ReleaseAll(HandleKind::MemoryBlock, [](void* block) { FreeBlock(static_cast<unsigned char*>(block)); });
  activeCallHeads_.clear();
  activeCalls_ = 0;
  sysString = sysInt = sysFloat = sysDouble = sysPointer = sysInt64 = nullptr;
  FreeTypeDefs();
  namedConsts.Clear();
  return 0;
}

void Interpreter::FreeTypeDefs() {
  while (userTypes != nullptr) {
    TypeDef* next = userTypes->next;
    std::free(userTypes);
    userTypes = next;
  }
}

// Releases what one symbol holds beyond its own storage: open streams,
// instance member lists, parameter lists.
void Interpreter::ReleaseSymbolResources(Symbol* symbol) {
  // A parameter closes no stream and releases no instance here; only a label's own parameter list
  // goes.
  if (symbol->isParam) {
    if (symbol->type == LABEL_0 && symbol->params != nullptr) FreeSymbols(symbol->params, false);
    return;
  }
  if ((symbol->type == FILE_T && !symbol->isStatic) || symbol->type == BFILE) {
    if (symbol->data != nullptr && symbol->count != 0) {
      uint32_t handle;
      // The storage holds a 32-bit handle, not a pointer, and is copied out byte-wise because it
      // need not be aligned.
      std::memcpy(&handle, symbol->data, sizeof handle);
      // The standard streams outlive every variable that shares them.
      if (handle != stdoutCell_ && handle != stdinCell_)
        platform::CloseStream(static_cast<platform::Stream*>(handles_.Release(handle, HandleKind::Stream)));
    }
  } else if (symbol->type == USER_0 && symbol->count != 0) {
    unsigned char* cells = symbol->hasBlock ? symbol->base : symbol->data;
    // Each element is a handle to a member list of its own; element 2 sits at byte 8. FreeSymbols
    // comes back here for the members, so nested instances go too.
    for (uint32_t i = 0; cells != nullptr && i < symbol->count; ++i) {
      uint32_t handle;
      std::memcpy(&handle, cells + 4 * i, sizeof handle);
      auto* head = static_cast<Symbol*>(handles_.Release(handle, HandleKind::Instance));
      if (head != nullptr) FreeSymbols(head, false);
    }
  } else if (symbol->type == LABEL_0 && symbol->params != nullptr) {
    FreeSymbols(symbol->params, false);
  }
}

// Works backwards from the end of the chain in two passes: first the resources of every symbol,
// then the storage, since the first pass still reads data and base. The walk follows prev to the
// head, so symbols ahead of first are included. With stopAtParam, a chain P1, P2, A, B whose first
// two are parameters loses B and A and ends at P2.
void Interpreter::FreeSymbols(Symbol* first, bool stopAtParam) {
  if (first == nullptr) return;
  Symbol* last = first;
  while (last->next != nullptr) last = last->next;
  for (Symbol* symbol = last; symbol != nullptr; symbol = symbol->prev) {
    ReleaseSymbolResources(symbol);
  }
  for (Symbol* symbol = last; symbol != nullptr;) {
    Symbol* previous = symbol->prev;
    if (stopAtParam && symbol->isParam) {
      symbol->next = nullptr;
      return;
    }
    FreeSymbolStorage(symbol);
    // Static symbols lose their storage but the objects stay. For the others ForgetSymbol comes
    // first, while the pointer is still valid.
    if (!symbol->isStatic) {
      ForgetSymbol(symbol);
      std::free(symbol);
    }
    symbol = previous;
  }
}

void Interpreter::ResetAreaStates() {
  for (std::unique_ptr<AreaState>& state : areaStates_) {
    if (state != nullptr) state->OnReset();
  }
}

Interpreter::~Interpreter() {
  // Runs before the members are destroyed, so the area states still exist for their OnReset.
  Reset(nullptr);
  namedConsts.Clear();
  scopeStack.Release();
  exeDirectory.Free();
}

}  // namespace linerun
