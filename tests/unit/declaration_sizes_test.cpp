// Sizes of declared and made variables are computed without overflow: one
// too large for a block fails with error 2, and leaves nothing behind (the
// sanitizer build checks for leaks and overflowing arithmetic).
#include <gtest/gtest.h>

#include <string>

#include "core/error_codes.h"
#include "linerun/tokenizer.h"
#include "test_support.h"

namespace linerun {
namespace {

TEST(DeclarationSizes, TooLargeFailsWithNoMemory) {
  const char* programs[] = {
      "DIM s[2147483647]: ISTRING\n",
      "DIM s[2147483646, 2]: ISTRING\n",
      "DIM a[65536, 65536, 65536]: INT\n",
      "DIM a[2147483647, 2147483647, 2147483647]: DOUBLE\n",
      "DIM a[-2, -3]: INT\n",
      "DIM a[536870912]: INT\n",
      "DIM p: POINTER\np = NEW(INT, 2147483647)\n",
      "DIM p: POINTER\np = NEW(DOUBLE, 300000000)\n",
  };
  for (const char* program : programs) {
    testing::ProgramRun run(tool::Tokenize(program));
    ASSERT_TRUE(run.initialised);
    EXPECT_EQ(run.interpreter.reportedCode, kErrNoMemory) << program;
  }
}

TEST(DeclarationSizes, FailedDeclarationLeavesNoName) {
  // The name whose storage could not be made is not left behind half made:
  // the same name can be declared again at a size that fits.
  testing::ProgramRun run(tool::Tokenize("DIM a: INT\n"));
  ASSERT_TRUE(run.initialised);
  std::string keep;
  EXPECT_EQ(testing::ExecSource(run.interpreter, "DIM big[65536, 65536]: INT", keep), kErrNoMemory);
  EXPECT_EQ(testing::LookUp(run.interpreter, "big"), nullptr);
  EXPECT_EQ(testing::ExecSource(run.interpreter, "DIM big[4]: INT", keep), 0);
  EXPECT_NE(testing::LookUp(run.interpreter, "big"), nullptr);
}

}  // namespace
}  // namespace linerun
