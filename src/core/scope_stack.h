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
  void Append(Symbol* head) { heads_.push_back(head); }
  Symbol* RemoveLast();
  Symbol* RemoveFirst();
  Symbol* First() const { return heads_.empty() ? nullptr : heads_.front(); }
  void RemoveAll() { heads_.clear(); }
  void Release() { std::vector<Symbol*>().swap(heads_); }

 private:
  std::vector<Symbol*> heads_;
};

}  // namespace linerun
