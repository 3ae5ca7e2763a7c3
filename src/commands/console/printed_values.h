#pragma once
#include <string>

#include "core/interpreter.h"

namespace linerun {

// Arguments [first, last) of a block as one printed line, each value as
// PRINT shows it and an empty argument skipped: what PRINT writes, what
// WRITE writes to a text file and what INPUT shows as its prompt. False
// with errorCode set when a value cannot be read.
bool FormatPrintedValues(Interpreter& in, ArgBlock* block, int first, int last, std::string& out);

}  // namespace linerun
