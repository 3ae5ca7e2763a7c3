#include <gtest/gtest.h>

#include <string>

#include "core/error_codes.h"
#include "platform/ansi_terminal.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::ProgramRun;
using testing::Op;

TEST(ScreenSequences, AttributesBecomeTheSixteenTerminalColours) {
  struct Case {
    uint16_t attribute;
    const char* sequence;
  };
  const Case cases[] = {
      {0x1E, "\x1b[0;93;44m"},    // yellow on blue
      {0x0E, "\x1b[0;93;40m"},    // yellow on black
      {0x10, "\x1b[0;30;44m"},    // black on blue
      {0x07, "\x1b[0;37;40m"},    // light gray: red, green and blue
      {0x4C, "\x1b[0;91;41m"},    // light red on red
      {0x35, "\x1b[0;35;46m"},    // magenta (red+blue) on cyan (green+blue)
      {0x86, "\x1b[0;33;100m"},   // brown (red+green) on dark gray
      {0xF9, "\x1b[0;94;107m"},   // light blue on white
      {0xFFFF, "\x1b[0;97;107m"},  // bits above the background are ignored
      {0x0102, "\x1b[0;32;40m"},
  };
  for (const Case& c : cases) {
    char out[platform::ansi::kSequenceSize];
    const size_t length = platform::ansi::ColorSequence(c.attribute, out);
    EXPECT_EQ(std::string(out, length), c.sequence) << c.attribute;
  }
}

TEST(ScreenSequences, CursorCellsCountFromOneOnTheTerminal) {
  struct Case {
    int x, y;
    const char* sequence;
  };
  const Case cases[] = {
      {0, 0, "\x1b[1;1H"}, {9, 4, "\x1b[5;10H"}, {32767, 32767, "\x1b[32768;32768H"}};
  for (const Case& c : cases) {
    char out[platform::ansi::kSequenceSize];
    const size_t length = platform::ansi::CursorSequence(c.x, c.y, out);
    EXPECT_EQ(std::string(out, length), c.sequence);
  }
}

// Standard output is not a terminal under the test runner, so these lines
// only check their arguments.
TEST(ScreenCommands, ArgumentCountsAndTypes) {
  const std::string locate = Op(27), cls = Op(86), color = Op(88);
  struct Case {
    std::string line;
    unsigned code;
  };
  const Case cases[] = {
      {locate + " 5, 10", 0},
      {locate + " 0, 0", 0},
      {locate + " 1 + 1, 2.5", 0},
      {locate + " 5", kErrArgumentCount},
      {locate + " 1, 2, 3", kErrArgumentCount},
      {locate, kErrArgumentCount},
      {locate + " \"a\", 2", kErrNumberRequired},
      {cls, 0},
      {cls + " 1", kErrArgumentCount},
      {color + " 14, 1", 0},
      {color + " , 1", 0},
      {color + " 14,", 0},
      {color + " 300", 0},
      {color, kErrArgumentCount},
      {color + " 1, 2, 3", kErrArgumentCount},
      {color + " 14, \"x\"", kErrNumberRequired},
      {color + " \"x\", 1", kErrNumberRequired},
  };
  for (const Case& c : cases) {
    ProgramRun run(c.line + "\n");
    EXPECT_EQ(run.interpreter.errorCode, c.code) << c.line;
  }
}

}  // namespace
}  // namespace linerun
