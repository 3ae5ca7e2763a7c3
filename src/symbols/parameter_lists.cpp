// The parameter copies a routine keeps for its next call.
//
// Every call gets a fresh copy of each parameter template, and every
// return gives the copies back. For a list of plain numbers passed by value
// nothing of a copy outlives its call (no pointer points at it, nothing
// holds it, its address handles go on return), so the copies are kept by
// the routine instead and reset on the next call to exactly what fresh
// copies are: zero-filled records with the template's name, type and
// fields, a zeroed element of their own and a serial number of their own.
// A kept list stays out of every chain, so keeping and taking it links and
// unlinks nothing, and the lookups of the caller stay valid across the
// call.
#include <algorithm>
#include <cstring>

#include "core/interpreter.h"

namespace linerun {
namespace {

// Deep recursion makes a list per level. Lists kept never outnumber the
// routine's deepest recursion so far, so keeping them adds nothing to the
// run's peak memory; past this many they go all the same.
constexpr int32_t kMostKeptLists = 64;

// A template whose copies hold one number of their own.
bool IsKeepableTemplate(const Symbol& original) {
  return IsNumberByValue(original.type) && original.count == 1 && !original.hasBlock && !original.isBorrowed;
}

// A copy nothing refers to any more, still as its template made it.
bool IsKeepableCopy(const Symbol& copy, const Symbol& original) {
  return copy.type == original.type && copy.isParam && copy.count == 1 && copy.data != nullptr &&
         copy.storageBytes == static_cast<uint32_t>(ElementSize(copy.type)) && !copy.hasBlock &&
         !copy.isBorrowed && !copy.isStatic && !copy.isPointee && !copy.isIndexed && copy.holds == 0 &&
         copy.params == nullptr;
}

// Zero-fills as the record pool does. Given the size only at run time,
// the compiler calls the C library's memset, several times faster for a
// block this size than the string instruction it inlines for a known one.
[[gnu::noinline]] void ZeroFill(void* block, size_t bytes) { std::memset(block, 0, bytes); }

// What a fresh copy of `original` is, in the record and storage `copy`
// already has (see CopyParameter and the call's copying of the templates).
void ResetCopy(Symbol& copy, const Symbol& original) {
  unsigned char* const storage = copy.data;
  const uint32_t storageBytes = copy.storageBytes;
  Symbol* const prev = copy.prev;
  Symbol* const next = copy.next;
  ZeroFill(&copy, sizeof copy);
  std::memcpy(copy.name, original.name, sizeof copy.name);
  copy.nameId = original.nameId;
  copy.type = original.type;
  copy.prev = prev;
  copy.next = next;
  // A kept copy holds one number's element (see IsKeepableCopy), 8 bytes
  // at most: zeroed in line, where a call would cost more.
  if (storageBytes <= sizeof(uint64_t)) {
    for (uint32_t i = 0; i < storageBytes; ++i) storage[i] = 0;
  } else {
    ZeroFill(storage, storageBytes);
  }
  copy.data = storage;
  copy.storageBytes = storageBytes;
  copy.count = 1;
  CopyTemplateFields(copy, original);
}

}  // namespace

Symbol* Interpreter::TakeKeptParameters(Symbol* templates) {
  Symbol* head = templates->params;
  if (head == nullptr) return nullptr;
  templates->params = head->params;
  --templates->line;
  head->params = nullptr;
  // Serials in the order fresh copies would take them.
  const Symbol* original = templates->next;
  for (Symbol* copy = head->next; copy != nullptr; copy = copy->next, original = original->next) {
    ResetCopy(*copy, *original);
    RegisterSymbol(copy);
  }
  return head;
}

bool Interpreter::KeepParameters(Symbol* templates, Symbol* head) {
  if (templates->line >= kMostKeptLists) return false;
  const bool hasAddresses = handles_.HasAddresses();
  const Symbol* original = templates->next;
  Symbol* copy = head->next;
  for (; copy != nullptr && original != nullptr; copy = copy->next, original = original->next) {
    if (!IsKeepableTemplate(*original) || !IsKeepableCopy(*copy, *original)) return false;
    // As when the copies are freed: no address handle may reach them (a
    // list given back after all is freed, which does the same again). Each
    // holds one element, its storage's size.
    if (hasAddresses) handles_.ReleaseAddressesIn(copy->data, copy->data + std::max<size_t>(copy->storageBytes, 4));
  }
  // A list that lost a copy (ERASE) or has none is given back instead.
  if (copy != nullptr || original != nullptr || head->next == nullptr) return false;
  head->params = templates->params;
  templates->params = head;
  ++templates->line;
  return true;
}

void Interpreter::FreeParameterTemplates(Symbol* templates) {
  for (ActiveCall& call : activeCallList_) {
    if (call.templates == templates) call.templates = nullptr;
  }
  while (Symbol* kept = templates->params) {
    templates->params = kept->params;
    kept->params = nullptr;
    FreeSymbols(kept, false);
  }
  templates->line = 0;
  FreeSymbols(templates, false);
}

}  // namespace linerun
