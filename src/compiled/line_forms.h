// The kept forms of a program's lines, made the first time each line runs.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "compiled/eval_frames.h"
#include "core/line_cache.h"

namespace linerun {
class Interpreter;
}

namespace linerun::compiled {

class KeptStatement;
class KeptImplicitCall;
struct KeptContext;

class LineForms final : public LineCache {
 public:
  explicit LineForms(Interpreter& in);
  ~LineForms() override;
  void Prepare(uint32_t lineCount) override;
  Outcome Run(uint32_t index, ArgBlock* block) override;
  Outcome RunLines(ArgBlock* block) override;
  Outcome RunBody(ArgBlock* body, bool& returned) override;

 private:
  struct Form {
    bool made = false;
    std::unique_ptr<KeptStatement> kept;
    // A line that calls a routine by its name alone, where `kept` is null.
    std::unique_ptr<KeptImplicitCall> call;
  };
  [[gnu::cold, gnu::noinline]] void Make(uint32_t index, Form& form);
  Outcome RunKept(Interpreter& in, uint32_t index, ArgBlock* block);
  Outcome RunCall(const Form& form, ArgBlock* block);

  Interpreter& in_;
  EvalFrames frames_;
  std::vector<Form> forms_;
  // forms_.size(), which the run loop compares with for every line.
  uint32_t formCount_ = 0;
  ArgBlock* scratch_ = nullptr;
  ArgBlock* check_ = nullptr;
  std::unique_ptr<KeptContext> context_;
};

// The line forms for a run, or null in reference mode.
std::unique_ptr<LineCache> MakeLineForms(Interpreter& in);

}  // namespace linerun::compiled
