// The checks of the verify build (see core/verify_mismatch.h) on kept
// decodes, prepared lookups and compiled expressions.
#pragma once
#include <functional>
#include <string>

#include "core/verify_mismatch.h"

namespace linerun {
class Interpreter;
struct ArgBlock;
struct Symbol;
}  // namespace linerun

namespace linerun::compiled::verify {

inline constexpr bool kOn = kVerifyKeptForms;

// The record a prepared lookup found against the text walk's record for
// the same bare name.
void CheckRecord(Interpreter& in, const std::string& name, const Symbol* found);

// A compiled evaluation (one that runs no command) against the text
// evaluator's: the same value, error, failing name, string flag and string.
double CheckEvaluation(Interpreter& in, const std::string& text, const std::function<double()>& compiled);

// A kept decode against decoding the line's text into `scratch`.
void CheckDecode(Interpreter& in, const ArgBlock& kept, char* line, ArgBlock* scratch);

}  // namespace linerun::compiled::verify
