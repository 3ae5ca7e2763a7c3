#pragma once
// What the control commands share about routines (labels and SUBs), and
// what DECLARE of a library function takes from them.
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {

// The label or SUB named as written, or by the STRING variable named after
// a '$' (jumps.cpp); null with errorCode set when there is none.
Symbol* FindRoutine(Interpreter& in, const char* written);
// The same for argument `index` of a block.
Symbol* FindRoutineArg(Interpreter& in, ArgBlock* block, int index);

// An argument of a SUB called from an expression: a whole number worked
// out already, or a plain name's prepared lookup (`name` not null).
struct SubArgument {
  const NameSite* name;
  int32_t number;
};

// CALL of a SUB found already with such arguments, as the command does
// with a block holding those numbers and names: the same checks, lookups,
// holds, bindings and errors, in the same order. False when the program
// stops; the call's result type (kNoResult for none) otherwise.
bool CallSubWith(Interpreter& in, Symbol* routine, const SubArgument* arguments, int count, int32_t& resultType);

// RETURN with its value read through `args`; its result (if any) in the
// scratch symbol of its type, with block's result type set.
ArgBlock* ReturnWith(Interpreter& in, ArgBlock* block, ArgReader& args);

// Attaches "name: TYPE, ..." as the routine's parameter templates
// (subroutines.cpp); false with errorCode set.
bool DeclareSubParameters(Interpreter& in, Symbol* routine, char* parameterList);

}  // namespace linerun
