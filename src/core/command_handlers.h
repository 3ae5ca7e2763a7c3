#pragma once
// Every command handler named in the command table, declared from the table
// itself: a new row's handler needs no declaration of its own.
#include "core/arg_block.h"

namespace linerun {
class Interpreter;
}

namespace linerun::commands {

// Runs nothing: commands not built yet and pure syntax markers.
ArgBlock* NoOp(Interpreter& in, ArgBlock* block);

#define OPCODE(number, name, handler, ...) ArgBlock* handler(Interpreter& in, ArgBlock* block);
#include "core/opcodes.def"
#undef OPCODE

}  // namespace linerun::commands
