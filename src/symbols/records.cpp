// Record operations on user-type instances: the member-by-member copy used
// by assignment. Binary files and memory blocks add the record layout here.
#include <algorithm>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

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
      if (from->type == POINTER) to->target = from->target;
    }
  }
  return true;
}

}  // namespace linerun
