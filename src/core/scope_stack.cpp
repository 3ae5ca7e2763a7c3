/*
 * Removes saved heads from either end, returning null when none remain.
 */
#include "core/scope_stack.h"

namespace linerun {

Symbol* ScopeStack::RemoveLast() {
  if (heads_.empty()) return nullptr;
  Symbol* head = heads_.back();
  heads_.pop_back();
  return head;
}

Symbol* ScopeStack::RemoveFirst() {
  if (heads_.empty()) return nullptr;
  Symbol* head = heads_.front();
  // Later entries shift down, keeping their order.
  heads_.erase(heads_.begin());
  return head;
}

}  // namespace linerun
