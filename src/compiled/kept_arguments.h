// A kept line's arguments, read without writing its block.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "compiled/expression.h"
#include "compiled/kept_statement.h"
#include "compiled/name_ref.h"
#include "symbols/arg_value.h"

namespace linerun::compiled {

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

// Every argument of a kept decode, prepared by its kind, and read as
// GetArgValue reads it from the decoded block.
class KeptArguments {
 public:
  KeptArguments(KeptContext& context, const KeptDecode& decode);
  ~KeptArguments();
  // Whether reading them can run no command.
  bool closed() const;

  class Reader final : public ArgReader {
   public:
    Reader(Interpreter& in, const KeptArguments& arguments) : in_(in), arguments_(arguments) {}
    bool Read(int index, int wanted, ArgValue& value) override;
    int count() const override { return static_cast<int>(arguments_.arguments_.size()); }

   private:
    Interpreter& in_;
    const KeptArguments& arguments_;
  };

 private:
  struct Argument;
  std::vector<std::unique_ptr<Argument>> arguments_;
};

}  // namespace linerun::compiled
