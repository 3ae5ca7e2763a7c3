#pragma once
#include <cstdint>

namespace linerun {

// The twenty value types. The numbering is part of the program format:
// result types, print formats and binary layouts are keyed by it.
enum TypeCode : uint8_t {
  STRING = 0,
  CHAR = 1,
  INT = 2,
  FLOAT = 3,
  ARRAY_0 = 4,
  MEMORY = 5,
  FILE_T = 6,  // the type word FILE; named so to stay clear of the C library's FILE
  SYSTEM_0 = 7,
  LABEL_0 = 8,
  WINDOW = 9,
  DIALOG = 10,
  BFILE = 11,
  ISTRING = 12,
  WORD = 13,
  DOUBLE = 14,
  USER_0 = 15,
  POINTER = 16,
  INT64 = 17,
  UINT64 = 18,
  UINT = 19,
};

inline constexpr int kTypeCount = 20;
// Bytes a STRING holds (its text and terminator): a fixed size, unlike ISTRING.
inline constexpr int kPlainStringBytes = 255;

namespace type_table {

struct TypeInfo {
  const char* name;
  int elementSize;
  const char* printFormat;
};

// Indexed by TypeCode. The formats keep their trailing blanks: printing
// relies on them to separate numbers.
inline constexpr TypeInfo kTypes[kTypeCount] = {
    {"STRING", 1, "%s"},       {"CHAR", 1, "%c"},      {"INT", 4, "%d "},
    {"FLOAT", 4, "%.2f "},     {"ARRAY_0", 0, "%%"},   {"MEMORY", 4, "%p "},
    {"FILE", 4, "%%"},         {"SYSTEM_0", 0, ""},    {"LABEL_0", 0, ""},
    {"WINDOW", 0, "%p "},      {"DIALOG", 0, "%p "},   {"BFILE", 4, "%p "},
    {"ISTRING", 1, "%s"},      {"WORD", 2, "%d"},      {"DOUBLE", 8, "%.2f"},
    {"USER_0", 4, "%p "},      {"POINTER", 4, "%p "},  {"INT64", 8, "%I64d "},
    {"UINT64", 8, "%I64u "},   {"UINT", 4, "%u "},
};

}  // namespace type_table

// The type word as written in declarations (compared without regard to case).
const char* TypeName(TypeCode type);
// Bytes per element; 0 for the types that have no storage of their own.
inline int ElementSize(TypeCode type) { return type < kTypeCount ? type_table::kTypes[type].elementSize : 0; }
// The types a parameter passed by value holds a number of its own of.
inline bool IsNumberByValue(TypeCode type) {
  switch (type) {
    case INT: case UINT: case WORD: case FLOAT: case DOUBLE: case INT64: case UINT64:
      return true;
    default:
      return false;
  }
}
// The printf-style format used when a value of the type is printed.
const char* PrintFormat(TypeCode type);
// The code of a type word, or -1 when the word names no built-in type.
int TypeFromName(const char* word);

}  // namespace linerun
