// An expression compiled once from its text.
#pragma once
#include <memory>
#include <string>

#include "core/arg_block.h"

namespace linerun::compiled {

class EvalFrames;
struct ExpressionCode;

// The reduction the text evaluator makes of an expression (groups from
// the rightmost innermost one out, each read into operands and operators,
// calls run while a group is read, names resolved beside operators, the
// results written back as references) depends on the text alone. It is
// made here once, at compile time, so that an evaluation only computes:
// the same lookups and calls in the same order, the same kind checks and
// conversions, the same errors at the same moment, the same scratch
// results and string flag.
class Expression final : public ExpressionSite {
 public:
  // Null when the text holds anything whose evaluation this form does not
  // reproduce exactly (too many operands, results or arguments for the
  // evaluator's storage, a text the evaluator refuses, operands without an
  // operator between them, ...): such an expression is evaluated from its
  // text every time.
  static std::unique_ptr<Expression> Compile(Interpreter& in, EvalFrames& frames, const char* text);
  ~Expression();

  // Exactly what in.Evaluate(text) does.
  double Evaluate(Interpreter& in) const override;
  const std::string& text() const;
  // Whether an evaluation may run commands (calls, or a name looked up
  // from its text, which may run a command of that name).
  bool runsCommands() const;

 private:
  explicit Expression(std::unique_ptr<ExpressionCode> code, EvalFrames& frames);
  double EvaluateCompiled(Interpreter& in) const;
  double EvaluateLoneName(Interpreter& in) const;
  [[gnu::noinline]] double EvaluateInFrame(Interpreter& in) const;
  std::unique_ptr<ExpressionCode> code_;
  EvalFrames* frames_;
};

// An expression: compiled when it can be, else evaluated from its text.
class ExpressionOrText {
 public:
  ExpressionOrText() = default;
  ExpressionOrText(Interpreter& in, EvalFrames& frames, const char* text);
  // Inline: every kept expression is evaluated through here.
  double Evaluate(Interpreter& in) const { return compiled_ != nullptr ? compiled_->Evaluate(in) : EvaluateText(in); }
  const std::string& text() const { return text_; }
  const Expression* compiled() const { return compiled_.get(); }
  bool runsCommands() const { return compiled_ == nullptr || compiled_->runsCommands(); }

 private:
  double EvaluateText(Interpreter& in) const;
  std::string text_;
  std::unique_ptr<Expression> compiled_;
};

}  // namespace linerun::compiled
