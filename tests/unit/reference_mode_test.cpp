#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/reference_mode.h"
#include "startup/startup.h"

namespace linerun {
namespace {

// Null unsets the variable (as an empty value does on Windows).
void SetReferenceVariable(const char* value) {
#ifdef _WIN32
  _putenv_s("LINERUN_REFERENCE", value != nullptr ? value : "");
#else
  if (value != nullptr) {
    setenv("LINERUN_REFERENCE", value, 1);
  } else {
    SetReferenceVariable(nullptr);
  }
#endif
}

// The switch is taken from the environment each time a program starts, so
// the comparison runs of the test scripts really differ in it.
TEST(ReferenceMode, TakenFromTheEnvironmentWhenAProgramStarts) {
  const std::vector<char> program = {'\0'};
  const struct {
    const char* value;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"yes", true}, {"", false}};
  for (const auto& entry : cases) {
    SetReferenceVariable(entry.value);
    RunProgramText(program, ".", nullptr, nullptr);
    EXPECT_EQ(ReferenceMode(), entry.on) << "LINERUN_REFERENCE=" << entry.value;
  }
  SetReferenceVariable(nullptr);
  RunProgramText(program, ".", nullptr, nullptr);
  EXPECT_FALSE(ReferenceMode());
}

}  // namespace
}  // namespace linerun
