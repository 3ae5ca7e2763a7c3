/*
 * Each test turns one written argument into an ArgValue. Read puts the argument behind an opcode
 * token, decodes the line into mainArgs and asks GetArgValue for argument 0 under a wanted type.
 * The tests then compare the filled value, or the errorCode left behind when reading fails.
 * Variables are made directly with CreateSymbol, so they exist before a line names them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/error_codes.h"
#include "symbols/arg_value.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::Op;

class ArgValueTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(in_.Initialise()); }

  // Decodes a PRINT line holding `argument` and reads argument 0.
  bool Read(const std::string& argument, int wanted, ArgValue& value) {
    line_ = Op(0) + " " + argument;
    // Makes the terminator part of the string's own contents, so a decoder that writes through the
    // mutable pointer may touch that byte too.
    line_.push_back('\0');
    // One interpreter serves a whole table of cases, so the code left by the previous case must go
    // first.
    in_.errorCode = 0;
    // A line that fails to decode also gives false; only errorCode tells the causes apart.
    if (in_.DecodeLine(in_.mainArgs, line_.data()) != 0) return false;
    return in_.GetArgValue(value, in_.mainArgs, 0, wanted);
  }

  Symbol* Declare(const char* name, TypeCode type) {
    std::string text = name;
    return in_.CreateSymbol(text.data(), type, 1, nullptr);
  }

  testing::RecordingInterpreter in_;
  std::string line_;
};

TEST_F(ArgValueTest, NumberLiteralsByForm) {
  struct Case {
    const char* literal;
    int wanted;
    uint8_t type;
    int32_t intValue;
    double doubleValue;
  };
  // intValue keeps the low 32 bits: 5000000000 - 4294967296 = 705032704, and 0xFFFFFFFF becomes
  // -1. The fraction of 1.5 is cut off, leaving 1.
  const Case cases[] = {
      {"42", INT, INT, 42, 42.0},
      {"5000000000", WANT_NUMBER, INT64, 705032704, 5000000000.0},
      {"0x10", INT, INT, 16, 16.0},
      {"0xFFFFFFFF", WANT_ANY, INT, -1, -1.0},
      {"1.5", FLOAT, FLOAT, 1, 1.5},
      {"7", WANT_HANDLE, WINDOW, 7, 7.0},
      {"7", WINDOW, WINDOW, 7, 7.0},
  };
  for (const Case& c : cases) {
    ArgValue value;
    ASSERT_TRUE(Read(c.literal, c.wanted, value)) << c.literal;
    EXPECT_EQ(value.type, c.type) << c.literal;
    EXPECT_EQ(value.intValue, c.intValue) << c.literal;
    EXPECT_DOUBLE_EQ(value.doubleValue, c.doubleValue) << c.literal;
  }
  ArgValue handle;
  ASSERT_TRUE(Read("7", WANT_HANDLE, handle));
  EXPECT_EQ(handle.raw, 7u);
}

TEST_F(ArgValueTest, WantedTypeMismatchesGiveTheirCodes) {
  struct Case {
    const char* argument;
    int wanted;
    uint8_t code;
  };
  // The same literal 1.5 gives two different codes, depending on the wanted type.
  const Case cases[] = {
      {"1.5", DOUBLE, kErrWrongType},
      {"1.5", INT, kErrIntRequired},
      {"\"text\"", WANT_NUMBER, kErrNumberRequired},
      {"\"open", WANT_ANY, kErrGeneral},
      {"nosuchname", WANT_ANY, kErrUnknownName},
      {"", WANT_ANY, kErrArgumentCount},
      {"?", WANT_ANY, kErrGeneral},
  };
  for (const Case& c : cases) {
    ArgValue value;
    EXPECT_FALSE(Read(c.argument, c.wanted, value)) << c.argument;
    EXPECT_EQ(in_.errorCode, c.code) << c.argument;
  }
}

TEST_F(ArgValueTest, StringLiteralEndsAtItsLastQuote) {
  ArgValue value;
  ASSERT_TRUE(Read("\"say \"hi\" now\"", STRING, value));
  EXPECT_STREQ(value.text, "say \"hi\" now");
}

TEST_F(ArgValueTest, VariablesByType) {
  Symbol* c = Declare("c", CHAR);
  c->data[0] = 200;
  Symbol* u = Declare("u", UINT);
  // Lies above the INT maximum of 2147483647; read as signed it would come out as -294967296.
  const uint32_t big = 4000000000u;
  std::memcpy(u->data, &big, 4);
  Symbol* label = Declare("somewhere", LABEL_0);
  ASSERT_NE(label, nullptr);

  ArgValue value;
  ASSERT_TRUE(Read("c", WANT_NUMBER, value));
  EXPECT_EQ(value.intValue, 200) << "a CHAR argument reads unsigned";
  EXPECT_EQ(value.charValue, 200);
  ASSERT_TRUE(Read("u", INT, value)) << "INT also accepts UINT";
  EXPECT_EQ(value.int64Value, 4000000000);
  EXPECT_DOUBLE_EQ(value.doubleValue, 4000000000.0);
  EXPECT_EQ(value.symbol, u);
  EXPECT_FALSE(Read("somewhere", WANT_ANY, value));
  EXPECT_EQ(in_.errorCode, kErrGeneral) << "a label is no value";
}

TEST_F(ArgValueTest, MissingArgumentIsCode56) {
  ArgValue value;
  ASSERT_TRUE(Read("1, 2", WANT_ANY, value));
  EXPECT_FALSE(in_.GetArgValue(value, in_.mainArgs, 3, WANT_ANY));
  EXPECT_EQ(in_.errorCode, kErrArgumentCount);
}

}  // namespace
}  // namespace linerun
