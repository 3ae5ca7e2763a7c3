// What an expression compiles into: its groups in the order the text
// evaluator reduces them.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiled/name_ref.h"
#include "expr/operators.h"

namespace linerun::compiled {

// Where one operand of a group comes from.
enum class Source : uint8_t {
  kNumber,      // a number literal, converted at compile time
  kString,      // a string literal
  kConstant,    // a reference into the constant table, read when evaluated
  kNamedValue,  // an @name, looked up when evaluated
  kStored,      // the value result of an earlier group
  kCall,        // a command, SUB or library function called with arguments
  kName,        // a name: resolved beside an operator, else passed on as a name
};

// An argument of a call: the result of an earlier group, or a name passed
// on as its text (a name marked negated becomes "-name", an expression).
struct CallArgument {
  bool isName = false;
  uint16_t stored = 0;
  std::string name;
  std::unique_ptr<NameRef> hint;  // the prepared lookup of a plain name argument
  // A literal whose group does nothing but hand its operands to this call:
  // its value, known at compile time (the group is then not run).
  std::unique_ptr<expr::Operand> constant;
};

// The value an argument passes: its constant, or the stored result.
inline const expr::Operand& ValueOf(const CallArgument& argument, const expr::Operand* stored) {
  return argument.constant != nullptr ? *argument.constant : stored[argument.stored];
}

class NativeCall;

// How one argument of a native call is read the quick way, planned once:
// a plain name looked up (as a text, its first character, or an INT), a
// constant, or a stored result checked when read.
struct QuickArgument {
  // The names first: a reader tells them by one comparison.
  enum class Kind : uint8_t { kTextName, kFirstOfName, kIntName, kText, kWhole, kStoredText, kStoredWhole };
  Kind kind = Kind::kText;
  const NameRef* name = nullptr;
  std::string_view text;  // a constant text's
  int32_t whole = 0;      // a constant number's
  uint16_t stored = 0;
};

struct CallCode {
  const NativeCall* native = nullptr;  // the command's native form, if it has one
  // Every argument is of a kind the native's quick reading may take: how
  // each is read. Empty otherwise.
  bool quickPlanned = false;
  std::vector<QuickArgument> quick;
  bool named = false;      // a SUB or library function, else a command token
  uint16_t opcode = 0;     // the command token's
  std::string routine;     // a named call's name, as argument 0
  std::unique_ptr<NameRef> routineRef;
  std::vector<CallArgument> arguments;
};

struct OperandCode {
  Source source = Source::kNumber;
  bool negated = false;
  double number = 0;
  int entry = 0;
  uint16_t stored = 0;
  std::string text;  // a literal's text, an @name's key, a name
  std::unique_ptr<NameRef> name;
  std::unique_ptr<CallCode> call;
};

// One step of a numeric part in postfix order: an operand, or an operator
// applied to the two values below it.
struct NumericStep {
  uint8_t op = 0;  // 0: push operand `operand`
  uint8_t operand = 0;
};

// The operands between two commas of a group (or all of them): one result.
struct PartCode {
  uint8_t first = 0;
  uint8_t count = 0;
  bool allJoins = true;  // every operator is "+"
  std::vector<NumericStep> numeric;
  // A single name left unresolved: the result is that name.
  bool isName = false;
  std::string nameResult;  // with a leading "-" when negated
  int16_t stored = -1;     // where the result goes; -1 in the last group
};

// An operand of a numeric group, as the number path reads it.
struct NumberOperand {
  Source source = Source::kNumber;
  bool negated = false;
  uint16_t stored = 0;  // a stored result's slot; a call's operand index
  int entry = 0;
  double number = 0;  // a literal's value, negated already where marked
  const NameRef* name = nullptr;
};

// What a step does, chosen once its program is complete so that running
// it takes one dispatch: the commonest operators with each common kind of
// operand, and kGeneral for every other step (read and applied in full).
enum class StepCode : uint8_t {
  kGeneral,
  kPushLiteral,
  kPushName,
  kPushCall,
  kAddTop,
  kSubTop,
  kMulTop,
  kApplyTop,
  kAddLiteral,
  kSubLiteral,
  kMulLiteral,
  kApplyLiteral,
  kAddName,
  kSubName,
  kMulName,
  kApplyName,
  kAddCall,
  kCount,  // not a code: how many there are
};

// One step of a numeric group's program: an operand pushed (op 0), an
// operator applied to the two values on top, or (withOperand) an operator
// applied to the value on top and the operand: a push and the operator
// after it in one step.
struct NumberStep {
  uint8_t op = 0;
  StepCode code = StepCode::kGeneral;
  bool withOperand = false;
  // The last step of a group worked out inside the next one: an error of
  // its operators stops the program here, before any later name is read.
  bool endsInnerGroup = false;
  NumberOperand operand;
};

struct GroupCode {
  // One part, every operand a number literal, a constant, a stored result,
  // a plainly prepared name or a call: tried as numbers first.
  bool numeric = false;
  // Set once the group was found to hold a text: it is then run as the
  // evaluator runs it straight away (either way gives the same result).
  mutable bool heldText = false;
  // One part joining texts: names, literals, calls and stored results, none
  // negated. Its text is built straight where the evaluator leaves it,
  // until it is once found to hold something else.
  bool joinsTexts = false;
  mutable bool joinedOther = false;
  // Of a group joining texts: its one call is its last operand, whose text
  // can wait in SYSTEM_STRING0 where the call left it until the join moves
  // it into its place.
  bool joinEndsInOnlyCall = false;
  // Every part a single operand (an argument list): each operand is its
  // own result.
  bool separate = false;
  // An argument list of names and literals that only calls read: its
  // literals are the calls' constants, and the group is not run.
  bool folded = false;
  // A numeric group's operands and operators in postfix order: the
  // operands in the order they are written, so names resolve in order.
  std::vector<NumberStep> program;
  std::vector<uint16_t> storedNumbers;  // the stored results it reads
  // The program is one operand and one operator, each a literal or a plain
  // name (n + 1, k < 2, i % 3): the commonest shape, worked out without the
  // step loop (ComputePair).
  bool pair = false;
  // The group before this one, a group of numbers whose one result only
  // this group reads, worked out inside this group's program where that
  // result is read (nothing before it there reads a name or applies an
  // operator, so every lookup and error comes in the evaluator's order).
  // That group is then `deferred`: it runs in its own place only once this
  // one has been found to hold a text.
  bool fused = false;
  std::vector<NumberStep> fusedProgram;
  std::vector<uint16_t> fusedStoredNumbers;
  bool deferred = false;
  std::vector<uint8_t> calls;            // the indexes of its call operands
  std::vector<OperandCode> operands;
  std::vector<uint8_t> operators;
  std::vector<uint8_t> resolve;  // operand indexes, in the order names are resolved
  std::vector<PartCode> parts;
};

struct ExpressionCode {
  std::string text;
  std::vector<GroupCode> groups;
  bool runsCommands = false;
  // The last group gave a single name: resolved as the whole expression.
  bool singleName = false;
  // The whole expression is that one name, in one group, with its lookup
  // prepared: a variable's number is read without a frame.
  const OperandCode* loneName = nullptr;
  // The whole expression is one group of numbers alone, or two with the
  // first worked out inside the last, reading no stored result: it needs
  // no frame.
  bool oneNumericGroup = false;
  // The last group is one call, not negated: its text result is what the
  // expression leaves in SYSTEM_STRING0.
  bool lastLoneCall = false;
  // The expression is one call: its argument lists are all folded.
  bool oneCall = false;
  // And that call is a text function given names and constants alone: it
  // runs without a frame.
  bool oneNativeCall = false;
};

}  // namespace linerun::compiled
