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

// The type word as written in declarations (compared without regard to case).
const char* TypeName(TypeCode type);
// Bytes per element; 0 for the types that have no storage of their own.
int ElementSize(TypeCode type);
// The printf-style format used when a value of the type is printed.
const char* PrintFormat(TypeCode type);
// The code of a type word, or -1 when the word names no built-in type.
int TypeFromName(const char* word);

}  // namespace linerun
