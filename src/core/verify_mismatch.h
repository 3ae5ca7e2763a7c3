// The verify build (LINERUN_VERIFY): whatever the engine keeps of a line
// is computed again by the text path each time it is used, and the run
// aborts on the first difference. Normal builds compile the checks away.
#pragma once
#include <string>

namespace linerun {

#ifdef LINERUN_VERIFY
inline constexpr bool kVerifyKeptForms = true;
#else
inline constexpr bool kVerifyKeptForms = false;
#endif

// Reports what differed and aborts.
[[noreturn]] void VerifyMismatch(const std::string& what);

}  // namespace linerun
