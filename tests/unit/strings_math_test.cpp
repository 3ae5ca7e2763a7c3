// Text and numeric commands where a program cannot show the behaviour:
// exact random values, sizes of files with unwritten data, and commands run
// as statements whose expression arguments reuse SYSTEM_STRING0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "commands/math/random.h"
#include "core/error_codes.h"
#include "core/opcodes.h"
#include "platform/files.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::RecordingInterpreter;
using testing::Op;

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(in_.Initialise()); }

  // Decodes and runs one line; false when the command stopped the run.
  bool Run(const std::string& line) {
    line_ = line;
    if (in_.DecodeLine(in_.mainArgs, line_.data()) != 0) return false;
    return in_.Dispatch(in_.mainArgs) != nullptr;
  }
  std::string TextResult() const { return reinterpret_cast<const char*>(in_.sysString->base); }
  double DoubleResult() const {
    double value;
    std::memcpy(&value, in_.sysDouble->data, sizeof value);
    return value;
  }
  int32_t IntResult() const {
    int32_t value;
    std::memcpy(&value, in_.sysInt->data, sizeof value);
    return value;
  }

  RecordingInterpreter in_;
  std::string line_;
};

// A seed whose first value is `wanted`.
uint32_t SeedGiving(int wanted) {
  for (uint32_t seed = 0;; ++seed) {
    RandomGenerator generator;
    generator.Seed(seed);
    if (generator.Next() == wanted) return seed;
  }
}

TEST_F(CommandTest, RandomScalesEachNextValueByItsArgument) {
  const std::string rnd = Op(Opcode::OP_MAKE_RANDOM);
  struct Case {
    int value;
    const char* argument;
    double expected;
  };
  const Case cases[] = {
      {32767, "10", 9.99969482421875}, {32767, "1", 0.999969482421875}, {32767, "-10", -9.99969482421875},
      {0, "10", 0.0},                  {16384, "3", 1.5},                {16384, "0", 0.0},
  };
  for (const Case& c : cases) {
    RandomOf(in_).Seed(SeedGiving(c.value));
    ASSERT_TRUE(Run(rnd + " " + c.argument));
    EXPECT_EQ(in_.mainArgs->resultType, DOUBLE);
    EXPECT_EQ(DoubleResult(), c.expected) << c.value << " " << c.argument;
  }
  // One value per call, in the generator's order.
  RandomGenerator expected;
  expected.Seed(12345);
  RandomOf(in_).Seed(12345);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Run(rnd + " 32768"));
    EXPECT_EQ(DoubleResult(), expected.Next());
  }
}

TEST_F(CommandTest, LengthOfAnOpenFileCountsOnlyWhatReachedTheDisk) {
  ASSERT_TRUE(Run(Op(Opcode::OP_DECLARE_VARIABLES) + " f: FILE"));
  char name[] = "f";
  Symbol* file = in_.FindSymbol(name, nullptr, false);
  ASSERT_NE(file, nullptr);
  testing::ScratchDirectory scratch("length");
  platform::Stream* stream =
      platform::OpenStream((scratch.path() + "/f.bin").c_str(), platform::OpenMode::CreateReadWrite, true);
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(platform::Write(stream, "0123456789", 10));
  ASSERT_TRUE(platform::SetStreamPosition(stream, 10));  // positioning writes the buffer out
  ASSERT_TRUE(platform::Write(stream, "still buffered", 14));
  const uint32_t handle = in_.handles().Issue(HandleKind::Stream, stream);
  std::memcpy(file->data, &handle, sizeof handle);

  EXPECT_TRUE(Run(Op(Opcode::OP_GET_LENGTH) + " f"));
  EXPECT_EQ(in_.mainArgs->resultType, INT);
  EXPECT_EQ(IntResult(), 10);

  // The stream is this test's: it leaves the variable before teardown.
  std::memset(file->data, 0, sizeof handle);
  in_.handles().Release(handle, HandleKind::Stream);
  platform::CloseStream(stream);
}

// Run as statements, the commands read expression arguments one after the
// other; each evaluation writes its text to SYSTEM_STRING0, where the text
// of an earlier argument lives, so that text must be held aside.
TEST_F(CommandTest, TextArgumentsSurviveTheEvaluationOfLaterArguments) {
  const std::string upper = Op(Opcode::OP_TO_UPPER);
  const std::string lower = Op(Opcode::OP_TO_LOWER);
  const std::string length = Op(Opcode::OP_GET_LENGTH);
  struct Case {
    std::string line;
    const char* expected;
  };
  const Case cases[] = {
      {Op(Opcode::OP_TAKE_SUBSTRING) + " " + upper + "(\"abcdef\"), " + length + "(" + lower + "(\"XY\"))",
       "BCDEF"},
      {Op(Opcode::OP_TAKE_LEFT) + " " + upper + "(\"abcdef\"), " + length + "(" + lower + "(\"XYZ\"))", "ABC"},
      {Op(Opcode::OP_JOIN_TEXTS) + " " + upper + "(\"ab\"), " + lower + "(\"CD\"), " + upper + "(\"e\")",
       "ABcdE"},
      {Op(Opcode::OP_FORMAT_TEMPLATE) + " " + upper + "(\"n=## &\"), " + length + "(" + lower + "(\"XYZ\")), " +
           lower + "(\"OK\")",
       "N= 3 ok"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Run(c.line)) << c.expected;
    EXPECT_EQ(TextResult(), c.expected);
  }
  // FIND_TEXT: the text searched stays while the text to find is computed.
  EXPECT_TRUE(Run(Op(Opcode::OP_FIND_TEXT) + " " + upper + "(\"xxab\"), " + upper + "(\"b\")"));
  EXPECT_EQ(IntResult(), 4);
}

}  // namespace
}  // namespace linerun
