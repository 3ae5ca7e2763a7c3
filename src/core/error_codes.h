#pragma once
#include <cstdint>

namespace linerun {

// The values of the interpreter's error code; 0 means no error.
enum ErrorCodeValue : uint8_t {
#define ERROR_CODE(number, name, meaning) name = number,
#include "core/errors.def"
#undef ERROR_CODE
};

// The one-line meaning of an error code, or null for a code the engine
// never sets.
const char* ErrorMeaning(int code);

}  // namespace linerun
