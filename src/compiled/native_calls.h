// Built-in functions that a compiled call runs straight from the values it
// has in hand, without writing an argument block: their handlers' own
// logic (commands/strings/text_functions.h) over a reader of those values.
#pragma once
#include <cstdint>

#include "core/interpreter.h"
#include "expr/operators.h"

namespace linerun::compiled {

struct CallCode;

class NativeCall;

// The native form of the command `opcode` called with `arguments`
// arguments, or null: only when the handler table holds the command's own
// handler and its rule admits that many arguments.
const NativeCall* FindNativeCall(const Interpreter& in, uint16_t opcode, size_t arguments);

// Plans how each argument of a native call is read the quick way, once its
// arguments are final (their literals folded into constants).
void PlanQuickArguments(CallCode& call);

enum class NativeOutcome : uint8_t {
  kDone,       // the call ran; `out` holds its result
  kFailed,     // the call stopped with errorCode set
  kNotNative,  // nothing was done: run it as a call
};

// Runs a call natively when its arguments allow (names, whole numbers and
// texts a call's argument slot holds), as dispatching its block would: the
// same command budget, the same lookups, checks and errors in the same
// order, the same scratch result.
NativeOutcome RunNativeCall(Interpreter& in, const NativeCall& native, const CallCode& call,
                            const expr::Operand* stored, expr::Operand& out, bool textStaysInScratch);

// A call's result as an operand, by its block's result type; a text result
// may stay where the command left it (SYSTEM_STRING0), the operand then
// only saying it is a text. False when memory runs out.
bool TakeCallResult(const Interpreter& in, int32_t resultType, expr::Operand& out, bool textStaysInScratch);

}  // namespace linerun::compiled
