/*
 * Runs whole assignment lines through DecodeLine and Dispatch. Each test has one interpreter, so a
 * variable made by one line is there for the next. Assign returns the error code, 0 meaning
 * success, and FindSymbol then shows what type or value the line left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/error_codes.h"
#include "test_support.h"

namespace linerun {
namespace {

class AssignmentTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(in_.Initialise()); }

  uint8_t Assign(const std::string& line) {
    text_ = line;
    text_.push_back('\0');
    in_.errorCode = 0;
    if (in_.DecodeLine(in_.mainArgs, text_.data()) == 0) in_.Dispatch(in_.mainArgs);
    return in_.errorCode;
  }

  testing::RecordingInterpreter in_;
  std::string text_;
};

TEST_F(AssignmentTest, ConstantsRefuseAssignment) {
  ASSERT_EQ(Assign("limit = 10"), 0);
  std::string name = "limit";
  Symbol* limit = in_.FindSymbol(name.data(), nullptr, false);
  ASSERT_NE(limit, nullptr);
  // Set by hand after the first assignment, because that one still has to succeed and give the
  // value 10.
  limit->isConst = 1;
  EXPECT_EQ(Assign("limit = 11"), kErrAssignToConstant);
  int32_t value = 0;
  std::memcpy(&value, limit->data, 4);
  EXPECT_EQ(value, 10);
}

TEST_F(AssignmentTest, WithoutAutoDeclareUnknownTargetsFail) {
  in_.autoDeclare = 0;
  EXPECT_EQ(Assign("fresh = 1"), kErrUnknownName);
  in_.autoDeclare = 1;
  EXPECT_EQ(Assign("fresh = 1"), 0);
}

TEST_F(AssignmentTest, NewTargetTypeFollowsFirstValue) {
  struct Case {
    const char* line;
    const char* name;
    TypeCode type;
  };
  // The rows build on each other: t$ must exist before e$ = t$, and the row for a must run before
  // those for d, f and g$.
  ASSERT_EQ(Assign("t$ = \"x\""), 0);
  const Case cases[] = {
      {"a = 5", "a", INT},          {"b = 2.5", "b", FLOAT},   {"c = \"s\"", "c", STRING},
      {"d = a", "d", INT},          {"e$ = t$", "e$", STRING}, {"f = a + 1", "f", FLOAT},
      {"g$ = a + 1", "g$", STRING},
  };
  for (const Case& c : cases) {
    // The result is left unchecked because the last row assigns a number to a text variable; its
    // symbol is expected to exist all the same.
    Assign(c.line);
    std::string name = c.name;
    Symbol* symbol = in_.FindSymbol(name.data(), nullptr, false);
    ASSERT_NE(symbol, nullptr) << c.line;
    EXPECT_EQ(symbol->type, c.type) << c.line;
  }
  EXPECT_EQ(Assign("g$ = a + 1"), kErrCannotStore) << "a number is no text";
}

TEST_F(AssignmentTest, RefusedConversionsByName) {
  ASSERT_EQ(Assign(testing::Op(21) + " w: WORD"), 0);
  ASSERT_EQ(Assign(testing::Op(21) + " u: UINT"), 0);
  EXPECT_EQ(Assign("w = u"), kErrCannotStore) << "WORD takes no UINT by name";
  EXPECT_EQ(Assign("u = w"), 0);
}

}  // namespace
}  // namespace linerun
