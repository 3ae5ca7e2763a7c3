/*
 * Checks how the raw bytes of an ANSI terminal become key presses, and how the two key commands
 * refuse wrong arguments. DecodeKey takes the first key from a buffer, fills in its character and
 * virtual key, and returns the number of bytes used, so a caller can go on behind them.
 * EndsInsideSequence looks at the other end of the buffer and tells whether more bytes may still
 * complete a key. The last test leaves decoding aside and runs single program lines on an
 * interpreter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/error_codes.h"
#include "platform/ansi_terminal.h"
#include "test_support.h"

namespace linerun {
namespace {

using platform::ansi::DecodeKey;
using platform::ansi::EndsInsideSequence;
using platform::ansi::Key;
using testing::ProgramRun;
using testing::Op;

// The pointer leads into the string itself, so the string must outlive its use.
const unsigned char* Bytes(const std::string& text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

TEST(KeyDecoding, BytesOfOneKeyGiveItsCharacterAndVirtualKey) {
  struct Case {
    std::string bytes;
    int character, virtualKey;
  };
  // Letters share the virtual key of their capital, and a modifier as in "\x1b[1;5D" does not
  // change the arrow's 37. Unknown sequences give 0 and 0. The UTF-8 pair C3 A9 makes (3 x 64) +
  // 41 = 0xE9, while E2 82 AC is 0x20AC, too large for one byte, and gives character 0.
  const Case cases[] = {
      {"a", 'a', 65},           {"A", 'A', 65},         {"z", 'z', 90},
      {"7", '7', 55},           {" ", ' ', 32},         {"\r", 13, 13},
      {"\n", 13, 13},           {"\t", 9, 9},           {"\x7f", 8, 8},
      {"\b", 8, 8},             {"\x1b", 27, 27},       {"\x01", 1, 'A'},
      {"!", '!', '1'},          {",", ',', 0xBC},       {"?", '?', 0xBF},
      {"\x1b[A", 0, 38},        {"\x1b[B", 0, 40},      {"\x1b[C", 0, 39},
      {"\x1b[D", 0, 37},        {"\x1bOA", 0, 38},      {"\x1b[1;5D", 0, 37},
      {"\x1b[H", 0, 36},        {"\x1b[F", 0, 35},      {"\x1b[1~", 0, 36},
      {"\x1b[4~", 0, 35},       {"\x1bOH", 0, 36},      {"\x1b[2~", 0, 45},
      {"\x1b[3~", 0, 46},       {"\x1b[5~", 0, 33},     {"\x1b[6~", 0, 34},
      {"\x1bOP", 0, 112},       {"\x1bOS", 0, 115},     {"\x1b[1;2Q", 0, 113},
      {"\x1b[11~", 0, 112},     {"\x1b[15~", 0, 116},   {"\x1b[17~", 0, 117},
      {"\x1b[21~", 0, 121},     {"\x1b[23~", 0, 122},   {"\x1b[24~", 0, 123},
      {"\x1b[[A", 0, 112},      {"\x1b[[E", 0, 116},    {"\x1b[Z", 9, 9},
      {"\x1b[99~", 0, 0},       {"\x1b[I", 0, 0},       {"\xc3\xa9", 0xE9, 0},
      {"\xe2\x82\xac", 0, 0},   {"\xff", 0xFF, 0},
  };
  for (const Case& c : cases) {
    // Starts at 1 so that an expected 0 proves DecodeKey wrote the field.
    Key key = {1, 1};
    // Unknown sequences must be used up whole as well; otherwise the rest of "\x1b[99~" would
    // arrive as typed characters.
    EXPECT_EQ(DecodeKey(Bytes(c.bytes), c.bytes.size(), key), c.bytes.size()) << c.bytes;
    EXPECT_EQ(key.character, c.character) << c.bytes;
    EXPECT_EQ(key.virtualKey, c.virtualKey) << c.bytes;
  }
}

TEST(KeyDecoding, TakesOnlyTheFirstKeyOfSeveral) {
  struct Case {
    std::string bytes;
    size_t taken;
    int virtualKey;
  };
  // A broken sequence ends before the byte that broke it: "\x1b[1" takes 3 bytes and leaves the
  // arrow behind it intact, just as the lone lead byte leaves the "a".
  const Case cases[] = {
      {"ab", 1, 65},
      {"\x1b[Ax", 3, 38},
      {"\x1b\x1b[A", 1, 27},  // Escape, then an arrow
      {"\x1bx", 1, 27},
      {"\x1b[3~\x1b[3~", 4, 46},
      {"\x1b[1\x1b[A", 3, 0},  // a sequence broken off by the next one
      {"\xc3" "a", 1, 0},      // a UTF-8 lead byte without its continuation
  };
  for (const Case& c : cases) {
    Key key;
    EXPECT_EQ(DecodeKey(Bytes(c.bytes), c.bytes.size(), key), c.taken) << c.bytes;
    EXPECT_EQ(key.virtualKey, c.virtualKey) << c.bytes;
  }
  Key key = {1, 1};
  EXPECT_EQ(DecodeKey(nullptr, 0, key), 0u);
  EXPECT_EQ(key.virtualKey, 0);
}

TEST(KeyDecoding, SequencesCutShortAskForMoreBytes) {
  for (const std::string bytes : {"\x1b", "a\x1b", "\x1b[", "\x1b[1;5", "\x1bO", "\x1b[["}) {
    EXPECT_TRUE(EndsInsideSequence(Bytes(bytes), bytes.size())) << bytes;
    Key key;
    // Decoding an unfinished sequence anyway uses it up whole, which is how a lone Escape gets
    // through. In "a\x1b" the first key is complete, so only 1 byte is taken although the buffer
    // ends inside a sequence.
    EXPECT_EQ(DecodeKey(Bytes(bytes), bytes.size(), key), bytes[0] == 'a' ? 1u : bytes.size());
  }
  for (const std::string bytes : {"", "a", "\x1b[A", "\x1b\x1b[A", "\x1bOP"}) {
    EXPECT_FALSE(EndsInsideSequence(Bytes(bytes), bytes.size())) << bytes;
  }
}

TEST(KeyCommands, ArgumentCountsAndTypes) {
  // These lines go to ProgramRun without passing the tokenizer, so the commands are written as the
  // codes that Op builds.
  const std::string inkey = Op(39), keystate = Op(178);
  struct Case {
    std::string line;
    unsigned code;
  };
  const Case cases[] = {
      {"k$ = " + inkey + "(1, 2)", kErrGeneral},
      {"k$ = " + inkey + "(\"x\")", kErrNumberRequired},
      {"n = " + keystate + "()", kErrArgumentCount},
      {"n = " + keystate + "(65, 1)", kErrArgumentCount},
      {"n = " + keystate + "(\"A\")", kErrNumberRequired},
  };
  for (const Case& c : cases) {
    ProgramRun run(c.line + "\n");
    EXPECT_EQ(run.interpreter.errorCode, c.code) << c.line;
  }
}

}  // namespace
}  // namespace linerun
