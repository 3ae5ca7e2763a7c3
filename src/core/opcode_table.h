#pragma once
#include "core/interpreter.h"

namespace linerun {

// Fills all dispatchable slots from the command table; every slot without a
// command gets NoOpHandler.
void FillHandlerTable(Handler (&table)[kHandlerSlots]);

// Fills the constant table from its data file; unnamed entries hold 0.
void FillConstTable(uint32_t (&table)[kConstTableSize]);

}  // namespace linerun
