#pragma once
// A user-type instance laid out as a C structure for the length of one
// library call, and its members refreshed from it afterwards.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/symbol.h"

namespace linerun {

class HandleTable;

// Host pointer width: addresses in a structure (string and array storage,
// pointers, memory blocks) take this many bytes.
inline constexpr size_t kHostPointerBytes = sizeof(void*);

// How a member travels in the structure.
enum class MemberForm : uint8_t {
  StorageAddress,  // a string or array: the address of its storage, not copied back
  Byte,
  Word,
  Int32,
  Int64,
  Pointer,         // a POINTER's address; what the function leaves is taken back
  MemoryAddress,   // a MEMORY's block, not copied back
  Refused,         // cannot be passed: takes no room
};

// The form of a member, by its type and storage.
MemberForm FormOfMember(const Symbol& member);

// Where one member sits in the structure.
struct MemberPlace {
  Symbol* member;
  MemberForm form;
  size_t offset;
};

// The offsets of the members of an instance (head record first) under the
// packing value: each member of size s is placed at the next multiple of the
// smaller of s and the packing. `size` is the end of the last member, and
// `alignment` the largest alignment used (the size rounded up to it is the
// structure's size as a C compiler gives it).
struct StructLayout {
  std::vector<MemberPlace> places;
  size_t size = 0;
  size_t alignment = 1;
  bool refused = false;  // some member cannot be passed
};
StructLayout LayOutInstance(Symbol* head, int32_t packing);

class StructBlock {
 public:
  // Lays the instance out and fills the block from its members. Returns 0,
  // or the error code for an instance that cannot be passed (57): a member
  // of a refused type, a pointer or memory member whose cell names nothing
  // live, a packing below 1.
  uint8_t Build(Symbol* head, int32_t packing, const HandleTable& handles);
  // The structure's address; null for an instance without members.
  void* address() { return bytes_.empty() ? nullptr : bytes_.data(); }
  // Copies what the function may have changed back into the members.
  void CopyBack(HandleTable& handles) const;

 private:
  StructLayout layout_;
  // 8-byte units, so the structure starts at an address aligned to 8.
  std::vector<uint64_t> bytes_;
  // What each Pointer member held before the call, to tell a change.
  std::vector<void*> pointersBefore_;
  unsigned char* At(size_t offset) { return reinterpret_cast<unsigned char*>(bytes_.data()) + offset; }
  const unsigned char* At(size_t offset) const {
    return reinterpret_cast<const unsigned char*>(bytes_.data()) + offset;
  }
};

// Call frames keep their blocks in a vector and hand out the blocks'
// addresses: growing the vector must move the bytes' storage, never copy it.
static_assert(std::is_nothrow_move_constructible_v<StructBlock>);

}  // namespace linerun
