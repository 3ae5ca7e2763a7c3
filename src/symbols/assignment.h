// Assignment's logic shared by its handler and the kept form of assignment
// lines: the handler reads its target and values from the line's text,
// the kept form from what it prepared.
#pragma once
#include <cstdint>

#include "core/cell.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "core/numbers.h"
#include "core/types.h"

namespace linerun {

// String copy rule: capacity - 1 characters and a terminator; a single
// character position (capacity 1) takes exactly one character.
void CopyIntoString(unsigned char* destination, int32_t capacity, const char* text);
// Every reading StoreNumberLiteral may make of a literal, made at once.
LiteralReadings ReadNumberLiteral(const char* literal);
// A number literal converted by the target's type: the integer types read
// it as C's base-0 conversions do (so 010 is 8), the floating ones as
// strtod. `ready` holds the readings made beforehand, or is null.
bool StoreNumberLiteral(Interpreter& in, const char* literal, const LiteralReadings* ready, Symbol* target,
                        unsigned char* destination);
// A variable's value, converted as the conversion table allows.
bool StoreFromSymbol(Interpreter& in, Symbol* from, Symbol* target, unsigned char* destination, int32_t capacity);
// What an evaluated expression stores: its string result into a string
// target, its number into a number or handle target, the pointer result
// with its target into a POINTER. The commonest, a number into an INT, in
// line.
bool StoreEvaluatedAnyType(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity,
                           double number);
inline bool StoreEvaluated(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity,
                           double number) {
  if (target->type != INT || in.stringResult) return StoreEvaluatedAnyType(in, target, destination, capacity, number);
  PutValue(destination, TruncateToInt32(number));
  return true;
}
// A string literal's text into a string or CHAR target.
bool StoreText(Interpreter& in, Symbol* target, unsigned char* destination, int32_t capacity, const char* text);

// Stores `values` values into `target`, one after the other into
// consecutive elements: store(k, destination, capacity) stores value k (1
// to `values`). False when it stops (errorCode set).
template <typename Store>
bool AssignValues(Interpreter& in, Symbol* target, int values, Store store) {
  if (target->isConst) {
    in.errorCode = kErrAssignToConstant;
    return false;
  }
  if (values > 1 && !target->hasBlock) {
    in.errorCode = kErrGeneral;
    return false;
  }
  // Sources may look the target up again (a[1] = a[2]) and move its data
  // pointer, so the destination is fixed before any source is read.
  unsigned char* first = target->data;
  const int32_t capacity = target->capacity;
  // The commonest, one value into a target without a block: no element to
  // step to, no end to keep within.
  if (values == 1 && !target->hasBlock) {
    if (first == nullptr) {
      in.errorCode = kErrCannotStore;
      return false;
    }
    if (!store(1, first, capacity)) return false;
    target->data = first;
    return true;
  }
  const bool isString = target->type == STRING;
  // Each value takes one element: a string's capacity, else its type's size.
  const int64_t step = isString ? capacity : ElementSize(target->type);
  // A target without storage (a by-reference parameter given no argument)
  // takes nothing; no address is computed from its missing data.
  if (first == nullptr) {
    in.errorCode = kErrCannotStore;
    return false;
  }
  int64_t blockEnd = 0;
  if (target->hasBlock) {
    blockEnd = isString ? target->stride : step;
    // A dimension of 0 is one the array does not have.
    for (int32_t dimension : target->dims) blockEnd *= dimension != 0 ? dimension : 1;
  }
  for (int k = 1; k <= values; ++k) {
    unsigned char* destination = first + (k - 1) * step;
    if (target->hasBlock && (destination < target->base || destination + step > target->base + blockEnd)) {
      in.errorCode = kErrBeyondEnd;
      return false;
    }
    if (!store(k, destination, capacity)) return false;
  }
  target->data = first;
  return true;
}

// The values of an assignment line: its arguments after the target.
template <typename Store>
ArgBlock* AssignInto(Interpreter& in, ArgBlock* block, Symbol* target, Store store) {
  return AssignValues(in, target, block->argCount - 1, store) ? block : nullptr;
}

}  // namespace linerun
