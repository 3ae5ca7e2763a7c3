/*
 * Keeps the pairs in a vector searched from the front; setting a known name overwrites in place,
 * so names stay unique.
 */
#include "core/named_const_list.h"

namespace linerun {

void NamedConstList::Set(const char* name, int32_t value) {
  for (Entry& entry : entries_) {
    if (entry.name == name) {
      entry.value = value;
      return;
    }
  }
  entries_.push_back({name, value});
}

bool NamedConstList::Get(const char* name, int32_t& value) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) {
      value = entry.value;
      return true;
    }
  }
  // A miss leaves value untouched.
  return false;
}

}  // namespace linerun
