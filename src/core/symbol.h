#pragma once
#include <cstdint>
#include <cstring>

#include "core/types.h"

namespace linerun {

inline constexpr int kSymbolNameSize = 32;
// Names are cut to this many characters when a symbol is created.
inline constexpr int kMaxNameLength = 30;
inline constexpr int kLibraryNameSize = 80;

// One named thing of a program: variable, array, string, user-type instance
// or member, label, SUB, library function or built-in value. Records made
// by CreateSymbol are zero-filled heap blocks owned by the list they are in.
struct Symbol {
  char name[kSymbolNameSize];
  // The number of `name` (see NameIds): lookups compare these, not texts.
  uint32_t nameId;
  Symbol* prev;
  Symbol* next;
  // SUB or library function: head of its parameter list. On the head of a
  // routine's parameter templates: the first list of copies the routine
  // keeps for its next calls (see Interpreter::KeepParameters), each kept
  // list's head linking the next the same way.
  Symbol* params;
  Symbol* target;  // POINTER: the symbol pointed at
  TypeCode type;
  // Three words whose meaning depends on the kind of symbol.
  union {
    int32_t capacity;  // strings: bytes available at data, terminator included
    int32_t line;      // labels, SUBs, counted-loop variables: a LineTable index;
                       // a routine's parameter templates' head: how many copies it keeps
  };
  union {
    int32_t stride;      // strings: bytes per string element
    int32_t paramCount;  // library functions
    int32_t limit;       // counted-loop variables: the end value
  };
  union {
    int32_t packing;     // user-type instances
    int32_t returnType;  // library functions
    int32_t step;        // counted-loop variables; 0 = no loop active
    int32_t blockSize;   // MEMORY variables
  };
  uint32_t count;  // elements allocated (strings: bytes); 0 = no storage of its own
  unsigned char* data;  // the value addressed by the most recent lookup
  unsigned char* base;  // start of the storage block when hasBlock is set
  uint32_t isStatic;
  uint32_t isParam;
  uint32_t isLibraryFunction;
  uint32_t isConst;
  uint32_t hasBlock;
  uint32_t isBorrowed;
  uint32_t cdeclCall;
  char libraryName[kLibraryNameSize];
  int32_t dims[3];
  // Identity for pointers: every record made by symbol creation gets a
  // serial number of its own, and a pointer remembers its target's. A
  // pointer whose target was released (or whose memory was reused by a new
  // symbol) no longer matches and is refused instead of being followed.
  uint32_t serial;
  uint32_t targetSerial;
  // Set once a pointer has pointed at the record: only such records are
  // entered in the table of live serials, which a pointer is checked against.
  uint32_t isPointee;
  // Set while the record is in the top-level chain's index.
  uint32_t isIndexed;
  // How many holds keep this record alive now: a running command that
  // looked it up or made it, or an active call it is lent to. A held
  // variable cannot be released (ERASE, DISPOSE), because the command
  // still writes through the address it found (see Interpreter::Hold).
  uint32_t holds;
  // Bytes of the storage block the record took (see Interpreter::TakeStorage).
  uint32_t storageBytes;
  // A parameter list's head, once its call has ended: the lookup epoch the
  // call ended in and how many name changes there had been by then, which
  // the list's next call may go on with (see Interpreter::EnterCall).
  uint64_t endEpoch;
  uint64_t endNameChanges;
};

// What a parameter copy takes from its template beside its name, type and
// storage.
inline void CopyTemplateFields(Symbol& copy, const Symbol& original) {
  copy.capacity = original.capacity;
  copy.stride = original.stride;
  copy.packing = original.packing;
  copy.isBorrowed = original.isBorrowed;
  copy.isParam = original.isParam;
  std::memcpy(copy.dims, original.dims, sizeof copy.dims);
  copy.hasBlock = original.hasBlock;
}

// Copies where one pointer points to another.
inline void CopyPointerTarget(Symbol& to, const Symbol& from) {
  to.target = from.target;
  to.targetSerial = from.targetSerial;
}

}  // namespace linerun
