#pragma once
// The arguments of one library call: each value turned into a typed slot
// by its parameter template, with what the slots point at kept alive until
// the call has returned.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "commands/external/struct_block.h"
#include "core/arg_block.h"
#include "platform/libraries.h"
#include "symbols/arg_value.h"

namespace linerun {

class Interpreter;

struct LibraryCallFrame {
  platform::CallSlot slots[platform::kMaxCallSlots];
  size_t count = 0;
  // User-type arguments, copied back into their instances after the call.
  std::vector<StructBlock> structs;
  // Copies of texts that a later argument could overwrite (expression
  // results live in the scratch string).
  std::vector<std::unique_ptr<char[]>> texts;
};

// Prepares the slots for arguments 1 onward of block, argument i against
// the i-th template of `templates` (a parameter list's first template, or
// null). Returns 0, or the error code: a failing argument read stops at
// once with its code; an argument that cannot be passed (57, 14) lets the
// others be prepared and the last such code is returned.
uint8_t PrepareLibraryArguments(Interpreter& in, ArgBlock* block, const Symbol* templates, LibraryCallFrame& frame);

}  // namespace linerun
