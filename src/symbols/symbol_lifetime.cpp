// Symbol identity for pointers, and the release of single variables.
#include <algorithm>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/records.h"

namespace linerun {
namespace {

// Deeper than any user type may nest its members.
constexpr int kMaxInstanceNesting = 64;

}  // namespace

// A record enters the table of live serials when a pointer first points at
// it, not when it is made: most records (every parameter of every call)
// are never pointed at, and a pointer can only hold the serial of a record
// it was pointed at, or copy one from another pointer.
void Interpreter::PointAt(Symbol& pointer, Symbol* target) {
  if (target != nullptr && !target->isPointee) {
    liveSymbols_[target->serial] = target;
    target->isPointee = 1;
  }
  pointer.target = target;
  pointer.targetSerial = target != nullptr ? target->serial : 0;
}

void Interpreter::ForgetSymbol(Symbol* symbol) {
  // Records a command still holds are only freed wholesale (a call's
  // parameters on return, the end of the run); the holds must not outlive them.
  if (symbol->holds != 0) {
    std::replace(holds_.begin(), holds_.end(), symbol, static_cast<Symbol*>(nullptr));
    symbol->holds = 0;
  }
  topLevelNames_.Remove(symbol);
  NamesChanged();
  if (!symbol->isPointee) return;
  auto found = liveSymbols_.find(symbol->serial);
  if (found != liveSymbols_.end() && found->second == symbol) liveSymbols_.erase(found);
}

Symbol* Interpreter::LiveTarget(const Symbol* pointer) const {
  if (pointer == nullptr || pointer->target == nullptr) return nullptr;
  auto found = liveSymbols_.find(pointer->targetSerial);
  if (found == liveSymbols_.end() || found->second != pointer->target) return nullptr;
  return pointer->target;
}

void Interpreter::DropHeldTo(size_t mark) {
  while (holds_.size() > mark) {
    Symbol* held = holds_.back();
    holds_.pop_back();
    if (held != nullptr) --held->holds;
  }
}

bool Interpreter::IsHeld(const Symbol* variable, int depth) const {
  if (variable->holds != 0) return true;
  // Instances nest no deeper than types do; past that, count it held
  // rather than walk on.
  if (depth > kMaxInstanceNesting) return true;
  if (variable->type != USER_0 || variable->count == 0 || variable->isParam || variable->isBorrowed) return false;
  const unsigned char* cells = variable->hasBlock ? variable->base : variable->data;
  for (uint32_t i = 0; cells != nullptr && i < variable->count; ++i) {
    const Symbol* head = InstanceAt(cells + 4 * i);
    for (const Symbol* member = head != nullptr ? head->next : nullptr; member != nullptr; member = member->next) {
      if (IsHeld(member, depth + 1)) return true;
    }
  }
  return false;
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
  GiveStorage(symbol, symbol->data);
  symbol->data = nullptr;
  symbol->base = nullptr;
}

bool Interpreter::ReleaseVariable(Symbol* variable) {
  const bool scratch = variable == sysString || variable == sysInt || variable == sysFloat ||
                       variable == sysDouble || variable == sysPointer || variable == sysInt64;
  if (variable->isStatic || scratch || IsHeld(variable, 0)) {
    errorCode = kErrStaticSymbol;
    return false;
  }
  if (variable->type == USER_0 && variable->count != 0 && !variable->isParam && !variable->isBorrowed) {
    ReleaseInstanceCells(variable);
  }
  // A parameter copy heading its call's list: the call's head record must
  // skip it, or the call would give it back a second time on return. It
  // skips to the next parameter only: the call's locals follow its last
  // parameter, and they go with the call's scope, not with its head.
  for (const ActiveCall& call : activeCallList_) {
    if (call.head != nullptr && call.head->next == variable) {
      call.head->next = variable->next != nullptr && variable->next->isParam ? variable->next : nullptr;
    }
  }
  if (variable->prev != nullptr) variable->prev->next = variable->next;
  if (variable->next != nullptr) variable->next->prev = variable->prev;
  if (newestGlobal == variable) newestGlobal = variable->prev;
  if (variable->type == LABEL_0 && variable->params != nullptr) FreeParameterTemplates(variable->params);
  FreeSymbolStorage(variable);
  ForgetSymbol(variable);
  unnamed_.Remove(variable);
  FreeRecord(variable);
  return true;
}

}  // namespace linerun
