#include "compiled/kept_statement.h"

#include <cstring>

#include "compiled/verify.h"
#include "core/interpreter.h"
#include "core/opcode_table.h"
#include "core/opcodes.h"

namespace linerun::compiled {
namespace {

struct KeptCommand {
  uint16_t opcode;
  KeptHandlerMaker make;
};

// The commands whose lines get a handler of their own; every other kept
// line runs the table's handler on its kept decode.
constexpr KeptCommand kKeptCommands[] = {
    {Opcode::OP_IF, MakeKeptIf},
    {Opcode::OP_SELECT, MakeKeptSelect},
    {Opcode::OP_ASSIGN, MakeKeptAssign},
    {Opcode::OP_END_COUNTED_LOOP, MakeKeptNext},
    {Opcode::OP_BEGIN_WHILE_LOOP, MakeKeptWhile},
    {Opcode::OP_RETURN, MakeKeptReturn},
    {Opcode::OP_END_WHILE_LOOP, MakeKeptBare},
    {Opcode::OP_CASE, MakeKeptBare},
    {Opcode::OP_CASE_ELSE, MakeKeptBare},
    {Opcode::OP_END_SELECT, MakeKeptBare},
    {Opcode::OP_ELSE, MakeKeptBare},
    {Opcode::OP_END_IF, MakeKeptBare},
};

// A kept handler runs in the table handler's place only where the
// dispatcher would reach that handler: anything else is left to it.
bool ReachesHandler(const KeptDecode& decode) {
  if (decode.opcode() > kLastDispatchableOpcode) return false;
  const ArgRule& rule = kArgRules[decode.opcode()];
  return !rule.checkedByDispatcher || rule.Admits(decode.argCount());
}



}  // namespace

std::unique_ptr<KeptStatement> KeptStatement::Make(KeptContext& context, char* text) {
  std::unique_ptr<KeptStatement> statement(new KeptStatement(context));
  if (!statement->decode_.Make(context.in, context.frames, context.scratch, text)) return nullptr;
  if (!ReachesHandler(statement->decode_)) return statement;
  for (const KeptCommand& command : kKeptCommands) {
    if (command.opcode == statement->decode_.opcode()) statement->handler_ = command.make(context, statement->decode_, text);
  }
  statement->closed_ = statement->handler_ != nullptr && statement->handler_->closed();
  return statement;
}

void KeptStatement::Check(Interpreter& in, char* text) const {
  decode_.WriteInto(context_.check, text);
  verify::CheckDecode(in, *context_.check, text, context_.scratch);
}

void KeptStatement::MarkUnwritten(ArgBlock* block) {
  for (int i = 0; i < kMaxArgs; ++i) {
    std::memcpy(block->args[i], "\x01unwritten", 11);
    block->kinds[i] = ARG_EXPRESSION;
  }
}

}  // namespace linerun::compiled
