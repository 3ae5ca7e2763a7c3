/*
 * Expands the command table once per purpose, each time under its own OPCODE macro, to build the
 * handler slots, the argument rules and the compile-time checks. Both arrays receive a default
 * first and listed opcodes then overwrite it, so gaps in the numbering keep a usable entry. The
 * checks at the end stop the build when an index or rule would not fit.
 */
#include "core/opcode_table.h"

#include "core/command_handlers.h"
#include "core/constants.h"
#include "core/error_codes.h"

namespace linerun {

void FillHandlerTable(Handler (&table)[kHandlerSlots]) {
  for (Handler& slot : table) slot = &commands::NoOp;
#define OPCODE(number, name, handler, ...) table[number] = &commands::handler;
#include "core/opcodes.def"
#undef OPCODE
}

constexpr std::array<ArgRule, kHandlerSlots> kArgRules = [] {
  std::array<ArgRule, kHandlerSlots> rules{};
  rules.fill(AnyArgs);
#define OPCODE(number, name, handler, arguments, ...) rules[number] = arguments;
#include "core/opcodes.def"
#undef OPCODE
  return rules;
}();

void FillConstTable(uint32_t (&table)[kConstTableSize]) {
  for (uint32_t& entry : table) entry = 0;
  for (const NamedConstant& constant : kNamedConstants) table[constant.entry] = constant.value;
}

namespace commands {

ArgBlock* NoOp(Interpreter&, ArgBlock* block) { return block; }

}  // namespace commands
}  // namespace linerun

namespace linerun {
namespace {

// Opcode 248 passes; 249 stops the build although the arrays do have that slot.
#define OPCODE(number, name, ...) \
  static_assert((number) <= kLastDispatchableOpcode, #name " needs a handler slot");
#include "core/opcodes.def"
#undef OPCODE

constexpr bool ArgRulesFitBlock() {
#define OPCODE(number, name, handler, arguments, ...) \
  if (ArgRule(arguments).least > ArgRule(arguments).most || ArgRule(arguments).most > kMaxArgs) return false;
#include "core/opcodes.def"
#undef OPCODE
  return true;
}
static_assert(ArgRulesFitBlock(), "an argument rule asks for more arguments than a line holds");

constexpr bool ConstantsFitTable() {
  // FillConstTable writes by entry without a check, so the range is proven here: 497 passes, 498
  // fails.
  for (const NamedConstant& constant : kNamedConstants) {
    if (constant.entry < 0 || constant.entry >= kConstTableSize) return false;
  }
  return true;
}
static_assert(ConstantsFitTable(), "a named constant lies outside the constant table");

}  // namespace
}  // namespace linerun
