// The kept SELECT: each case's test "selector=case" compiled once.
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/control/conditionals.h"
#include "compiled/expression.h"
#include "compiled/kept_statement.h"
#include "core/error_codes.h"

namespace linerun::compiled {
namespace {

class KeptSelect final : public KeptHandler {
 public:
  KeptSelect(KeptContext& context, const KeptDecode& decode, const char* text) : context_(context) {
    char selector[kCaseTestSize];
    CopyText(selector, decode.argCount() > 0 ? decode.slot(0) : "", kCaseTestSize - 1);
    selector_ = selector;
    ListAhead(text);
  }

  ArgBlock* Run(Interpreter& in, ArgBlock* block, char*) const override {
    Tests tests(*this);
    return RunSelect(in, block, tests, &cases_);
  }

  bool closed() const override { return closed_; }

 private:
  // A selection on a program line has its cases listed and their tests
  // made as it is kept, rather than as its run first meets them (nothing
  // of that has an effect): when every test is compiled and runs no
  // command, nothing can release what the selection finds while it runs.
  void ListAhead(const char* text) {
    Interpreter& in = context_.in;
    if (context_.line < 0 || in.lineStarts[context_.line] != text) return;
    if (!ListSelectCases(in, static_cast<uint32_t>(context_.line), cases_)) return;
    bool closed = true;
    for (const CaseLine& line : cases_.lines) {
      if (line.kind != CaseLine::Kind::kCase) continue;
      const Test& test = TestOf(in, line.index);
      closed = closed && test != nullptr && !test->runsCommands();
    }
    closed_ = closed;
  }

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
    for (const auto& [line, test] : tests_) {
      if (line == caseLine) return test;
    }
    const char* caseText = CaseText(in, caseLine);
    Test test;
    if (selector_.size() + 1 + std::strlen(caseText) < kCaseTestSize) {
      const std::string text = selector_ + "=" + caseText;
      test = std::make_unique<ExpressionOrText>(context_.in, context_.frames, text.c_str());
    }
    tests_.emplace_back(caseLine, std::move(test));
    return tests_.back().second;
  }

  KeptContext& context_;
  std::string selector_;
  // A selection has few cases: searched in the order they were first met.
  mutable std::vector<std::pair<uint32_t, Test>> tests_;
  mutable CaseLines cases_;
  bool closed_ = false;
};

}  // namespace

std::unique_ptr<KeptHandler> MakeKeptSelect(KeptContext& context, const KeptDecode& decode, char* text) {
  return std::make_unique<KeptSelect>(context, decode, text);
}

}  // namespace linerun::compiled
