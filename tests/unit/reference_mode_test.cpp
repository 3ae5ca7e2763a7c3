#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/reference_mode.h"
#include "startup/startup.h"

namespace linerun {
namespace {

// The switch is taken from the environment each time a program starts, so
// the comparison runs of the test scripts really differ in it.
TEST(ReferenceMode, TakenFromTheEnvironmentWhenAProgramStarts) {
  const std::vector<char> program = {'\0'};
  const struct {
    const char* value;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"yes", true}, {"", false}};
  for (const auto& entry : cases) {
    setenv("LINERUN_REFERENCE", entry.value, 1);
    RunProgramText(program, ".", nullptr, nullptr);
    EXPECT_EQ(ReferenceMode(), entry.on) << "LINERUN_REFERENCE=" << entry.value;
  }
  unsetenv("LINERUN_REFERENCE");
  RunProgramText(program, ".", nullptr, nullptr);
  EXPECT_FALSE(ReferenceMode());
}

}  // namespace
}  // namespace linerun
