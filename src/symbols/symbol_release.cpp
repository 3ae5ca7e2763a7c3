// Releasing lists of symbols with what their records hold, and, when the
// run ends, what the program made beside its variables and never gave back.
#include <cstdlib>
#include <cstring>

#include "core/interpreter.h"
#include "platform/platform.h"
#include "symbols/memory_block.h"
#include "symbols/type_def.h"

namespace linerun {

void Interpreter::ReleaseInstanceCells(Symbol* variable) {
  unsigned char* cells = variable->hasBlock ? variable->base : variable->data;
  for (uint32_t i = 0; cells != nullptr && i < variable->count; ++i) {
    uint32_t handle;
    std::memcpy(&handle, cells + 4 * i, sizeof handle);
    auto* head = static_cast<Symbol*>(handles_.Release(handle, HandleKind::Instance));
    if (head != nullptr) FreeSymbols(head, false);
  }
}

// Releases what one symbol holds beyond its own storage: open streams,
// instance member lists, parameter lists.
void Interpreter::ReleaseSymbolResources(Symbol* symbol) {
  if (symbol->isParam) {
    if (symbol->type == LABEL_0 && symbol->params != nullptr) FreeSymbols(symbol->params, false);
    return;
  }
  if ((symbol->type == FILE_T && !symbol->isStatic) || symbol->type == BFILE) {
    if (symbol->data != nullptr && symbol->count != 0) {
      uint32_t handle;
      std::memcpy(&handle, symbol->data, sizeof handle);
      // The standard streams outlive every variable that shares them.
      if (handle != stdoutCell_ && handle != stdinCell_)
        platform::CloseStream(static_cast<platform::Stream*>(handles_.Release(handle, HandleKind::Stream)));
    }
  } else if (symbol->type == USER_0 && symbol->count != 0) {
    ReleaseInstanceCells(symbol);
  } else if (symbol->type == LABEL_0 && symbol->params != nullptr) {
    FreeParameterTemplates(symbol->params);
  }
}

namespace {

// Only these types hold anything beyond their storage: the scalars, strings
// and arrays a call's parameters mostly are need no look.
bool MayHoldResources(const Symbol& symbol) {
  return symbol.type == FILE_T || symbol.type == BFILE || symbol.type == USER_0 || symbol.type == LABEL_0;
}

}  // namespace

void Interpreter::FreeSymbols(Symbol* first, bool stopAtParam) {
  if (first == nullptr) return;
  Symbol* last = first;
  while (last->next != nullptr) last = last->next;
  for (Symbol* symbol = last; symbol != nullptr; symbol = symbol->prev) {
    if (MayHoldResources(*symbol)) ReleaseSymbolResources(symbol);
  }
  for (Symbol* symbol = last; symbol != nullptr;) {
    Symbol* previous = symbol->prev;
    if (stopAtParam && symbol->isParam) {
      symbol->next = nullptr;
      NamesChanged();
      return;
    }
    FreeSymbolStorage(symbol);
    if (!symbol->isStatic) {
      ForgetSymbol(symbol);
      FreeRecord(symbol);
    }
    symbol = previous;
  }
}

// User types go with the run.
void Interpreter::FreeTypeDefs() {
  while (userTypes != nullptr) {
    TypeDef* next = userTypes->next;
    std::free(userTypes);
    userTypes = next;
  }
}

// Blocks the program never released go with the run.
void Interpreter::ReleaseMemoryBlocks() {
  handles_.ReleaseAll(HandleKind::MemoryBlock, [](void* block) { FreeBlock(static_cast<unsigned char*>(block)); });
}

}  // namespace linerun
