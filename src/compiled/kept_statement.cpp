#include "compiled/kept_statement.h"

#include "compiled/verify.h"
#include "core/interpreter.h"
#include "core/opcodes.h"

namespace linerun::compiled {
namespace {

using HandlerMaker = std::unique_ptr<KeptHandler> (*)(KeptContext&, const KeptDecode&, char*);

struct KeptCommand {
  uint16_t opcode;
  HandlerMaker make;
};

// The commands whose lines get a handler of their own; every other kept
// line runs the table's handler on its kept decode.
constexpr KeptCommand kKeptCommands[] = {
    {Opcode::OP_IF, MakeKeptIf},
    {Opcode::OP_SELECT, MakeKeptSelect},
};

}  // namespace

std::unique_ptr<KeptStatement> KeptStatement::Make(KeptContext& context, char* text) {
  std::unique_ptr<KeptStatement> statement(new KeptStatement(context));
  if (!statement->decode_.Make(context.in, context.frames, context.scratch, text)) return nullptr;
  for (const KeptCommand& command : kKeptCommands) {
    if (command.opcode == statement->decode_.opcode()) statement->handler_ = command.make(context, statement->decode_, text);
  }
  return statement;
}

ArgBlock* KeptStatement::Run(Interpreter& in, ArgBlock* block, char* text, bool dropOwnHolds) const {
  decode_.WriteInto(block, text);
  if constexpr (verify::kOn) verify::CheckDecode(in, *block, text, context_.scratch);
  if (dropOwnHolds) in.DropOwnHolds();
  return in.Dispatch(block, handler_.get());
}

}  // namespace linerun::compiled
