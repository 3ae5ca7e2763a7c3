#pragma once
#include <iterator>
#include <list>
#include <unordered_map>

namespace linerun {

// A set that remembers the order its members came in, with constant-time
// removal of any member: for collections that are released newest first
// but may lose any member at any time.
template <typename T>
class InsertionOrderedSet {
 public:
  bool empty() const { return items_.empty(); }
  // The member added last; the set must not be empty.
  T Newest() const { return items_.back(); }
  void Add(T item) {
    if (where_.count(item) != 0) return;
    items_.push_back(item);
    where_[item] = std::prev(items_.end());
  }
  void Remove(T item) {
    auto found = where_.find(item);
    if (found == where_.end()) return;
    items_.erase(found->second);
    where_.erase(found);
  }

 private:
  std::list<T> items_;
  std::unordered_map<T, typename std::list<T>::iterator> where_;
};

}  // namespace linerun
