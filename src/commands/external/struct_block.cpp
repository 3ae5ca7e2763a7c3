#include "commands/external/struct_block.h"

#include <algorithm>
#include <cstring>

#include "core/cell.h"
#include "core/error_codes.h"
#include "core/handle_table.h"

namespace linerun {
namespace {

size_t SizeOfForm(MemberForm form) {
  switch (form) {
    case MemberForm::Byte: return 1;
    case MemberForm::Word: return 2;
    case MemberForm::Int32: return 4;
    case MemberForm::Int64: return 8;
    case MemberForm::StorageAddress:
    case MemberForm::Pointer:
    case MemberForm::MemoryAddress: return kHostPointerBytes;
    case MemberForm::Refused: return 0;
  }
  return 0;
}

size_t RoundUp(size_t value, size_t multiple) { return (value + multiple - 1) / multiple * multiple; }

}  // namespace

MemberForm FormOfMember(const Symbol& member) {
  if (member.hasBlock) return MemberForm::StorageAddress;
  switch (member.type) {
    case CHAR: return MemberForm::Byte;
    case WORD: return MemberForm::Word;
    case INT: case UINT: return MemberForm::Int32;
    case INT64: case UINT64: return MemberForm::Int64;
    case POINTER: return MemberForm::Pointer;
    case MEMORY: return MemberForm::MemoryAddress;
    default: return MemberForm::Refused;
  }
}

StructLayout LayOutInstance(Symbol* head, int32_t packing) {
  StructLayout layout;
  const auto pack = static_cast<size_t>(std::max(packing, 1));
  for (Symbol* member = head != nullptr ? head->next : nullptr; member != nullptr; member = member->next) {
    const MemberForm form = FormOfMember(*member);
    const size_t size = SizeOfForm(form);
    if (form == MemberForm::Refused) {
      layout.refused = true;
      continue;
    }
    // A CHAR is never padded; other members align to their size, at most
    // to the packing.
    const size_t alignment = form == MemberForm::Byte ? 1 : std::min(size, pack);
    const size_t offset = RoundUp(layout.size, alignment);
    layout.places.push_back({member, form, offset});
    layout.size = offset + size;
    layout.alignment = std::max(layout.alignment, alignment);
  }
  return layout;
}

uint8_t StructBlock::Build(Symbol* head, int32_t packing, const HandleTable& handles) {
  // A packing below 1 gives no alignment at all; guessing one could hand
  // the function a structure other than the one it expects.
  if (packing < 1) return kErrCannotPass;
  layout_ = LayOutInstance(head, packing);
  uint8_t code = layout_.refused ? kErrCannotPass : 0;
  // Rounded up as a C compiler rounds the structure's size, so a function
  // that copies the whole structure stays within the block.
  const size_t bytes = RoundUp(layout_.size, layout_.alignment);
  bytes_.assign(RoundUp(bytes, sizeof(uint64_t)) / sizeof(uint64_t), 0);
  pointersBefore_.assign(layout_.places.size(), nullptr);
  for (size_t i = 0; i < layout_.places.size(); ++i) {
    const MemberPlace& place = layout_.places[i];
    const Symbol& member = *place.member;
    unsigned char* at = At(place.offset);
    if (place.form == MemberForm::StorageAddress) {
      std::memcpy(at, &member.base, kHostPointerBytes);
      continue;
    }
    if (member.data == nullptr) {
      code = kErrCannotPass;
      continue;
    }
    switch (place.form) {
      case MemberForm::Pointer:
      case MemberForm::MemoryAddress: {
        const uint32_t cell = GetValue<uint32_t>(member.data);
        const HandleKind kind = place.form == MemberForm::Pointer ? HandleKind::Address : HandleKind::MemoryBlock;
        void* address = cell != 0 ? handles.Resolve(cell, kind) : nullptr;
        // A cell that names nothing live is never turned into an address.
        if (cell != 0 && address == nullptr) code = kErrCannotPass;
        std::memcpy(at, &address, kHostPointerBytes);
        pointersBefore_[i] = address;
        break;
      }
      default:
        std::memcpy(at, member.data, SizeOfForm(place.form));
        break;
    }
  }
  return code;
}

void StructBlock::CopyBack(HandleTable& handles) const {
  for (size_t i = 0; i < layout_.places.size(); ++i) {
    const MemberPlace& place = layout_.places[i];
    Symbol& member = *place.member;
    const unsigned char* at = At(place.offset);
    if (member.data == nullptr) continue;
    switch (place.form) {
      case MemberForm::Byte:
      case MemberForm::Word:
      case MemberForm::Int32:
      case MemberForm::Int64:
        std::memcpy(member.data, at, SizeOfForm(place.form));
        break;
      case MemberForm::Pointer: {
        void* address;
        std::memcpy(&address, at, kHostPointerBytes);
        // An unchanged address keeps the cell (and the symbol it points at).
        if (address == pointersBefore_[i]) break;
        const uint32_t cell = address != nullptr ? handles.IssueAddress(address) : 0;
        std::memcpy(member.data, &cell, sizeof cell);
        member.target = nullptr;
        break;
      }
      default:
        break;
    }
  }
}

}  // namespace linerun
