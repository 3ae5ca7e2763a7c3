// The meanings of the error codes, from the one table of codes.
#include "core/error_codes.h"

namespace linerun {

const char* ErrorMeaning(int code) {
  switch (code) {
#define ERROR_CODE(number, name, meaning) \
  case number:                            \
    return meaning;
#include "core/errors.def"
#undef ERROR_CODE
    default:
      return nullptr;
  }
}

}  // namespace linerun
