#pragma once
#include "core/interpreter.h"
#include "platform/platform.h"

namespace linerun::files {

// Reads one variable (its current element) from a text stream, by its
// type; sets the status word to 999 when nothing could be stored, leaving
// the variable unchanged. Types without a text form store nothing.
void ReadTextValue(Interpreter& in, platform::Stream* stream, Symbol& target);

}  // namespace linerun::files
