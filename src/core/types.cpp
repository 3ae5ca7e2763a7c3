#include "core/types.h"

#include <strings.h>

namespace linerun {
namespace {

struct TypeInfo {
  const char* name;
  int elementSize;
  const char* printFormat;
};

// Indexed by TypeCode. The formats keep their trailing blanks: printing
// relies on them to separate numbers.
constexpr TypeInfo kTypes[kTypeCount] = {
    {"STRING", 1, "%s"},       {"CHAR", 1, "%c"},      {"INT", 4, "%d "},
    {"FLOAT", 4, "%.2f "},     {"ARRAY_0", 0, "%%"},   {"MEMORY", 4, "%p "},
    {"FILE", 4, "%%"},         {"SYSTEM_0", 0, ""},    {"LABEL_0", 0, ""},
    {"WINDOW", 0, "%p "},      {"DIALOG", 0, "%p "},   {"BFILE", 4, "%p "},
    {"ISTRING", 1, "%s"},      {"WORD", 2, "%d"},      {"DOUBLE", 8, "%.2f"},
    {"USER_0", 4, "%p "},      {"POINTER", 4, "%p "},  {"INT64", 8, "%I64d "},
    {"UINT64", 8, "%I64u "},   {"UINT", 4, "%u "},
};

}  // namespace

const char* TypeName(TypeCode type) { return type < kTypeCount ? kTypes[type].name : ""; }
int ElementSize(TypeCode type) { return type < kTypeCount ? kTypes[type].elementSize : 0; }
const char* PrintFormat(TypeCode type) { return type < kTypeCount ? kTypes[type].printFormat : ""; }

int TypeFromName(const char* word) {
  for (int code = 0; code < kTypeCount; ++code) {
    if (strcasecmp(word, kTypes[code].name) == 0) return code;
  }
  return -1;
}

}  // namespace linerun
