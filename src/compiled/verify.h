// The verify build (LINERUN_VERIFY): each time a kept line form, a prepared
// lookup or a compiled expression is used, the text path computes the same
// thing again and the run aborts on the first difference. Normal builds
// compile these checks away.
#pragma once
#include <functional>
#include <string>

namespace linerun {
class Interpreter;
struct ArgBlock;
struct Symbol;
}  // namespace linerun

namespace linerun::compiled::verify {

#ifdef LINERUN_VERIFY
inline constexpr bool kOn = true;
#else
inline constexpr bool kOn = false;
#endif

// Reports what differed and aborts.
[[noreturn]] void Mismatch(const std::string& what);

// The record a prepared lookup found against the text walk's record for
// the same bare name.
void CheckRecord(Interpreter& in, const std::string& name, const Symbol* found);

// A compiled evaluation (one that runs no command) against the text
// evaluator's: the same value, error, failing name, string flag and string.
double CheckEvaluation(Interpreter& in, const std::string& text, const std::function<double()>& compiled);

// A kept decode against decoding the line's text into `scratch`.
void CheckDecode(Interpreter& in, const ArgBlock& kept, char* line, ArgBlock* scratch);

}  // namespace linerun::compiled::verify
