#pragma once
#include <array>

#include "core/arg_rule.h"
#include "core/interpreter.h"

namespace linerun {

// Fills all dispatchable slots from the command table; every slot without a
// command gets commands::NoOp.
void FillHandlerTable(Handler (&table)[kHandlerSlots]);

// The argument rule of every dispatchable opcode, from the command table;
// AnyArgs for the slots without a command.
extern const std::array<ArgRule, kHandlerSlots> kArgRules;

// Fills the constant table from its data file; unnamed entries hold 0.
void FillConstTable(uint32_t (&table)[kConstTableSize]);

}  // namespace linerun
