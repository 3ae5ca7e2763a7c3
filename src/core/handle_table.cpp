#include "core/handle_table.h"

namespace linerun {

uint32_t HandleTable::Issue(HandleKind kind, void* object) {
  // Wrapping would revive released numbers; refuse instead.
  if (next_ == 0) return 0;
  const uint32_t handle = next_++;
  entries_[handle] = {kind, object};
  return handle;
}

void* HandleTable::Resolve(uint32_t handle, HandleKind kind) const {
  auto found = entries_.find(handle);
  if (found == entries_.end() || found->second.kind != kind) return nullptr;
  return found->second.object;
}

void* HandleTable::Release(uint32_t handle, HandleKind kind) {
  auto found = entries_.find(handle);
  if (found == entries_.end() || found->second.kind != kind) return nullptr;
  void* object = found->second.object;
  entries_.erase(found);
  return object;
}

}  // namespace linerun
