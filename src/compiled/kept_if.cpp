// The kept IF: its condition compiled, a single-line IF's statements kept.
#include <cstring>
#include <memory>
#include <string>

#include "commands/control/conditionals.h"
#include "compiled/expression.h"
#include "compiled/kept_statement.h"

namespace linerun::compiled {
namespace {

// A statement of a single-line IF: the text its run copies, as decoding
// leaves it, and its kept form (null: it runs from that text).
struct KeptBranch {
  std::string text;
  std::unique_ptr<KeptStatement> kept;
};

class KeptIf final : public KeptHandler {
 public:
  KeptIf(KeptContext& context, char* argText) {
    const IfText read = ReadIfText(argText);
    text_ = read;
    if (read.conditionFits) {
      condition_ = std::make_unique<ExpressionOrText>(context.in, context.frames, std::string(read.condition).c_str());
    }
    Keep(context, read.whenTrue, trueBranch_, text_.whenTrue);
    Keep(context, read.whenFalse, falseBranch_, text_.whenFalse);
    closed_ = condition_ != nullptr && !condition_->runsCommands() &&
              (!text_.singleLine || (Closed(text_.whenTrue, trueBranch_) && Closed(text_.whenFalse, falseBranch_)));
  }

  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    Parts parts(*this);
    return RunIf(in, block, text_, parts);
  }
  // An IF whose condition runs no command, and whose statements, on a
  // single line, are kept and take no holds themselves.
  bool closed() const override { return closed_; }

 private:
  class Parts final : public IfParts {
   public:
    explicit Parts(const KeptIf& owner) : owner_(owner) {}
    double EvaluateCondition(Interpreter& in) override { return owner_.condition_->Evaluate(in); }
    ArgBlock* RunStatement(Interpreter& in, ArgBlock* block, const IfText::Statement& statement) override {
      const KeptBranch& branch = &statement == &owner_.text_.whenTrue ? owner_.trueBranch_ : owner_.falseBranch_;
      // A copy for every run, as the text path makes one: the command may
      // read the text its decode points into.
      char copy[kStatementSize];
      std::memcpy(copy, branch.text.c_str(), branch.text.size() + 1);
      if (branch.kept == nullptr) return in.RunText(copy, block, {.dropOwnHolds = true});
      // A closed IF took no holds: the holds there are now are the
      // enclosing command's (a call's lent variables), which stay.
      return branch.kept->Run(in, block, copy, !owner_.closed_);
    }

   private:
    const KeptIf& owner_;
  };

  // The statement's text is copied and decoded once here; the copy, as the
  // decode leaves it, is what every run starts from.
  static void Keep(KeptContext& context, const IfText::Statement& read, KeptBranch& branch,
                   IfText::Statement& kept) {
    if (!read.present || !read.fits) return;
    branch.text.assign(read.text);
    std::string decoded = branch.text;
    branch.kept = KeptStatement::Make(context, decoded.data());
    if (branch.kept != nullptr) branch.text = decoded.c_str();
    kept.text = branch.text;
  }

  // A statement that runs nothing (none, too long, empty), or one kept
  // whose handler takes no holds.
  static bool Closed(const IfText::Statement& statement, const KeptBranch& branch) {
    if (!statement.present || !statement.fits || statement.text.empty()) return true;
    return branch.kept != nullptr && branch.kept->closed();
  }

  IfText text_;
  std::unique_ptr<ExpressionOrText> condition_;
  KeptBranch trueBranch_;
  KeptBranch falseBranch_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<KeptHandler> MakeKeptIf(KeptContext& context, const KeptDecode& decode, char* text) {
  return std::make_unique<KeptIf>(context, text + decode.argTextOffset());
}

}  // namespace linerun::compiled
