// MEMORY variables: allocating, releasing, and moving records in and out.
#include <algorithm>
#include <cstring>

#include "core/cell.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"
#include "symbols/memory_block.h"
#include "symbols/records.h"

namespace linerun {
namespace {

// Manages byte blocks that MEMORY variables reach through a 32-bit cell stored in their data,
// which the handle table resolves to the real address. Allocation and release keep three things in
// step: the block, its table entry and the variable's cell with its recorded blockSize. Reading
// and writing share one transfer routine that resolves the cell afresh, works out the record's
// place and checks it against a bound before a byte moves. Failures return null, mostly after
// setting errorCode here or in the lookup that failed.
void SetCell(Symbol* variable, uint32_t cell) { std::memcpy(variable->data, &cell, sizeof cell); }

// The MEMORY variable named by argument 0, with storage for its cell.
Symbol* MemoryVariable(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, MEMORY)) return nullptr;
  if (value.symbol == nullptr || value.symbol->data == nullptr) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  return value.symbol;
}

bool NumberArgument(Interpreter& in, ArgBlock* block, int index, int32_t& number) {
  ArgValue value;
  if (!in.GetArgValue(value, block, index, WANT_NUMBER)) return false;
  number = value.intValue;
  return true;
}

}  // namespace

// Both numbers are read before the block is touched, so a failed argument leaves the variable as
// it was. Count 5 and size 8 ask for 40 bytes, and 40 is also the number returned.
ArgBlock* commands::AllocateMemory(Interpreter& in, ArgBlock* block) {
  Symbol* variable = MemoryVariable(in, block);
  int32_t count = 0;
  int32_t size = 0;
  if (variable == nullptr || !NumberArgument(in, block, 1, count) || !NumberArgument(in, block, 2, size)) {
    return nullptr;
  }
  // The size is a 32-bit product; a negative one allocates nothing.
  const auto length = static_cast<int32_t>(static_cast<uint32_t>(count) * static_cast<uint32_t>(size));
  const uint32_t cell = GetValue<uint32_t>(variable->data);
  auto* held = static_cast<unsigned char*>(in.handles().Resolve(cell, HandleKind::MemoryBlock));
  unsigned char* result = nullptr;
  if (length >= 0) {
    result = held != nullptr ? ResizeBlock(held, static_cast<size_t>(length))
                             : AllocateBlock(static_cast<size_t>(length));
  } else if (held != nullptr) {
    FreeBlock(held);
  }
  if (held != nullptr && result != nullptr) {
    // The block may have moved, but its cell keeps its value and now resolves to the new address,
    // so the variable's data needs no rewrite.
    in.handles().Rebind(cell, HandleKind::MemoryBlock, result);
  } else {
    if (held != nullptr) in.handles().Release(cell, HandleKind::MemoryBlock);
    // With no block to show for the request the cell becomes 0, the value that stands for no
    // block.
    SetCell(variable, result != nullptr ? in.handles().Issue(HandleKind::MemoryBlock, result) : 0);
  }
  variable->blockSize = length;
  in.ReturnInt(block, result != nullptr ? length : -1);
  return block;
}

// Any argument count other than one returns without releasing anything and without an error.
ArgBlock* commands::FreeMemory(Interpreter& in, ArgBlock* block) {
  if (block->argCount != 1) return block;
  Symbol* variable = MemoryVariable(in, block);
  if (variable == nullptr) return nullptr;
  // The table gives up the entry first and hands back the address to free; the cell and size are
  // then zeroed.
  FreeBlock(static_cast<unsigned char*>(in.handles().Release(GetValue<uint32_t>(variable->data), HandleKind::MemoryBlock)));
  SetCell(variable, 0);
  variable->blockSize = 0;
  return block;
}

// Record N (from 1) of a block, at an optional byte offset, to or from a
// variable. Reading is bounded by the size the variable recorded, writing
// by the block itself; neither ever passes the block's real end.
namespace {

ArgBlock* TransferMemoryRecord(Interpreter& in, ArgBlock* block, bool toBlock) {
  Symbol* memory = MemoryVariable(in, block);
  if (memory == nullptr) return nullptr;
  auto* bytes = static_cast<unsigned char*>(in.handles().Resolve(GetValue<uint32_t>(memory->data), HandleKind::MemoryBlock));
  if (bytes == nullptr) return block;
  const int64_t real = static_cast<int64_t>(BlockSize(bytes));
  const int64_t bound = toBlock ? real : std::min<int64_t>(std::max(memory->blockSize, 0), real);
  int32_t record = 0;
  if (!NumberArgument(in, block, 1, record)) return nullptr;
  if (record < 1) {
    in.errorCode = kErrIndexRange;
    return nullptr;
  }
  Symbol* variable = in.FindArg(block, 2, true);
  if (variable == nullptr) return nullptr;
  int32_t offset = 0;
  if (block->argCount == 4 && !NumberArgument(in, block, 3, offset)) return nullptr;
  Symbol* instance = nullptr;
  ByteSpan image{nullptr, 0};
  int64_t size;
  if (variable->type == USER_0) {
    instance = in.InstanceAt(variable->data);
    if (instance == nullptr) return block;
    size = RecordSize(in, instance);
  } else {
    image = BinaryImage(*variable);
    size = static_cast<int64_t>(image.size);
  }
  const int64_t start = static_cast<int64_t>(record - 1) * size + offset;
  if (start < 0 || start + size > bound) {
    in.errorCode = kErrIndexRange;
    return nullptr;
  }
  unsigned char* at = bytes + start;
  if (instance != nullptr) {
    if (toBlock) {
      StoreRecord(in, at, instance);
    } else {
      LoadRecord(in, at, instance);
    }
  } else if (toBlock) {
    std::memcpy(at, image.data, image.size);
  } else if (!HoldsLiveReferences(variable->type)) {
    // Cells of streams and blocks are references: outside bytes never
    // replace them.
    std::memcpy(image.data, at, image.size);
    SealStrings(*variable, image.data, image.size);
  }
  return block;
}

}  // namespace

ArgBlock* commands::ReadMemory(Interpreter& in, ArgBlock* block) { return TransferMemoryRecord(in, block, false); }
ArgBlock* commands::WriteMemory(Interpreter& in, ArgBlock* block) { return TransferMemoryRecord(in, block, true); }

}  // namespace linerun
