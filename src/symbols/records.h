#pragma once
// The byte form of values: the binary image of a variable and the record
// layout of a user-type instance, as binary files and memory blocks hold
// them. RecordSize is in record_size.h; CopyRecord and InstanceAt are
// members of the Interpreter.
#include <cstddef>
#include <cstdint>

#include "core/interpreter.h"
#include "platform/platform.h"
#include "symbols/record_size.h"

namespace linerun {

struct ByteSpan {
  unsigned char* data;
  size_t size;
};

// --- Binary image of a variable that is not of user type ---

// The whole storage: element count times the element size of the type
// (strings count bytes). The size of a record of such a variable.
uint32_t StorageBytes(const Symbol& variable);
// The image from the current element on: the storage's size in bytes from
// `data`, cut at the end of the storage, so that a variable named with an
// index moves its elements from that one to the last.
ByteSpan BinaryImage(const Symbol& variable);
// Types whose cells hold live references (streams, memory blocks): bytes
// from outside never replace them. Writing them out writes the 4-byte cells.
bool HoldsLiveReferences(TypeCode type);
// After bytes from outside landed in [from, from + size) of a variable's
// storage: every string they reached ends with a terminator again, so a
// damaged file cannot leave a string without its end.
void SealStrings(const Symbol& variable, const unsigned char* from, size_t size);
// Bytes a memory block moves: its recorded size (`blockSize`), or the
// block's own size when none is recorded, never more than the block holds.
// `block` is a memory block (memory_block.h).
size_t MemoryBlockBytes(const Symbol& variable, const void* block);

// Reads the image in place; cells of live references read their bytes and
// drop them. Returns the number of bytes that arrived.
size_t ReadImageFromFile(platform::Stream* stream, const Symbol& variable);
// A failed write shows in the stream's state (platform::WriteFailed).
void WriteImageToFile(platform::Stream* stream, const Symbol& variable);

// --- Record layout of a user-type instance (its head record) ---
// The members in declaration order, each with its whole storage (a member
// with a block from its base); a member of user type as each element's
// instance in turn. Absent instances have no bytes.

// Copies the instance's bytes to destination; returns the position after
// them. No bounds check: callers compare RecordSize with their room first.
unsigned char* StoreRecord(const Interpreter& interpreter, unsigned char* destination, Symbol* instance);
// Fills the members from source; returns the position after the bytes it
// consumed. Live references keep their value; their bytes are passed over.
const unsigned char* LoadRecord(const Interpreter& interpreter, const unsigned char* source, Symbol* instance);
// A failed write shows in the stream's state (platform::WriteFailed).
void WriteRecordToFile(const Interpreter& interpreter, platform::Stream* stream, Symbol* instance);
// Reads the members in order and stops at the first member of a plain type
// of which no byte arrives (members without bytes are passed over); the
// members after it are unchanged. False when it stopped so.
bool ReadRecordFromFile(const Interpreter& interpreter, platform::Stream* stream, Symbol* instance);

}  // namespace linerun
