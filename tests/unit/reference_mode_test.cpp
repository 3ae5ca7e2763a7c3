#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/reference_mode.h"
#include "startup/startup.h"

namespace linerun {
namespace {

// Starts an empty program with LINERUN_REFERENCE set to `value` (unset for
// null) and tells whether reference mode came on.
bool ModeAfterStartWith(const char* value) {
  const std::string name = "LINERUN_REFERENCE";
#ifdef _WIN32
  // An empty value unsets a variable there.
  _putenv_s(name.c_str(), value != nullptr ? value : "");
#else
  if (value != nullptr) {
    setenv(name.c_str(), value, 1);
  } else {
    unsetenv(name.c_str());
  }
#endif
  RunProgramText(std::vector<char>(1, '\0'), ".", nullptr, nullptr);
  return ReferenceMode();
}

// The switch is taken from the environment each time a program starts, so
// the comparison runs of the test scripts really differ in it.
TEST(ReferenceMode, TakenFromTheEnvironmentWhenAProgramStarts) {
  EXPECT_TRUE(ModeAfterStartWith("1"));
  EXPECT_FALSE(ModeAfterStartWith("0"));
  EXPECT_TRUE(ModeAfterStartWith("yes"));
  EXPECT_FALSE(ModeAfterStartWith(""));
  EXPECT_TRUE(ModeAfterStartWith("1"));
  EXPECT_FALSE(ModeAfterStartWith(nullptr));
}

}  // namespace
}  // namespace linerun
