#pragma once
#include <cstdint>

namespace linerun {

// The values of the interpreter's error code; 0 means no error.
enum ErrorCodeValue : uint8_t {
  kErrGeneral = 1,
  kErrNoMemory = 2,
  kErrIndexRange = 7,
  kErrDivisionByZero = 8,
  kErrDuplicateName = 9,
  kErrUnknownName = 10,
  kErrCannotStore = 11,
  kErrNoSuchLabel = 12,
  kErrEndOfInput = 13,
  kErrWrongType = 14,
  kErrBadOption = 15,
  kErrTooManyOperators = 16,
  kErrNoEndIf = 17,
  kErrUnbalancedParens = 18,
  kErrNumberRequired = 19,
  kErrIntRequired = 20,
  kErrStaticSymbol = 21,
  kErrUndefinedNamedValue = 24,
  kErrTooManyResults = 32,
  kErrControlStackFull = 34,
  kErrReturnWithoutCall = 35,
  kErrNoEndSelect = 36,
  kErrCaseOutsideSelect = 37,
  kErrEndSelectOutsideSelect = 38,
  kErrNoWend = 39,
  kErrWendOutsideWhile = 40,
  kErrElseWithoutEndIf = 43,
  kErrIStringWithoutSize = 44,
  kErrZeroDimension = 45,
  kErrNegativeValue = 46,
  kErrBadTypeBody = 47,
  kErrUntilOutsideDo = 49,
  kErrNoUntil = 50,
  kErrDuplicateParameter = 51,
  kErrFileNotOpen = 52,
  kErrLibraryNotLoaded = 53,
  kErrFunctionNotFound = 54,
  kErrUndefinedType = 55,
  kErrArgumentCount = 56,
  kErrCannotPass = 57,
  kErrAssignToConstant = 58,
  kErrParameterTakesNoArgument = 62,
  kErrBeyondEnd = 65,
};

}  // namespace linerun
