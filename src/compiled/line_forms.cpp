#include "compiled/line_forms.h"

#include <new>

#include "compiled/kept_decode.h"
#include "compiled/verify.h"
#include "core/interpreter.h"
#include "core/reference_mode.h"

namespace linerun::compiled {

LineForms::LineForms(Interpreter& in) : in_(in) {}

LineForms::~LineForms() {
  forms_.clear();
  FreeArgBlock(scratch_);
}

void LineForms::Prepare(uint32_t lineCount) {
  forms_.clear();
  forms_.resize(lineCount);
}

void LineForms::Make(uint32_t index, Form& form) {
  form.made = true;
  if (scratch_ == nullptr) scratch_ = AllocateArgBlock(kMaxArgs);
  if (scratch_ == nullptr) return;
  auto decode = std::make_unique<KeptDecode>();
  if (decode->Make(in_, frames_, scratch_, in_.lineStarts[index])) form.decode = std::move(decode);
}

LineCache::Outcome LineForms::Run(uint32_t index, ArgBlock* block) {
  if (index >= forms_.size()) return Outcome::kNotKept;
  Form& form = forms_[index];
  if (!form.made) Make(index, form);
  if (form.decode == nullptr) return Outcome::kNotKept;
  if (in_.lineTracer != nullptr) [[unlikely]] in_.lineTracer->OnLine(in_.lineNumbers[index] + 1u);
  form.decode->WriteInto(block, in_.lineStarts[index]);
  if constexpr (verify::kOn) verify::CheckDecode(in_, *block, in_.lineStarts[index], scratch_);
  return in_.Dispatch(block) != nullptr ? Outcome::kRan : Outcome::kStopped;
}

std::unique_ptr<LineCache> MakeLineForms(Interpreter& in) {
  if (ReferenceMode()) return nullptr;
  return std::make_unique<LineForms>(in);
}

}  // namespace linerun::compiled
