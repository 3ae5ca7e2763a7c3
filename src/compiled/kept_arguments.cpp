/*
 * Prepares the arguments of a kept line once, each by its kind, and reads their values on every
 * run. The constructor settles what the text alone decides, such as whole numbers and the inside
 * of string literals, and sets up names and expressions to be resolved later. Reader::Read then
 * picks the prepared form by kind, fills an ArgValue and leaves the last word on it to
 * AcceptArgValue.
 */
#include "compiled/kept_arguments.h"

#include <cstring>

#include "core/clib.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun::compiled {

// Only the fields belonging to kind are filled; name and expression stay null for the other kinds,
// so kind must be tested before either is used.
struct KeptArguments::Argument {
  ArgKind kind = ARG_OTHER;
  std::string text;
  bool whole = false;  // a number literal that reads as a whole number
  int32_t number = 0;
  bool closes = false;  // a string literal with its closing quote
  std::string literal;
  std::unique_ptr<NameArgument> name;
  std::unique_ptr<ExpressionOrText> expression;
};


KeptArguments::KeptArguments(KeptContext& context, const KeptDecode& decode) {
  for (int i = 0; i < decode.argCount(); ++i) {
    auto argument = std::make_unique<Argument>();
    argument->kind = decode.kind(i);
    argument->text = decode.slot(i);
    const char* text = argument->text.c_str();
    switch (argument->kind) {
      case ARG_NUMBER: argument->whole = ReadsAsWholeNumber(text, argument->number); break;
      case ARG_STRING: {
        const char* open = nullptr;
        const char* close = nullptr;
        argument->closes = FindStringLiteral(text, open, close);
        // The quotes themselves are left out: "ab" is kept as ab. A literal that does not close
        // raises no error here, only when it is read.
        if (argument->closes) argument->literal.assign(open + 1, close);
        break;
      }
      case ARG_NAME: argument->name = std::make_unique<NameArgument>(context, text); break;
      case ARG_EXPRESSION:
        argument->expression = std::make_unique<ExpressionOrText>(context.in, context.frames, text);
        break;
      default: break;
    }
    arguments_.push_back(std::move(argument));
  }
}

KeptArguments::~KeptArguments() = default;

bool KeptArguments::closed() const {
  for (const auto& argument : arguments_) {
    // Number and string literals are read from stored text, so only names and expressions can make
    // the answer false.
    if (argument->kind == ARG_NAME && !argument->name->closed()) return false;
    if (argument->kind == ARG_EXPRESSION && argument->expression->runsCommands()) return false;
  }
  return true;
}

bool KeptArguments::Reader::Read(int index, int wanted, ArgValue& value) {
  std::memset(&value, 0, sizeof value);
  if (index < 0 || index >= count()) {
    in_.errorCode = kErrArgumentCount;
    return false;
  }
  const Argument& argument = *arguments_.arguments_[static_cast<size_t>(index)];
  switch (argument.kind) {
    case ARG_NUMBER:
      if (argument.whole) {
        ReadWholeNumberArgument(value, argument.number, wanted);
      } else {
        ReadNumberArgument(value, argument.text.c_str(), wanted);
      }
      break;
    case ARG_STRING:
      if (!argument.closes) {
        in_.errorCode = kErrGeneral;
        return false;
      }
      // Points into the kept literal without copying it, so the KeptArguments must outlive this
      // use of the text.
      value.text = argument.literal.c_str();
      value.type = STRING;
      break;
    case ARG_NAME: {
      Symbol* symbol = argument.name->Find(in_, true);
      if (symbol == nullptr) {
        // An error the lookup has already set is kept; the general one only ensures that a failed
        // read never leaves errorCode at 0.
        if (in_.errorCode == 0) in_.errorCode = kErrGeneral;
        return false;
      }
      in_.ReadSymbolValue(value, symbol, wanted);
      break;
    }
    case ARG_EXPRESSION: {
      const double result = argument.expression->Evaluate(in_);
      // The result is a plain double that cannot show failure, so errorCode decides.
      if (in_.errorCode != 0) return false;
      in_.ReadEvaluatedArgument(value, result);
      break;
    }
    default:
      in_.errorCode = kErrGeneral;
      return false;
  }
  return in_.AcceptArgValue(value, wanted);
}

}  // namespace linerun::compiled
