// Handlers that are still Interpreter members, reached from the command
// table through a free function of the table's form that forwards to the
// member. A command whose handler becomes a free function loses its line.
#include "core/command_handlers.h"
#include "core/interpreter.h"

namespace linerun::commands {

#define MEMBER_HANDLER(handler, member) \
  ArgBlock* handler(Interpreter& in, ArgBlock* block) { return in.member(block); }

MEMBER_HANDLER(Assign, OP_ASSIGN)
MEMBER_HANDLER(DeclareVariables, OP_DECLARE_VARIABLES)
MEMBER_HANDLER(Label, OP_LABEL)
MEMBER_HANDLER(DeleteVariables, OP_DELETE_VARIABLES)
MEMBER_HANDLER(DefineType, OP_DEFINE_TYPE)

#undef MEMBER_HANDLER

}  // namespace linerun::commands
