// GETRESOURCE: copies a resource bundled with the program into a variable.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "core/cell.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/module_resources.h"
#include "startup/bundle.h"
#include "symbols/arg_value.h"
#include "symbols/memory_block.h"

namespace linerun {
namespace {

// A resource name or type: a text as the tool's --resource option writes
// it (all digits make a number), or the low 16 bits of a number.
bool ReadResourceId(Interpreter& in, ArgBlock* block, int index, ResourceId& id) {
  ArgValue value;
  if (!in.GetArgValue(value, block, index, WANT_ANY)) return false;
  switch (value.type) {
    case STRING:
      id = ResourceId::Parse(value.text != nullptr ? value.text : "");
      return true;
    case INT: case FLOAT: case WORD: case DOUBLE: case INT64: case UINT64: case UINT:
      id = ResourceId::Number(static_cast<uint16_t>(value.intValue & 0xFFFF));
      return true;
    default:
      in.errorCode = kErrWrongType;
      return false;
  }
}

// As much as the string holds, leaving room for the terminator and one
// byte more; the bytes go in as they are, zero bytes included.
void CopyIntoString(Symbol& variable, std::span<const uint8_t> bytes) {
  if (variable.data == nullptr || variable.capacity < 1) return;
  const size_t room = static_cast<size_t>(std::max(variable.capacity - 2, 0));
  const size_t length = std::min(bytes.size(), room);
  if (length > 0) std::memcpy(variable.data, bytes.data(), length);
  variable.data[length] = 0;
}

void SetCell(Symbol& variable, uint32_t cell) { std::memcpy(variable.data, &cell, sizeof cell); }

// A new block with the resource's bytes; a block the variable held is
// released first so that loading again does not leak the old one.
bool CopyIntoMemory(Interpreter& in, Symbol& variable, std::span<const uint8_t> bytes) {
  if (variable.data == nullptr) return false;
  FreeBlock(static_cast<unsigned char*>(in.handles().Release(GetValue<uint32_t>(variable.data), HandleKind::MemoryBlock)));
  SetCell(variable, 0);
  variable.blockSize = 0;
  unsigned char* copy = AllocateBlock(bytes.size());
  if (copy == nullptr) return false;
  if (!bytes.empty()) std::memcpy(copy, bytes.data(), bytes.size());
  const uint32_t handle = in.handles().Issue(HandleKind::MemoryBlock, copy);
  if (handle == 0) {
    FreeBlock(copy);
    return false;
  }
  SetCell(variable, handle);
  variable.blockSize = static_cast<int32_t>(std::min<size_t>(bytes.size(), INT32_MAX));
  return true;
}

platform::ModuleResourceId ModuleIdOf(const ResourceId& id) { return {id.isNumber, id.number, id.text}; }

// The bundle's resource, else one the executable file itself carries (added
// with the platform's own resource tools); false when neither has it.
bool FindResourceBytes(const ResourceDirectory* bundle, const ResourceId& type, const ResourceId& name,
                       std::span<const uint8_t>& bytes) {
  const Resource* resource = bundle != nullptr ? bundle->Find(type, name) : nullptr;
  if (resource != nullptr) {
    bytes = resource->bytes;
    return true;
  }
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!platform::FindModuleResource(ModuleIdOf(type), ModuleIdOf(name), data, size)) return false;
  bytes = std::span<const uint8_t>(data, size);
  return true;
}

}  // namespace

ArgBlock* commands::LoadResource(Interpreter& in, ArgBlock* block) {
  ResourceId name;
  ResourceId type;
  if (!ReadResourceId(in, block, 0, name) || !ReadResourceId(in, block, 1, type)) return nullptr;
  ArgValue destination;
  if (!in.GetArgValue(destination, block, 2, WANT_ANY)) return nullptr;
  std::span<const uint8_t> bytes;
  if (!FindResourceBytes(in.resources(), type, name, bytes)) {
    in.ReturnInt(block, 0);
    return block;
  }
  const bool storable = destination.type == STRING || destination.type == INT || destination.type == MEMORY;
  if (storable && destination.symbol == nullptr) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  Symbol* variable = destination.symbol;
  int32_t loaded = 0;
  if (destination.type == STRING) {
    CopyIntoString(*variable, bytes);
    loaded = 1;
  } else if (destination.type == INT && variable->data != nullptr) {
    // The bytes live as long as the run, so their address stays good.
    const uint32_t handle = in.handles().IssueAddress(const_cast<uint8_t*>(bytes.data()));
    SetCell(*variable, handle);
    loaded = 1;
  } else if (destination.type == MEMORY) {
    loaded = CopyIntoMemory(in, *variable, bytes) ? 1 : 0;
  }
  in.ReturnInt(block, loaded);
  return block;
}

}  // namespace linerun
