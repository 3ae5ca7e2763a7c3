// The text functions whose work a compiled call may do without an
// argument block of its own. Each reads its arguments through `args` (the
// handler's block, or the values a compiled call has in hand) and leaves
// its result as its handler does: in the scratch symbol of its type, with
// `result`'s result type set. False when it stops (errorCode set), or when
// the reader could not give an argument.
#pragma once
#include <cstdint>
#include <string_view>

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

// The table's handler of one of them: its work over the block's own
// arguments, the block given back unless it stopped.
template <bool (*Work)(Interpreter&, ArgReader&, ArgBlock*)>
ArgBlock* OverBlockArguments(Interpreter& in, ArgBlock* block) {
  BlockArgReader args(in, block);
  return Work(in, args, block) ? block : nullptr;
}

// The work of each once its arguments are read, for a caller that reads
// them its own way: the result and the errors as above. MID$ without a
// length takes the whole rest (the length of `source`); INSTR without a
// start starts at 1.
bool SubstringOf(Interpreter& in, std::string_view source, int32_t start, int64_t length, ArgBlock* result);
bool LeftOf(Interpreter& in, std::string_view source, int32_t count, ArgBlock* result);
bool RightOf(Interpreter& in, std::string_view source, int32_t count, ArgBlock* result);
void PositionOf(Interpreter& in, int32_t start, std::string_view text, std::string_view sought, ArgBlock* result);
void CharCodeOf(Interpreter& in, std::string_view text, ArgBlock* result);
void CharOf(Interpreter& in, int32_t code, ArgBlock* result);
void TextLengthOf(Interpreter& in, std::string_view text, ArgBlock* result);

}  // namespace linerun
