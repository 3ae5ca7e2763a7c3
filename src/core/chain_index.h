#pragma once
#include <cstdint>
#include <vector>

#include "core/symbol.h"

namespace linerun {

// The names of the top-level chain (the records after the built-in ones
// while no call runs), so that making a name needs no walk to find a clash
// or the chain's end, and a lookup needs no walk past the names before it.
// It answers exactly as a walk of that chain would: names are compared by
// their numbers (NameIds), and of records that share a name the one
// nearest the chain's head wins. Built on first use; every record that
// joins or leaves the chain must be reported (Append, Remove).
class ChainIndex {
 public:
  bool valid() const { return valid_; }
  void Invalidate();
  // Indexes the records from `first` to the chain's end; `anchor` is the
  // record they follow, the chain's end while it is empty.
  void Rebuild(Symbol* first, Symbol* anchor);
  // The chain's last record (the anchor while it is empty).
  Symbol* tail() const { return tail_; }
  // The record nearest the head with that name number, or null.
  Symbol* Find(uint32_t nameId) const {
    return nameId < byName_.size() && !byName_[nameId].empty() ? byName_[nameId].front() : nullptr;
  }
  // A record linked after the current tail.
  void Append(Symbol* symbol);
  // A record leaving the chain or being freed, its prev link still
  // naming its predecessor. Records of other chains are ignored.
  void Remove(Symbol* symbol) {
    if (valid_ && symbol->isIndexed) RemoveIndexed(symbol);
  }

 private:
  void RemoveIndexed(Symbol* symbol);
  // Records in chain order for each name number; nearly always one.
  std::vector<std::vector<Symbol*>> byName_;
  Symbol* tail_ = nullptr;
  bool valid_ = false;
};

}  // namespace linerun
