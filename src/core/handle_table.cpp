/*
 * Pairs handle numbers with host objects in entries_; Rebind, Resolve and Release treat a number
 * presented as another kind like an unknown one. Addresses also have a reverse map, which must
 * change together with entries_.
 */
#include "core/handle_table.h"

namespace linerun {

uint32_t HandleTable::Issue(HandleKind kind, void* object) {
  // Wrapping would revive released numbers; refuse instead.
  if (next_ == 0) return 0;
  // After 4294967295 is issued next_ becomes 0 and stays there, so every later call is refused.
  const uint32_t handle = next_++;
  entries_[handle] = {kind, object};
  return handle;
}

uint32_t HandleTable::IssueAddress(void* address) {
  if (address == nullptr) return 0;
  auto known = addressHandles_.find(address);
  if (known != addressHandles_.end()) return known->second;
  const uint32_t handle = Issue(HandleKind::Address, address);
  if (handle != 0) addressHandles_[address] = handle;
  return handle;
}

void HandleTable::ReleaseAddressesIn(const void* begin, const void* end) {
  // The ordered map lets the walk start at the first address not below begin and stop at end,
  // which is itself kept.
  auto known = addressHandles_.lower_bound(begin);
  while (known != addressHandles_.end() && std::less<>()(known->first, end)) {
    entries_.erase(known->second);
    known = addressHandles_.erase(known);
  }
}

bool HandleTable::Rebind(uint32_t handle, HandleKind kind, void* object) {
  auto found = entries_.find(handle);
  if (found == entries_.end() || found->second.kind != kind) return false;
  found->second.object = object;
  return true;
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
  // Otherwise IssueAddress would keep returning the released number, which no longer resolves.
  if (kind == HandleKind::Address) addressHandles_.erase(object);
  entries_.erase(found);
  return object;
}

}  // namespace linerun
