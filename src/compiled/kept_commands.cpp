// Kept handlers of the loop commands and of the commands that read
// nothing of their line.
#include <memory>

#include "commands/control/loops.h"
#include "compiled/expression.h"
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

// A name argument: its prepared lookup, or its text.
class NameArgument {
 public:
  NameArgument(KeptContext& context, const char* text)
      : text_(text), ref_(NameRef::Prepare(context.in, context.frames, text)) {}
  Symbol* Find(Interpreter& in, bool allowCall) const {
    return ref_ != nullptr ? ref_->Find(in, allowCall) : FindFromText(in, text_, allowCall);
  }
  // A prepared name runs no command, whatever it finds or misses.
  bool closed() const { return ref_ != nullptr && !ref_->runsCommands(); }

 private:
  std::string text_;
  std::unique_ptr<NameRef> ref_;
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

std::unique_ptr<KeptHandler> MakeKeptWhile(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptWhile>(context, decode);
}

}  // namespace linerun::compiled
