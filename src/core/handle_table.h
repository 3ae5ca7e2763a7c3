#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>

namespace linerun {

// What a 32-bit handle stands for. A handle is only ever resolved for the
// kind it was issued as, so a forged or mixed-up cell is refused.
enum class HandleKind : uint8_t {
  Stream,
  MemoryBlock,
  Instance,
  FileSearch,
  Address,
};

// Values stored in 4-byte cells (streams, memory blocks, instance heads,
// searches, addresses) are handles into this table: non-zero 32-bit numbers
// mapped to host objects. 0 is null. Numbers are not reused while the table
// lives, so a handle that was released stays refused.
class HandleTable {
 public:
  // Returns 0 when the table is exhausted.
  uint32_t Issue(HandleKind kind, void* object);
  // The handle of a host address (pointer values): an address already in
  // the table keeps its handle, so repeated assignments do not grow it.
  uint32_t IssueAddress(void* address);
  // The object behind a live handle of that kind, else null.
  void* Resolve(uint32_t handle, HandleKind kind) const;
  // Forgets the handle; returns the object it named (null if none).
  void* Release(uint32_t handle, HandleKind kind);
  // Forgets every address handle that points into [begin, end): the storage
  // there is being released, so those addresses must not be handed out.
  void ReleaseAddressesIn(const void* begin, const void* end);
  bool HasAddresses() const { return !addressHandles_.empty(); }
  // Forgets every handle of a kind, giving each object to `release`.
  template <typename Release>
  void ReleaseAll(HandleKind kind, Release release) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
      if (entry->second.kind == kind) {
        release(entry->second.object);
        entry = entries_.erase(entry);
      } else {
        ++entry;
      }
    }
  }
  // Points a live handle at another object of the same kind (a block that
  // moved when it was resized); false when the handle is not live.
  bool Rebind(uint32_t handle, HandleKind kind, void* object);
  void Clear() {
    entries_.clear();
    addressHandles_.clear();
  }

 private:
  struct Entry {
    HandleKind kind;
    void* object;
  };
  std::unordered_map<uint32_t, Entry> entries_;
  // Ordered by address, so that releasing a block finds the handles into
  // it without looking at any other.
  std::map<void*, uint32_t, std::less<>> addressHandles_;
  uint32_t next_ = 1;
};

}  // namespace linerun
