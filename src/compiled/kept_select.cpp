// The kept SELECT: each case's test "selector=case" compiled once.
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "commands/control/conditionals.h"
#include "compiled/expression.h"
#include "compiled/kept_statement.h"
#include "core/error_codes.h"

namespace linerun::compiled {
namespace {

class KeptSelect final : public KeptHandler {
 public:
  KeptSelect(KeptContext& context, const KeptDecode& decode) : context_(context) {
    char selector[kCaseTestSize];
    CopyText(selector, decode.argCount() > 0 ? decode.slot(0) : "", kCaseTestSize - 1);
    selector_ = selector;
  }

  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    Tests tests(*this);
    return RunSelect(in, block, tests);
  }

 private:
  // One case line's test; null when "selector=case" is too long for its
  // slot, which stops the run when that case is tested.
  using Test = std::unique_ptr<ExpressionOrText>;

  class Tests final : public CaseTests {
   public:
    explicit Tests(const KeptSelect& owner) : owner_(owner) {}
    double Test(Interpreter& in, uint32_t caseLine) override {
      const KeptSelect::Test& test = owner_.TestOf(in, caseLine);
      if (test == nullptr) {
        in.errorCode = kErrGeneral;
        return 0;
      }
      return test->Evaluate(in);
    }

   private:
    const KeptSelect& owner_;
  };

  // Made the first time the case is tested: every line between the
  // SELECT and its end is fixed text.
  const Test& TestOf(Interpreter& in, uint32_t caseLine) const {
    auto found = tests_.find(caseLine);
    if (found != tests_.end()) return found->second;
    const char* caseText = CaseText(in, caseLine);
    Test test;
    if (selector_.size() + 1 + std::strlen(caseText) < kCaseTestSize) {
      const std::string text = selector_ + "=" + caseText;
      test = std::make_unique<ExpressionOrText>(context_.in, context_.frames, text.c_str());
    }
    return tests_.emplace(caseLine, std::move(test)).first->second;
  }

  KeptContext& context_;
  std::string selector_;
  mutable std::unordered_map<uint32_t, Test> tests_;
};

}  // namespace

std::unique_ptr<KeptHandler> MakeKeptSelect(KeptContext& context, const KeptDecode& decode, char*) {
  return std::make_unique<KeptSelect>(context, decode);
}

}  // namespace linerun::compiled
