#include "core/chain_index.h"

#include <algorithm>

#include "core/symbol.h"

namespace linerun {

void ChainIndex::Invalidate() {
  byName_.clear();
  tail_ = nullptr;
  valid_ = false;
}

void ChainIndex::Rebuild(Symbol* first, Symbol* anchor) {
  Invalidate();
  valid_ = true;
  tail_ = anchor;
  for (Symbol* symbol = first; symbol != nullptr; symbol = symbol->next) Append(symbol);
}

void ChainIndex::Append(Symbol* symbol) {
  if (!valid_) return;
  if (symbol->nameId >= byName_.size()) byName_.resize(symbol->nameId + 1);
  byName_[symbol->nameId].push_back(symbol);
  symbol->isIndexed = 1;
  tail_ = symbol;
}

// A record never indexed is passed over at once; a flag left from an index
// since invalidated costs a search that finds nothing.
void ChainIndex::RemoveIndexed(Symbol* symbol) {
  symbol->isIndexed = 0;
  if (symbol->nameId >= byName_.size()) return;
  std::vector<Symbol*>& records = byName_[symbol->nameId];
  auto at = std::find(records.begin(), records.end(), symbol);
  if (at == records.end()) return;
  records.erase(at);
  if (tail_ == symbol) tail_ = symbol->prev;
}

}  // namespace linerun
