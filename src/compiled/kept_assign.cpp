// The kept assignment: its target's lookup prepared, its value compiled
// or read once.
#include <cstring>
#include <memory>
#include <string>

#include "compiled/expression.h"
#include "compiled/kept_statement.h"
#include "compiled/name_ref.h"
#include "core/cell.h"
#include "core/command_handlers.h"
#include "core/decoder.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"
#include "symbols/assignment.h"

namespace linerun::compiled {
namespace {

class KeptAssign final : public KeptHandler {
 public:
  KeptAssign(KeptContext& context, const KeptDecode& decode, std::unique_ptr<NameRef> target)
      : decode_(decode), target_(std::move(target)), kind_(decode.kind(1)) {
    const char* source = SkipBlanks(const_cast<char*>(decode.slot(1)));
    source_ = source;
    switch (kind_) {
      case ARG_EXPRESSION:
        value_ = std::make_unique<ExpressionOrText>(context.in, context.frames, source);
        break;
      case ARG_NUMBER: readings_ = ReadNumberLiteral(source); break;
      case ARG_NAME:
        name_ = NameRef::Prepare(context.in, context.frames, decode.slot(1));
        break;
      case ARG_STRING: {
        // As an argument reads a string literal: what stands between its
        // first and its last double quote.
        const char* open = nullptr;
        const char* close = nullptr;
        literalCloses_ = FindStringLiteral(decode.slot(1), open, close);
        if (literalCloses_) literal_.assign(open + 1, close);
        break;
      }
      default:
        break;
    }
    stores_ = Stores();
  }

  ArgBlock* Run(Interpreter& in, ArgBlock* block, char* text) const override {
    // A target that is not there yet is made by the handler, from the text:
    // nothing has been done that it would do again.
    Symbol* found = target_->Search(in);
    if (found == nullptr || !stores_) return RunFromText(in, block, text);
    Symbol* target = target_->FindFrom(in, true, found);
    // Found, but its index failed: the handler stops with that error.
    if (target == nullptr) return nullptr;
    const bool stored = AssignValues(in, target, 1, [&](int, unsigned char* destination, int32_t capacity) {
      return Store(in, target, destination, capacity);
    });
    return stored ? block : nullptr;
  }

 private:
  // Apart from the kept path, which then saves no more registers than it
  // uses.
  [[gnu::noinline]] ArgBlock* RunFromText(Interpreter& in, ArgBlock* block, char* text) const {
    decode_.WriteInto(block, text);
    return commands::Assign(in, block);
  }

  bool closed() const override {
    if (target_->runsCommands() || !Stores()) return false;
    switch (kind_) {
      case ARG_EXPRESSION: return !value_->runsCommands();
      case ARG_NAME: return !name_->runsCommands();
      default: return true;
    }
  }

  // The kinds of value this form stores itself.
  bool Stores() const {
    return kind_ == ARG_EXPRESSION || kind_ == ARG_NUMBER || (kind_ == ARG_NAME && name_ != nullptr) ||
           kind_ == ARG_STRING;
  }

  bool Store(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity) const {
    if (destination == nullptr) {
      in.errorCode = kErrCannotStore;
      return false;
    }
    switch (kind_) {
      case ARG_EXPRESSION: {
        const double number = value_->Evaluate(in);
        if (in.errorCode != 0) return false;
        return StoreEvaluated(in, target, destination, capacity, number);
      }
      case ARG_NUMBER:
        // The commonest, a number into an INT, as StoreNumberLiteral stores
        // it (the verify build checks the readings there).
        if (target->type == INT && !kVerifyKeptForms) return PutValue(destination, readings_.whole), true;
        return StoreNumberLiteral(in, source_.c_str(), &readings_, target, destination);
      default: return StoreNameOrText(in, target, destination, capacity);
    }
  }

  // A variable's value or a string literal, apart as RunFromText is.
  [[gnu::noinline]] bool StoreNameOrText(Interpreter& in, Symbol* target, unsigned char* destination,
                                         int32_t capacity) const {
    if (kind_ == ARG_NAME) {
      Symbol* from = name_->Find(in, true);
      if (from == nullptr) {
        if (in.errorCode == 0) in.errorCode = kErrGeneral;
        return false;
      }
      return StoreFromSymbol(in, from, target, destination, capacity);
    }
    if (!literalCloses_) {
      in.errorCode = kErrGeneral;
      return false;
    }
    return StoreText(in, target, destination, capacity, literal_.c_str());
  }

  const KeptDecode& decode_;
  std::unique_ptr<NameRef> target_;
  ArgKind kind_;
  bool stores_ = false;
  std::string source_;
  std::unique_ptr<ExpressionOrText> value_;
  LiteralReadings readings_;
  std::unique_ptr<NameRef> name_;
  bool literalCloses_ = false;
  std::string literal_;
};

}  // namespace

std::unique_ptr<KeptHandler> MakeKeptAssign(KeptContext& context, const KeptDecode& decode, char*) {
  if (decode.argCount() != 2) return nullptr;
  std::unique_ptr<NameRef> target = NameRef::Prepare(context.in, context.frames, decode.slot(0));
  if (target == nullptr) return nullptr;
  return std::make_unique<KeptAssign>(context, decode, std::move(target));
}

}  // namespace linerun::compiled
