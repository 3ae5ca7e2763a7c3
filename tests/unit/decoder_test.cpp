/*
 * Feeds single program lines to the interpreter's line decoder and checks how each is split into
 * an opcode, argument texts and argument kinds, or that it is refused. The fixture starts an
 * interpreter and declares two labels before each test; its Decode helper then runs one line
 * through DecodeLine and copies the outcome out of the interpreter's argument block. A line that
 * begins with a command token takes its opcode from it, while plain text ends as an assignment
 * (opcode 20), a call to a declared label (opcode 44) or a refusal. The last test calls
 * FindTopLevel directly and needs no interpreter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_handlers.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::Op;

// A copy of one decode's outcome, held by value because the next decode reuses the same argument
// block. Entry i of kinds belongs to entry i of args.
struct Decoded {
  int32_t result;
  uint8_t errorCode;
  uint16_t opcode;
  std::vector<std::string> args;
  std::vector<ArgKind> kinds;
  std::string lineAfter;
};

// Decodes one line with an initialised interpreter whose program declares
// the labels given (so implicit calls can be recognised).
class DecoderTest : public ::testing::Test {
 protected:
  // A fatal failure in here makes gtest skip the test body, so no test runs with a label
  // undeclared.
  void SetUp() override {
    ASSERT_TRUE(interpreter_.Initialise());
    // A SUB named calc and a label named here, as the pre-pass would declare them.
    for (const char* name : {"calc", "here"}) {
      std::string text = name;
      ArgBlock block{};
      block.argCount = 1;
      block.argText = text.data();
      ASSERT_NE(commands::Label(interpreter_, &block), nullptr);
    }
  }

  Decoded Decode(const std::string& line) {
    // DecodeLine takes a writable, NUL-terminated buffer, so the line is copied first.
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    // Cleared so that an error left by the previous case can't be taken for this one's.
    interpreter_.errorCode = 0;
    Decoded decoded;
    decoded.result = interpreter_.DecodeLine(interpreter_.mainArgs, text.data());
    decoded.errorCode = interpreter_.errorCode;
    decoded.opcode = interpreter_.mainArgs->opcode;
    for (int i = 0; i < interpreter_.mainArgs->argCount; ++i) {
      decoded.args.push_back(interpreter_.mainArgs->args[i]);
      decoded.kinds.push_back(interpreter_.mainArgs->kinds[i]);
    }
    // Reads up to the first NUL, so a terminator left inside the line would show up as a shorter
    // text.
    decoded.lineAfter = std::string(text.data());
    return decoded;
  }

  testing::RecordingInterpreter interpreter_;
};

struct CommandCase {
  std::string argText;
  std::vector<std::string> args;
  std::vector<ArgKind> kinds;
};

// Commas split only outside quotes, brackets and parentheses, and blanks after a comma stay in the
// argument. Parentheses around the whole list go, the closing one leaving a space: "(a, b)" gives
// "a" and " b ". In "(a), (b)" the first one closes early, so both pairs stay. An unclosed
// bracket, as in "x = [1", is accepted.
TEST_F(DecoderTest, CommandArgumentsSplitAndKinds) {
  const CommandCase cases[] = {
      {"abc", {"abc"}, {ARG_NAME}},
      {"a[i+1]", {"a[i+1]"}, {ARG_NAME}},
      {"a.b", {"a.b"}, {ARG_NAME}},
      {"#p", {"#p"}, {ARG_NAME}},
      {"a(1)", {"a(1)"}, {ARG_EXPRESSION}},
      {"a + 1", {"a + 1"}, {ARG_EXPRESSION}},
      {"-5", {"-5"}, {ARG_EXPRESSION}},
      {"12", {"12"}, {ARG_NUMBER}},
      {".5", {".5"}, {ARG_NUMBER}},
      {"\"x, y\"", {"\"x, y\""}, {ARG_STRING}},
      {"\"a\" b", {"\"a\" b"}, {ARG_STRING}},
      {"\"a\" + b", {"\"a\" + b"}, {ARG_EXPRESSION}},
      {"\"a+b\"", {"\"a+b\""}, {ARG_STRING}},
      {"\xFE\xE0\xEC", {"\xFE\xE0\xEC"}, {ARG_EXPRESSION}},
      {"\xFF\xE2\xE7", {"\xFF\xE2\xE7"}, {ARG_NAME}},
      {"\xFF\xE3\xE5(x)", {"\xFF\xE3\xE5(x)"}, {ARG_EXPRESSION}},
      {"$name", {"$name"}, {ARG_NAME}},
      {"a, , b", {"a", " ", " b"}, {ARG_NAME, ARG_OTHER, ARG_NAME}},
      {"f(1, 2), g[3, 4], \"5, 6\"",
       {"f(1, 2)", " g[3, 4]", " \"5, 6\""},
       {ARG_EXPRESSION, ARG_NAME, ARG_STRING}},
      {"x = (1 + 2)", {"x = (1 + 2)"}, {ARG_EXPRESSION}},
      {"(a, b)", {"a", " b "}, {ARG_NAME, ARG_NAME}},
      {"(a), (b)", {"(a)", " (b)"}, {ARG_EXPRESSION, ARG_EXPRESSION}},
      {"(a + 1) * 2, b", {"(a + 1) * 2", " b"}, {ARG_EXPRESSION, ARG_NAME}},
      {"x = [1", {"x = [1"}, {ARG_EXPRESSION}},
  };
  for (const CommandCase& c : cases) {
    const Decoded decoded = Decode(Op(0) + " " + c.argText);
    EXPECT_EQ(decoded.result, 0) << c.argText;
    EXPECT_EQ(decoded.opcode, 0) << c.argText;
    EXPECT_EQ(decoded.args, c.args) << c.argText;
    EXPECT_EQ(decoded.kinds, c.kinds) << c.argText;
  }
}

// For these two opcodes the whole text is one argument, comma included; opcode 0 splits the same
// "(a, b)" in two.
TEST_F(DecoderTest, ConditionAndCaseKeepTheirParentheses) {
  for (int opcode : {6, 42}) {
    const Decoded decoded = Decode(Op(opcode) + " (a, b)");
    EXPECT_EQ(decoded.args, (std::vector<std::string>{"(a, b)"})) << opcode;
  }
}

TEST_F(DecoderTest, CommandWithoutArgumentsHasNone) {
  for (const std::string& line : {Op(22), Op(22) + "   \t"}) {
    const Decoded decoded = Decode(line);
    EXPECT_EQ(decoded.result, 0);
    EXPECT_EQ(decoded.opcode, 22);
    EXPECT_TRUE(decoded.args.empty());
  }
}

// The arguments are the numbers 0 to 25, so the last one kept is "24" and "25" is dropped.
TEST_F(DecoderTest, TwentySixArgumentsAreCutToTwentyFive) {
  std::string line = Op(0) + " ";
  for (int i = 0; i < 26; ++i) line.append(i ? "," : "").append(std::to_string(i));
  const Decoded decoded = Decode(line);
  ASSERT_EQ(decoded.args.size(), 25u);
  EXPECT_EQ(decoded.args[24], "24");
}

// Covers a parenthesis never closed, one closed too often, and one left open in a later argument.
TEST_F(DecoderTest, UnbalancedParenthesesAreRefused) {
  for (const char* argText : {"x = (1", "(1))", "a, f(b"}) {
    const Decoded decoded = Decode(Op(0) + " " + argText);
    EXPECT_EQ(decoded.result, 1) << argText;
    EXPECT_EQ(decoded.errorCode, kErrUnbalancedParens) << argText;
  }
}

// Slots hold 255 characters: a longer argument is refused, never cut or overrun.
TEST_F(DecoderTest, ArgumentLongerThanItsSlotIsRefused) {
  const Decoded fits = Decode(Op(0) + " " + std::string(255, 'a') + ", b");
  EXPECT_EQ(fits.result, 0);
  ASSERT_EQ(fits.args.size(), 2u);
  EXPECT_EQ(fits.args[0].size(), 255u);
  const Decoded tooLong = Decode(Op(0) + " " + std::string(256, 'a'));
  EXPECT_EQ(tooLong.result, 1);
  EXPECT_EQ(tooLong.errorCode, kErrGeneral);
  // An assignment's value is held to a limit too: with its quotes this one has 302 characters.
  const Decoded longValue = Decode("x = \"" + std::string(300, 'v') + "\"");
  EXPECT_EQ(longValue.result, 1);
}

// The first "=" splits the line, so "a = b = c" assigns "b = c" to a. Blanks around target and
// value are dropped, and an empty value still counts as a second argument. After a string only "+"
// makes an expression: "x" - t stays ARG_STRING.
TEST_F(DecoderTest, AssignmentsSplitTargetAndClassifyValue) {
  struct Case {
    std::string line;
    std::string target;
    std::string value;
    ArgKind kind;
  };
  const Case cases[] = {
      {"a = b", "a", "b", ARG_NAME},
      {"  total\t= total + i * i  ", "total", "total + i * i", ARG_EXPRESSION},
      {"s = \"x\" + t", "s", "\"x\" + t", ARG_EXPRESSION},
      {"s = \"x\" - t", "s", "\"x\" - t", ARG_STRING},
      {"s = \"x+y\"", "s", "\"x+y\"", ARG_STRING},
      {"a = b[i+1]", "a", "b[i+1]", ARG_NAME},
      {"a = b[i+1] * 2", "a", "b[i+1] * 2", ARG_EXPRESSION},
      {"a = f(\"a+b\")", "a", "f(\"a+b\")", ARG_EXPRESSION},
      {"a = x", "a", "x", ARG_NAME},
      {"a = 12", "a", "12", ARG_NUMBER},
      {"a = -1", "a", "-1", ARG_EXPRESSION},
      {"a = (b)", "a", "(b)", ARG_EXPRESSION},
      {"a = \xFE\xE0\xE5", "a", "\xFE\xE0\xE5", ARG_EXPRESSION},
      {"a = ", "a", "", ARG_OTHER},
      {"a = $b", "a", "$b", ARG_OTHER},
      {"a = b = c", "a", "b = c", ARG_EXPRESSION},
  };
  for (const Case& c : cases) {
    const Decoded decoded = Decode(c.line);
    EXPECT_EQ(decoded.result, 0) << c.line;
    EXPECT_EQ(decoded.opcode, 20) << c.line;
    // Stops the test here, since the checks below index both arguments.
    ASSERT_EQ(decoded.args.size(), 2u) << c.line;
    EXPECT_EQ(decoded.args[0], c.target) << c.line;
    EXPECT_EQ(decoded.args[1], c.value) << c.line;
    EXPECT_EQ(decoded.kinds[1], c.kind) << c.line;
  }
}

// The label becomes the first argument, spelled as in the line though matched without regard to
// case. Parentheses right after the name are removed, but after a space they belong to the
// argument: "calc(a, b)" passes a and b, "calc (a)" passes "(a)".
TEST_F(DecoderTest, ImplicitCallsBecomeCallCommands) {
  struct Case {
    std::string line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"calc a, b", {"calc", "a", " b"}},
      {"calc(a, b)", {"calc", "a", " b "}},
      {"calc()", {"calc"}},
      {"calc", {"calc"}},
      {"calc (a)", {"calc", "(a)"}},
      {"CALC 1", {"CALC", "1"}},
      {"here", {"here"}},
  };
  for (const Case& c : cases) {
    const Decoded decoded = Decode(c.line);
    EXPECT_EQ(decoded.result, 0) << c.line;
    EXPECT_EQ(decoded.opcode, 44) << c.line;
    EXPECT_EQ(decoded.args, c.args) << c.line;
    EXPECT_EQ(decoded.lineAfter, c.line) << "the line is restored";
  }
}

// The whole word must match a label: "calcx 1" does not call calc.
TEST_F(DecoderTest, PlainLineThatNamesNoRoutineIsRefused) {
  for (const char* line : {"foo", "SYSTEM_INT0", "nothing here", "calcx 1"}) {
    const Decoded decoded = Decode(line);
    EXPECT_EQ(decoded.result, 1) << line;
    EXPECT_EQ(decoded.errorCode, kErrGeneral) << line;
  }
  // The argument alone would fit a slot of 255 characters, so it is the length of the whole call
  // that gets it refused.
  const std::string longCall = "calc " + std::string(250, 'a');
  EXPECT_EQ(Decode(longCall).result, 1) << "a rewritten call that does not fit is refused";
}

TEST_F(DecoderTest, ImplicitCallsNeedAnInitialisedInterpreter) {
  // SetUp has already declared calc, so this flag alone causes the refusal.
  interpreter_.initialised = 0;
  const Decoded decoded = Decode("calc 1");
  EXPECT_EQ(decoded.result, 1);
  EXPECT_EQ(decoded.errorCode, kErrGeneral);
}

TEST_F(DecoderTest, TruncatedTokenIsRefused) {
  for (const std::string& line : {std::string("\xFF"), std::string("\xFF\xE1")}) {
    const Decoded decoded = Decode(line);
    EXPECT_EQ(decoded.result, 1);
    EXPECT_EQ(decoded.errorCode, kErrGeneral);
  }
}

// Quotes are skipped whatever the flags say; the first flag skips brackets and the second
// parentheses. The commas outside the quotes are at 7 in the brackets, 12 in the parentheses and
// 15 at top level, so each result shows which flag took effect.
TEST(FindTopLevel, SkipsQuotesBracketsAndParenthesesOnRequest) {
  char text[] = "\"a,b\"[c,d](e,f),g";
  EXPECT_EQ(FindTopLevel(text, ',', true, true), text + 15);
  EXPECT_EQ(FindTopLevel(text, ',', false, false), text + 7);
  EXPECT_EQ(FindTopLevel(text, ',', true, false), text + 12);
  EXPECT_EQ(FindTopLevel(text, ';', true, true), nullptr);
  char quote[] = "a\"b";
  // A quote can itself be searched for: it is matched before it would open a quoted part.
  EXPECT_EQ(FindTopLevel(quote, '"', false, false), quote + 1);
}

}  // namespace
}  // namespace linerun
