// Assignment: one value, or a list of values into consecutive elements.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/clib.h"
#include "core/command_handlers.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/cell.h"
#include "core/interpreter.h"
#include "core/verify_mismatch.h"
#include "core/numbers.h"
#include "symbols/arg_value.h"
#include "symbols/assignment.h"

namespace linerun {
namespace {

bool Refuse(Interpreter& in, uint8_t code) {
  in.errorCode = code;
  return false;
}

// The type an assignment gives a target it creates, from its first source.
TypeCode TypeForNewTarget(ArgKind kind, const char* source, const char* target) {
  const bool stringName = std::strchr(target, '$') != nullptr;
  switch (kind) {
    case ARG_NUMBER: return std::strchr(source, '.') != nullptr ? FLOAT : INT;
    case ARG_STRING: return STRING;
    case ARG_NAME: return stringName ? STRING : INT;
    default: return stringName ? STRING : FLOAT;
  }
}

// Stores a number computed by an expression into a numeric or handle target.
bool StoreNumber(unsigned char* destination, TypeCode type, double number) {
  switch (type) {
    case CHAR: PutValue(destination, static_cast<uint8_t>(TruncateToInt64(number))); return true;
    case WORD: PutValue(destination, static_cast<uint16_t>(TruncateToInt64(number))); return true;
    case INT: case UINT: case MEMORY: case WINDOW: case DIALOG:
      PutValue(destination, TruncateToInt32(number));
      return true;
    case FLOAT: PutValue(destination, static_cast<float>(number)); return true;
    case DOUBLE: PutValue(destination, number); return true;
    case INT64: case UINT64: PutValue(destination, TruncateToInt64(number)); return true;
    default: return false;
  }
}

// Converts a variable's value of another type into the target's type, as
// the conversion table allows; false for a pair it refuses.
bool ConvertValue(unsigned char* destination, TypeCode target, const ArgValue& source) {
  const TypeCode from = static_cast<TypeCode>(source.type);
  const auto is = [from](std::initializer_list<TypeCode> types) {
    for (TypeCode t : types) {
      if (t == from) return true;
    }
    return false;
  };
  const bool fromFloating = is({FLOAT, DOUBLE});
  switch (target) {
    case CHAR:
      if (from == STRING) return PutValue(destination, static_cast<uint8_t>(source.text ? source.text[0] : 0)), true;
      if (is({INT, WORD, UINT})) return PutValue(destination, static_cast<uint8_t>(source.intValue)), true;
      if (fromFloating) return PutValue(destination, static_cast<uint8_t>(TruncateToInt64(source.doubleValue))), true;
      return false;
    case INT:
      if (is({CHAR, WORD, UINT})) return PutValue(destination, source.intValue), true;
      if (fromFloating) return PutValue(destination, TruncateToInt32(source.doubleValue)), true;
      return false;
    case FLOAT:
      if (is({CHAR, INT, WORD, UINT})) return PutValue(destination, static_cast<float>(source.int64Value)), true;
      if (from == DOUBLE) return PutValue(destination, static_cast<float>(source.doubleValue)), true;
      return false;
    case WORD:
      if (is({CHAR, INT})) return PutValue(destination, static_cast<uint16_t>(source.intValue)), true;
      if (fromFloating) return PutValue(destination, static_cast<uint16_t>(TruncateToInt64(source.doubleValue))), true;
      return false;
    case DOUBLE:
      if (is({CHAR, INT, WORD, INT64, UINT64, UINT})) return PutValue(destination, static_cast<double>(source.int64Value)), true;
      if (from == FLOAT) return PutValue(destination, static_cast<double>(source.floatValue)), true;
      return false;
    case INT64:
    case UINT64:
      if (is({CHAR, WORD, UINT, INT, INT64, UINT64})) return PutValue(destination, source.int64Value), true;
      if (fromFloating) return PutValue(destination, TruncateToInt64(source.doubleValue)), true;
      return false;
    case UINT:
      if (is({CHAR, WORD, INT})) return PutValue(destination, source.intValue), true;
      if (fromFloating) return PutValue(destination, TruncateToInt32(source.doubleValue)), true;
      return false;
    default:
      return false;
  }
}

// Bytes one plain value of the type occupies when copied whole.
int CopyWidth(TypeCode type) {
  switch (type) {
    case CHAR: return 1;
    case WORD: return 2;
    case INT: case FLOAT: case UINT: case MEMORY: case FILE_T: case BFILE: return 4;
    case DOUBLE: case INT64: case UINT64: return 8;
    default: return 0;
  }
}

// A number literal converted by the target's type: the integer types read
// it as C's base-0 conversions do (so 010 is 8), the floating ones as strtod.
[[maybe_unused]] void CheckReadings(const char* literal, const LiteralReadings& ready) {
  const LiteralReadings read = ReadNumberLiteral(literal);
  if (ready.whole != read.whole || ready.unsignedWhole != read.unsignedWhole || ready.wide != read.wide ||
      std::memcmp(&ready.real, &read.real, sizeof read.real) != 0) {
    VerifyMismatch(std::string("the readings of the number ") + literal);
  }
}

}  // namespace

LiteralReadings ReadNumberLiteral(const char* literal) {
  LiteralReadings readings;
  readings.whole = Strtol32(literal, nullptr, 0);
  readings.unsignedWhole = Strtoul32(literal, nullptr, 0);
  readings.real = std::strtod(literal, nullptr);
  readings.wide = Atoi64(literal);
  return readings;
}

// String copy rule: capacity - 1 characters and a terminator; a single
// character position (capacity 1) takes exactly one character.
void CopyIntoString(unsigned char* destination, int32_t capacity, const char* text) {
  CopyText(reinterpret_cast<char*>(destination), text, capacity - 1);
}

// The readings come from the literal's text, or ready made (a kept line's).
bool StoreNumberLiteral(Interpreter& in, const char* literal, const LiteralReadings* ready, Symbol* target,
                        unsigned char* destination) {
  if constexpr (kVerifyKeptForms) {
    if (ready != nullptr) CheckReadings(literal, *ready);
  }
  const auto whole = [&] { return ready != nullptr ? ready->whole : Strtol32(literal, nullptr, 0); };
  const auto real = [&] { return ready != nullptr ? ready->real : std::strtod(literal, nullptr); };
  switch (target->type) {
    case CHAR: PutValue(destination, static_cast<uint8_t>(whole())); return true;
    case WORD: PutValue(destination, static_cast<uint16_t>(whole())); return true;
    case FLOAT: PutValue(destination, static_cast<float>(real())); return true;
    case DOUBLE: PutValue(destination, real()); return true;
    case INT64:
    case UINT64:
      if (literal[0] != '\0' && literal[1] == 'x') {
        const double number = in.Evaluate(literal);
        if (in.errorCode != 0) return false;
        PutValue(destination, TruncateToInt64(number));
      } else {
        PutValue(destination, ready != nullptr ? ready->wide : Atoi64(literal));
      }
      return true;
    case UINT: PutValue(destination, ready != nullptr ? ready->unsignedWhole : Strtoul32(literal, nullptr, 0)); return true;
    case INT: case MEMORY: case POINTER: case SYSTEM_0: case WINDOW: case DIALOG:
      PutValue(destination, whole());
      return true;
    default:
      // Strings, labels and the stream and instance cells take no number:
      // a number in a stream's or instance's cell would forge a reference.
      in.errorCode = kErrCannotStore;
      return false;
  }
}

bool StoreFromSymbol(Interpreter& in, Symbol* from, Symbol* target, unsigned char* destination, int32_t capacity) {
  const TypeCode type = target->type;
  if (type == POINTER) {
    if (from->type == POINTER) {
      std::memcpy(destination, from->data, 4);
      CopyPointerTarget(*target, *from);
    } else {
      PutValue(destination, in.handles().IssueAddress(from->data));
      in.PointAt(*target, from);
    }
    return true;
  }
  if (from->type == type) {
    if (type == STRING) {
      CopyIntoString(destination, capacity, reinterpret_cast<const char*>(from->data));
      return true;
    }
    if (type == USER_0) return in.CopyRecord(in.InstanceAt(destination), in.InstanceAt(from->data));
    const int width = CopyWidth(type);
    if (width == 0 || from->data == nullptr) {
      in.errorCode = kErrCannotStore;
      return false;
    }
    std::memmove(destination, from->data, static_cast<size_t>(width));
    return true;
  }
  if (type == STRING && from->type == CHAR) {
    destination[0] = GetValue<uint8_t>(from->data);
    return true;
  }
  ArgValue value;
  std::memset(&value, 0, sizeof value);
  in.ReadSymbolValue(value, from, WANT_ANY);
  if (in.errorCode != 0) return false;
  if (!ConvertValue(destination, type, value)) {
    in.errorCode = kErrCannotStore;
    return false;
  }
  return true;
}

bool StoreEvaluatedAnyType(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity,
                           double number) {
  const TypeCode type = target->type;
  if (type == STRING) {
    if (!in.stringResult) return Refuse(in, kErrCannotStore);
    CopyIntoString(destination, capacity, reinterpret_cast<const char*>(in.sysString->data));
    return true;
  }
  if (in.stringResult) return Refuse(in, kErrCannotStore);
  if (type == POINTER) {
    std::memcpy(destination, in.sysPointer->data, 4);
    CopyPointerTarget(*target, *in.sysPointer);
    return true;
  }
  return StoreNumber(destination, type, number) || Refuse(in, kErrCannotStore);
}

bool StoreText(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity, const char* text) {
  if (target->type == STRING) return CopyIntoString(destination, capacity, text), true;
  if (target->type == CHAR) return PutValue(destination, static_cast<uint8_t>(text[0])), true;
  return Refuse(in, kErrCannotStore);
}

namespace {

bool StoreAssignedValue(Interpreter& in, ArgBlock* block, int index, Symbol* target,
                        unsigned char* destination, int32_t capacity) {
  char* source = SkipBlanks(block->args[index]);
  const auto refuse = [&in](uint8_t code) {
    in.errorCode = code;
    return false;
  };
  if (destination == nullptr) return refuse(kErrCannotStore);
  switch (block->kinds[index]) {
    case ARG_NUMBER:
      return StoreNumberLiteral(in, source, in.LiteralOf(block, index), target, destination);
    case ARG_STRING: {
      ArgValue value;
      if (!in.GetArgValue(value, block, index, WANT_ANY)) return false;
      return StoreText(in, target, destination, capacity, value.text);
    }
    case ARG_NAME: {
      Symbol* from = in.FindArg(block, index, true);
      if (from == nullptr) return in.errorCode != 0 ? false : refuse(kErrGeneral);
      return StoreFromSymbol(in, from, target, destination, capacity);
    }
    case ARG_EXPRESSION: {
      // The slot's own text when it has no leading blanks, so that its
      // kept form (if any) is what is evaluated.
      const double number = source == block->args[index] ? in.EvaluateArg(block, index) : in.Evaluate(source);
      if (in.errorCode != 0) return false;
      return StoreEvaluated(in, target, destination, capacity, number);
    }
    default:
      return refuse(kErrGeneral);
  }
}

}  // namespace

ArgBlock* commands::Assign(Interpreter& in, ArgBlock* block) {
  char* targetText = block->args[0];
  uint8_t failure = 0;
  Symbol* target = in.ProbeArg(block, 0, true, failure);
  if (target == nullptr) {
    // Only a plain name is created: an element, a member or a pointer's
    // target ("#p") that cannot be found is an error, not a new variable.
    const bool mayCreate = in.autoDeclare && failure != kErrIndexRange &&
                           std::strpbrk(SkipBlanks(targetText), "[.#") == nullptr;
    if (!mayCreate) {
      in.errorCode = failure;
      return nullptr;
    }
    const TypeCode type = TypeForNewTarget(block->kinds[1], SkipBlanks(block->args[1]), targetText);
    target = in.CreateSymbol(targetText, type, 1, nullptr);
    if (target == nullptr) return nullptr;
    // Made here rather than found, yet written after its sources run.
    in.Hold(target);
  }
  return AssignInto(in, block, target, [&](int k, unsigned char* destination, int32_t capacity) {
    return StoreAssignedValue(in, block, k, target, destination, capacity);
  });
}

}  // namespace linerun
