/*
 * Runs program lines from forms made once and reused. RunLines and RunBody step through
 * in.currentLine and hand each line to RunKept, which has Make build the form at the line's first
 * run, trying a kept statement and then a kept implicit call. A line with neither gives kNotKept,
 * and the loops pass that to their caller with currentLine still on it. Prepare has to size the
 * table first, as an index past it is not kept either.
 */
#include "compiled/line_forms.h"

#include <new>

#include "compiled/kept_call.h"
#include "compiled/kept_statement.h"
#include "core/interpreter.h"
#include "core/reference_mode.h"

namespace linerun::compiled {

LineForms::LineForms(Interpreter& in) : in_(in) {}

// Kept statements hold a reference to the context, which points to both blocks, so the forms go
// first and the blocks last.
LineForms::~LineForms() {
  forms_.clear();
  context_.reset();
  FreeArgBlock(scratch_);
  FreeArgBlock(check_);
}

void LineForms::Prepare(uint32_t lineCount) {
  forms_.clear();
  forms_.resize(lineCount);
  formCount_ = lineCount;
}

// Marked made before anything can fail, so a line that yields no form is not tried again until
// Prepare replaces the table.
void LineForms::Make(uint32_t index, Form& form) {
  form.made = true;
  if (context_ == nullptr) {
    if (scratch_ == nullptr) scratch_ = AllocateArgBlock(kMaxArgs);
    if (check_ == nullptr) check_ = AllocateArgBlock(kMaxArgs);
    if (scratch_ == nullptr || check_ == nullptr) return;
    context_.reset(new KeptContext{in_, frames_, scratch_, check_});
  }
  context_->line = index;
  form.kept = KeptStatement::Make(*context_, in_.lineStarts[index]);
  context_->line = -1;
  if (form.kept == nullptr) form.call = KeptImplicitCall::Make(*context_, in_.lineStarts[index]);
}

// A traced call line runs from its text: decoding looks its name up before
// the line is traced.
LineCache::Outcome LineForms::RunCall(const Form& form, ArgBlock* block) {
  if (form.call == nullptr || in_.lineTracer != nullptr) return Outcome::kNotKept;
  return form.call->Run(in_, block) != nullptr ? Outcome::kRan : Outcome::kStopped;
}

// Inline in both ways in: the run loop's one step. `in` is in_, taken
// into a register by the caller, which a line's run cannot change.
[[gnu::always_inline]] inline LineCache::Outcome LineForms::RunKept(Interpreter& in, uint32_t index, ArgBlock* block) {
  if (index >= formCount_) [[unlikely]] return Outcome::kNotKept;
  Form& form = forms_[index];
  const KeptStatement* kept = form.kept.get();
  if (kept == nullptr) [[unlikely]] {
    if (!form.made) Make(index, form);
    kept = form.kept.get();
    if (kept == nullptr) return RunCall(form, block);
  }
  // Traced before the run, with the stored number plus one: 0 is reported as 1.
  if (in.lineTracer != nullptr) [[unlikely]] in.lineTracer->OnLine(in.lineNumbers[index] + 1u);
  return kept->Run(in, block, in.lineStarts[index], false) != nullptr ? Outcome::kRan : Outcome::kStopped;
}

LineCache::Outcome LineForms::Run(uint32_t index, ArgBlock* block) { return RunKept(in_, index, block); }

LineCache::Outcome LineForms::RunLines(ArgBlock* block) {
  Interpreter& in = in_;
  while (in.currentLine < in.lineCount) {
    const Outcome outcome = RunKept(in, in.currentLine, block);
    if (outcome != Outcome::kRan) return outcome;
    ++in.currentLine;
  }
  return Outcome::kRan;
}

LineCache::Outcome LineForms::RunBody(ArgBlock* body, bool& returned) {
  Interpreter& in = in_;
  while (in.currentLine < in.lineCount) {
    // Kept from before the run, which may change currentLine, since RanReturn needs the line that
    // ran.
    const uint32_t index = in.currentLine;
    const Outcome outcome = RunKept(in, index, body);
    if (outcome != Outcome::kRan) return outcome;
    returned = in.RanReturn(index, body);
    ++in.currentLine;
    if (returned) return Outcome::kRan;
  }
  return Outcome::kRan;
}

std::unique_ptr<LineCache> MakeLineForms(Interpreter& in) {
  if (ReferenceMode()) return nullptr;
  return std::make_unique<LineForms>(in);
}

}  // namespace linerun::compiled
