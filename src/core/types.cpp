/*
 * Answers from the one table kTypes: code to text by index, word to code by a scan whose first
 * match wins.
 */
#include "core/types.h"

#include <strings.h>

namespace linerun {

const char* TypeName(TypeCode type) { return type < kTypeCount ? type_table::kTypes[type].name : ""; }
const char* PrintFormat(TypeCode type) { return type < kTypeCount ? type_table::kTypes[type].printFormat : ""; }

int TypeFromName(const char* word) {
  for (int code = 0; code < kTypeCount; ++code) {
    if (strcasecmp(word, type_table::kTypes[code].name) == 0) return code;
  }
  return -1;
}

}  // namespace linerun
