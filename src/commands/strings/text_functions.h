// The text functions whose work a compiled call may do without an
// argument block of its own. Each reads its arguments through `args` (the
// handler's block, or the values a compiled call has in hand) and leaves
// its result as its handler does: in the scratch symbol of its type, with
// `result`'s result type set. False when it stops (errorCode set), or when
// the reader could not give an argument.
#pragma once
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

bool TakeSubstringOf(Interpreter& in, ArgReader& args, ArgBlock* result);  // MID$
bool TakeLeftOf(Interpreter& in, ArgReader& args, ArgBlock* result);       // LEFT$
bool TakeRightOf(Interpreter& in, ArgReader& args, ArgBlock* result);      // RIGHT$
bool FindTextOf(Interpreter& in, ArgReader& args, ArgBlock* result);       // INSTR
bool GetCharCodeOf(Interpreter& in, ArgReader& args, ArgBlock* result);    // ASC
bool MakeCharOf(Interpreter& in, ArgReader& args, ArgBlock* result);       // CHR$
// LEN of a text; `notText` when the argument is no text, whose length the
// handler works out in other ways.
bool GetTextLengthOf(Interpreter& in, ArgReader& args, ArgBlock* result, bool& notText);

}  // namespace linerun
