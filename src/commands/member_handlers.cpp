// Handlers that are still Interpreter members, reached from the command
// table through a free function of the table's form that forwards to the
// member. A command whose handler becomes a free function loses its line.
#include "core/command_handlers.h"
#include "core/interpreter.h"

namespace linerun::commands {

#define MEMBER_HANDLER(handler, member) \
  ArgBlock* handler(Interpreter& in, ArgBlock* block) { return in.member(block); }

MEMBER_HANDLER(BeginCountedLoop, OP_BEGIN_COUNTED_LOOP)
MEMBER_HANDLER(EndCountedLoop, OP_END_COUNTED_LOOP)
MEMBER_HANDLER(BeginWhileLoop, OP_BEGIN_WHILE_LOOP)
MEMBER_HANDLER(EndWhileLoop, OP_END_WHILE_LOOP)
MEMBER_HANDLER(If, OP_IF)
MEMBER_HANDLER(Goto, OP_GOTO)
MEMBER_HANDLER(Assign, OP_ASSIGN)
MEMBER_HANDLER(DeclareVariables, OP_DECLARE_VARIABLES)
MEMBER_HANDLER(EndProgram, OP_END_PROGRAM)
MEMBER_HANDLER(Label, OP_LABEL)
MEMBER_HANDLER(DeleteVariables, OP_DELETE_VARIABLES)
MEMBER_HANDLER(SetDecimals, OP_SET_DECIMALS)
MEMBER_HANDLER(Select, OP_SELECT)
MEMBER_HANDLER(Case, OP_CASE)
MEMBER_HANDLER(EndSelect, OP_END_SELECT)
MEMBER_HANDLER(CallSub, OP_CALL_SUB)
MEMBER_HANDLER(Return, OP_RETURN)
MEMBER_HANDLER(Else, OP_ELSE)
MEMBER_HANDLER(DefineType, OP_DEFINE_TYPE)
MEMBER_HANDLER(BeginRepeatLoop, OP_BEGIN_REPEAT_LOOP)
MEMBER_HANDLER(EndRepeatLoop, OP_END_REPEAT_LOOP)
MEMBER_HANDLER(DeclareRoutine, OP_DECLARE_ROUTINE)
MEMBER_HANDLER(DeclareConstants, OP_DECLARE_CONSTANTS)
MEMBER_HANDLER(ReturnZero, OP_RETURN_ZERO)
MEMBER_HANDLER(SetAutoDeclare, OP_SET_AUTO_DECLARE)

#undef MEMBER_HANDLER

}  // namespace linerun::commands
