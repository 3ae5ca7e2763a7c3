// Symbol identity for pointers, and the release of single variables.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/records.h"

namespace linerun {

void Interpreter::RegisterSymbol(Symbol* symbol) {
  // Serial 0 means "no target"; wrapping past it would revive old serials.
  if (nextSerial_ == UINT32_MAX) nextSerial_ = 0;
  symbol->serial = ++nextSerial_;
  liveSymbols_[symbol->serial] = symbol;
}

void Interpreter::ForgetSymbol(Symbol* symbol) {
  auto found = liveSymbols_.find(symbol->serial);
  if (found != liveSymbols_.end() && found->second == symbol) liveSymbols_.erase(found);
}

Symbol* Interpreter::LiveTarget(const Symbol* pointer) const {
  if (pointer == nullptr || pointer->target == nullptr) return nullptr;
  auto found = liveSymbols_.find(pointer->targetSerial);
  if (found == liveSymbols_.end() || found->second != pointer->target) return nullptr;
  return pointer->target;
}

// Releases the storage a symbol owns (never what it borrows), and every
// address handle into it, so that no pointer value can reach freed bytes.
void Interpreter::FreeSymbolStorage(Symbol* symbol) {
  if (symbol->count == 0) return;
  if (symbol->hasBlock) symbol->data = symbol->base;
  if (symbol->isStatic || symbol->isBorrowed) return;
  if (symbol->data != nullptr) {
    const size_t bytes = std::max<size_t>(StorageBytes(*symbol), 4);
    handles_.ReleaseAddressesIn(symbol->data, symbol->data + bytes);
  }
  std::free(symbol->data);
  symbol->data = nullptr;
  symbol->base = nullptr;
}

bool Interpreter::ReleaseVariable(Symbol* variable) {
  const bool scratch = variable == sysString || variable == sysInt || variable == sysFloat ||
                       variable == sysDouble || variable == sysPointer || variable == sysInt64;
  if (variable->isStatic || scratch) {
    errorCode = kErrStaticSymbol;
    return false;
  }
  if (variable->type == USER_0 && variable->count != 0 && !variable->isParam && !variable->isBorrowed) {
    unsigned char* cells = variable->hasBlock ? variable->base : variable->data;
    for (uint32_t i = 0; cells != nullptr && i < variable->count; ++i) {
      uint32_t handle;
      std::memcpy(&handle, cells + 4 * i, sizeof handle);
      auto* head = static_cast<Symbol*>(handles_.Release(handle, HandleKind::Instance));
      if (head != nullptr) FreeSymbols(head, false);
    }
  }
  // A parameter copy heading its call's list: the call's head record must
  // skip it, or the call would give it back a second time on return.
  for (Symbol* head : activeCallHeads_) {
    if (head != nullptr && head->next == variable) head->next = variable->next;
  }
  if (variable->prev != nullptr) variable->prev->next = variable->next;
  if (variable->next != nullptr) variable->next->prev = variable->prev;
  if (newestGlobal == variable) newestGlobal = variable->prev;
  if (variable->type == LABEL_0 && variable->params != nullptr) FreeSymbols(variable->params, false);
  FreeSymbolStorage(variable);
  ForgetSymbol(variable);
  unnamed_.erase(std::remove(unnamed_.begin(), unnamed_.end(), variable), unnamed_.end());
  std::free(variable);
  return true;
}

}  // namespace linerun
