// Kept handlers of the loop commands and of the commands that read
// nothing of their line.
#include <memory>

#include "commands/control/loops.h"
#include "commands/control/routines.h"
#include "compiled/expression.h"
#include "compiled/kept_arguments.h"
#include "compiled/kept_statement.h"
#include "compiled/name_ref.h"
#include "core/interpreter.h"

namespace linerun::compiled {
namespace {

// WEND, CASE, CASE ELSE, END SELECT, ELSE, END IF: their handlers read
// nothing of the line but its opcode, so the table's handler runs on the
// bare block.
class KeptBare final : public KeptHandler {
 public:
  explicit KeptBare(Handler handler) : handler_(handler) {}
  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override { return handler_(in, block); }
  bool closed() const override { return true; }

 private:
  Handler handler_;
};

class KeptNext final : public KeptHandler {
 public:
  KeptNext(KeptContext& context, const KeptDecode& decode) : counter_(context, decode.slot(0)) {}
  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    return StepCountedLoop(in, block, counter_.Find(in, true));
  }
  bool closed() const override { return counter_.closed(); }

 private:
  NameArgument counter_;
};

// RETURN with its value read from what was prepared for it.
class KeptReturn final : public KeptHandler {
 public:
  KeptReturn(KeptContext& context, const KeptDecode& decode) : arguments_(context, decode) {}
  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    KeptArguments::Reader args(in, arguments_);
    return ReturnWith(in, block, args);
  }
  bool closed() const override { return arguments_.closed(); }

 private:
  KeptArguments arguments_;
};

class KeptWhile final : public KeptHandler {
 public:
  KeptWhile(KeptContext& context, const KeptDecode& decode)
      : condition_(context.in, context.frames, decode.argCount() > 0 ? decode.slot(0) : "") {}
  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    return EnterWhileLoop(in, block, [&] { return condition_.Evaluate(in); });
  }
  bool closed() const override { return !condition_.runsCommands(); }

 private:
  ExpressionOrText condition_;
};

}  // namespace

std::unique_ptr<KeptHandler> MakeKeptBare(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptBare>(context.in.handlerTable[decode.opcode()]);
}

std::unique_ptr<KeptHandler> MakeKeptNext(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptNext>(context, decode);
}

std::unique_ptr<KeptHandler> MakeKeptReturn(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptReturn>(context, decode);
}

std::unique_ptr<KeptHandler> MakeKeptWhile(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptWhile>(context, decode);
}

}  // namespace linerun::compiled
