// The byte form of values: binary images of variables, the record layout of
// user-type instances (for binary files and memory blocks) and the
// member-by-member copy of instances used by assignment.
#include "symbols/records.h"

#include <algorithm>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/files.h"
#include "symbols/memory_block.h"

namespace linerun {
namespace {

// Declarations nest user types far less deeply than this (as RecordSize
// counts them); the limit only stops a damaged member list from recursing.
constexpr int kMaxRecordDepth = 64;

// Visits the plain members of an instance in record layout order, each with
// its data set back to the start of its storage; descends into members of
// user type element by element. Stops, returning false, when visit does.
template <typename Visit>
bool WalkRecord(const Interpreter& interpreter, Symbol* head, int depth, Visit& visit) {
  if (head == nullptr || depth >= kMaxRecordDepth) return true;
  for (Symbol* member = head->next; member != nullptr; member = member->next) {
    if (member->hasBlock) member->data = member->base;
    if (member->type != USER_0) {
      if (!visit(*member)) return false;
      continue;
    }
    for (uint32_t i = 0; member->data != nullptr && i < member->count; ++i) {
      Symbol* element = interpreter.InstanceAt(member->data + 4 * static_cast<size_t>(i));
      if (!WalkRecord(interpreter, element, depth + 1, visit)) return false;
    }
  }
  return true;
}

// Bytes of the first element copied for a member of a plain type; 0 for
// the types that cannot be copied.
int MemberCopyWidth(TypeCode type) {
  switch (type) {
    case CHAR: return 1;
    case WORD: return 2;
    case INT: case FLOAT: case UINT: case MEMORY: case FILE_T: case BFILE: case POINTER: return 4;
    case DOUBLE: case INT64: case UINT64: return 8;
    default: return 0;
  }
}

}  // namespace

bool Interpreter::CopyRecord(Symbol* destination, Symbol* source) {
  if (destination == nullptr || source == nullptr) return true;
  Symbol* to = destination->next;
  Symbol* from = source->next;
  for (; to != nullptr && from != nullptr; to = to->next, from = from->next) {
    if (to->type != from->type) {
      errorCode = kErrCannotStore;
      return false;
    }
    if (to->hasBlock) to->data = to->base;
    if (from->hasBlock) from->data = from->base;
    if (to->data == nullptr || from->data == nullptr) continue;
    if (from->type == STRING) {
      // Both capacities bound the copy: instances of different types may
      // hold strings of different sizes under the same member position.
      const int32_t limit = std::min(from->capacity, to->capacity) - 1;
      CopyText(reinterpret_cast<char*>(to->data), reinterpret_cast<const char*>(from->data), std::max(limit, 1));
      if (limit < 1) to->data[0] = '\0';
    } else if (from->type == USER_0) {
      const uint32_t elements = std::min(to->count, from->count);
      for (uint32_t i = 0; i < elements; ++i) {
        if (!CopyRecord(InstanceAt(to->data + 4 * i), InstanceAt(from->data + 4 * i))) return false;
      }
    } else {
      const int width = MemberCopyWidth(from->type);
      if (width == 0) {
        errorCode = kErrCannotStore;
        return false;
      }
      std::memmove(to->data, from->data, static_cast<size_t>(width));
      if (from->type == POINTER) CopyPointerTarget(*to, *from);
    }
  }
  return true;
}

uint32_t StorageBytes(const Symbol& variable) {
  const uint64_t bytes = static_cast<uint64_t>(variable.count) * static_cast<uint64_t>(ElementSize(variable.type));
  return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
}

ByteSpan BinaryImage(const Symbol& variable) {
  const size_t total = StorageBytes(variable);
  const unsigned char* start = variable.hasBlock ? variable.base : variable.data;
  if (variable.data == nullptr || start == nullptr || variable.data < start) return {variable.data, 0};
  const auto offset = static_cast<size_t>(variable.data - start);
  if (offset >= total) return {variable.data, 0};
  return {variable.data, total - offset};
}

bool HoldsLiveReferences(TypeCode type) { return type == FILE_T || type == BFILE || type == MEMORY; }

void SealStrings(const Symbol& variable, const unsigned char* from, size_t size) {
  if (variable.type != STRING || size == 0 || variable.base == nullptr || from < variable.base) return;
  // Sized strings keep their length in dims[0] (stride 1); arrays of plain
  // strings step by stride.
  const int32_t each = variable.stride == 1 ? variable.dims[0] : variable.stride;
  if (each <= 0) return;
  const auto width = static_cast<size_t>(each);
  const auto offset = static_cast<size_t>(from - variable.base);
  for (size_t element = offset / width; element <= (offset + size - 1) / width; ++element) {
    const size_t last = (element + 1) * width - 1;
    if (last < variable.count) variable.base[last] = '\0';
  }
}

size_t MemoryBlockBytes(const Symbol& variable, const void* block) {
  const size_t allocated = BlockSize(static_cast<const unsigned char*>(block));
  if (variable.blockSize <= 0) return allocated;
  return std::min(static_cast<size_t>(variable.blockSize), allocated);
}

size_t ReadImageFromFile(platform::Stream* stream, const Symbol& variable) {
  const ByteSpan image = BinaryImage(variable);
  if (HoldsLiveReferences(variable.type)) return platform::SkipBytes(stream, image.size);
  const size_t got = platform::ReadBytes(stream, image.data, image.size);
  SealStrings(variable, image.data, got);
  return got;
}

void WriteImageToFile(platform::Stream* stream, const Symbol& variable) {
  const ByteSpan image = BinaryImage(variable);
  if (image.size == 0) return;
  platform::PrepareToWrite(stream);
  platform::Write(stream, reinterpret_cast<const char*>(image.data), image.size);
}

unsigned char* StoreRecord(const Interpreter& interpreter, unsigned char* destination, Symbol* instance) {
  auto store = [&destination](const Symbol& member) {
    const ByteSpan image = BinaryImage(member);
    if (image.size > 0) std::memcpy(destination, image.data, image.size);
    destination += image.size;
    return true;
  };
  WalkRecord(interpreter, instance, 0, store);
  return destination;
}

const unsigned char* LoadRecord(const Interpreter& interpreter, const unsigned char* source, Symbol* instance) {
  auto load = [&source](const Symbol& member) {
    const ByteSpan image = BinaryImage(member);
    if (image.size > 0 && !HoldsLiveReferences(member.type)) {
      std::memcpy(image.data, source, image.size);
      SealStrings(member, image.data, image.size);
    }
    source += image.size;
    return true;
  };
  WalkRecord(interpreter, instance, 0, load);
  return source;
}

void WriteRecordToFile(const Interpreter& interpreter, platform::Stream* stream, Symbol* instance) {
  auto write = [stream](const Symbol& member) {
    WriteImageToFile(stream, member);
    return true;
  };
  WalkRecord(interpreter, instance, 0, write);
}

bool ReadRecordFromFile(const Interpreter& interpreter, platform::Stream* stream, Symbol* instance) {
  // A member without bytes (no storage, or a type without an image) cannot
  // tell a missing read from an empty one, so it never ends the record.
  auto read = [stream](const Symbol& member) {
    return BinaryImage(member).size == 0 || ReadImageFromFile(stream, member) > 0;
  };
  return WalkRecord(interpreter, instance, 0, read);
}

}  // namespace linerun
