#pragma once
// DECLARE with a library argument, for the DECLARE command to hand over to.
#include "core/arg_block.h"

namespace linerun {

class Interpreter;

// DECLARE "library", name|export(parameters)[, result type]: the function
// becomes a routine of the program. Null with errorCode set on failure.
ArgBlock* DeclareLibraryFunction(Interpreter& in, ArgBlock* block);

}  // namespace linerun
