#include "core/opcode_table.h"

#include "core/constants.h"

namespace linerun {

void FillHandlerTable(Handler (&table)[kHandlerSlots]) {
  for (Handler& slot : table) slot = &Interpreter::NoOpHandler;
#define OPCODE(number, name, handler) table[number] = &Interpreter::handler;
#include "core/opcodes.def"
#undef OPCODE
}

void FillConstTable(uint32_t (&table)[kConstTableSize]) {
  for (uint32_t& entry : table) entry = 0;
  for (const NamedConstant& constant : kNamedConstants) table[constant.entry] = constant.value;
}

}  // namespace linerun

namespace linerun {
namespace {

#define OPCODE(number, name, handler) \
  static_assert((number) <= kLastDispatchableOpcode, #name " needs a handler slot");
#include "core/opcodes.def"
#undef OPCODE

constexpr bool ConstantsFitTable() {
  for (const NamedConstant& constant : kNamedConstants) {
    if (constant.entry < 0 || constant.entry >= kConstTableSize) return false;
  }
  return true;
}
static_assert(ConstantsFitTable(), "a named constant lies outside the constant table");

}  // namespace
}  // namespace linerun
