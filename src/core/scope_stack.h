#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace linerun {

struct Symbol;

// The symbol chains saved by active subroutine calls, oldest first: while a
// call runs, the front entry is the top-level chain.
class ScopeStack {
 public:
  size_t Count() const { return heads_.size(); }
  void Append(Symbol* head) {
    heads_.push_back(head);
    ++changes_;
  }
  Symbol* RemoveLast();
  Symbol* RemoveFirst();
  Symbol* First() const { return heads_.empty() ? nullptr : heads_.front(); }
  void RemoveAll() {
    heads_.clear();
    ++changes_;
  }
  void Release() {
    std::vector<Symbol*>().swap(heads_);
    ++changes_;
  }
  // How many times the stack has changed: part of what a kept lookup
  // checks before it trusts the record it found last time.
  uint64_t changes() const { return changes_; }

 private:
  std::vector<Symbol*> heads_;
  uint64_t changes_ = 0;
};

}  // namespace linerun
