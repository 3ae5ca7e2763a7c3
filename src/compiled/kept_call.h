// A line that calls a routine by its name alone, kept.
#pragma once
#include <memory>
#include <string>

#include "compiled/kept_statement.h"
#include "compiled/name_ref.h"

namespace linerun::compiled {

// `NAME args`: decoding looks NAME up and, when it names a routine,
// decodes in the line's place the call command's line it rewrites the line
// as (see WriteCallLine). Kept: the name's prepared lookup, and that call
// line kept for a SUB and for a library function.
class KeptImplicitCall {
 public:
  // Null where the line is no such call, its name no plain name, or a call
  // line it makes not kept: the line then runs from its text.
  static std::unique_ptr<KeptImplicitCall> Make(KeptContext& context, const char* line);

  // What decoding and dispatching the line does: the name looked up as
  // decoding looks it up (the same hold, the same error where it names no
  // routine), then the call line run.
  ArgBlock* Run(Interpreter& in, ArgBlock* block) const;

 private:
  KeptImplicitCall() = default;
  std::unique_ptr<NameRef> routine_;
  // Decoding may write into the text it decodes, as into the rewritten line
  // it makes on every run from the text.
  mutable std::string subLine_;
  mutable std::string libraryLine_;
  std::unique_ptr<KeptStatement> sub_;
  std::unique_ptr<KeptStatement> library_;
};

}  // namespace linerun::compiled
