#include "symbols/record_size.h"

namespace linerun {
namespace {

// Declarations nest user types far less deeply than this; the limit only
// keeps a damaged member list from recursing without end.
constexpr int kMaxRecordDepth = 64;

uint32_t RecordSizeAtDepth(const Interpreter& interpreter, const Symbol* head, int depth);

// The instances of a user-type member: one cell per element, from the
// start of its block when it has one.
uint32_t InstancesSize(const Interpreter& interpreter, const Symbol& member, int depth) {
  const unsigned char* cells = member.hasBlock ? member.base : member.data;
  if (cells == nullptr) return 0;
  uint32_t size = 0;
  for (uint32_t i = 0; i < member.count; ++i) {
    size += RecordSizeAtDepth(interpreter, interpreter.InstanceAt(cells + 4 * static_cast<size_t>(i)), depth + 1);
  }
  return size;
}

uint32_t RecordSizeAtDepth(const Interpreter& interpreter, const Symbol* head, int depth) {
  if (head == nullptr || depth >= kMaxRecordDepth) return 0;
  // 32-bit byte counts, as the record layout's users store them.
  uint32_t size = 0;
  for (const Symbol* member = head->next; member != nullptr; member = member->next) {
    if (member->type == USER_0) {
      size += InstancesSize(interpreter, *member, depth);
    } else {
      size += member->count * static_cast<uint32_t>(ElementSize(member->type));
    }
  }
  return size;
}

}  // namespace

uint32_t RecordSize(const Interpreter& interpreter, const Symbol* instanceHead) {
  return RecordSizeAtDepth(interpreter, instanceHead, 0);
}

}  // namespace linerun
