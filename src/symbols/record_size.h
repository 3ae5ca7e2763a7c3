#pragma once
#include <cstdint>

#include "core/interpreter.h"

namespace linerun {

// The size in bytes of a user-type instance in the record layout: its
// members' bytes one after another, without header or padding. A member of
// a plain type counts its whole storage (element count times the element
// size of its type, strings and arrays from the start of their block); a
// member of user type counts each of its elements' instances in turn, an
// element without an instance counting nothing. A null head (no instance)
// has size 0.
uint32_t RecordSize(const Interpreter& interpreter, const Symbol* instanceHead);

}  // namespace linerun
