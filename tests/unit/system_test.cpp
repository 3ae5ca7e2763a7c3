// System services: resources, variable questions, clocks and word splitting,
// run on a live interpreter.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <cstring>
#include <ctime>
#include <regex>
#include <string>

#include "commands/system/shell_words.h"
#include "commands/system/wav_image.h"
#include "platform/sound.h"
#include "core/error_codes.h"
#include "core/handle_table.h"
#include "linerun/tokenizer.h"
#include "startup/bundle.h"
#include "symbols/memory_block.h"
#include "test_support.h"

namespace linerun {
namespace {

// 1000 bytes that are not all alike, so a wrong offset shows.
std::vector<uint8_t> Pattern(size_t size) {
  std::vector<uint8_t> bytes(size);
  // Values run from 1 to 251 and then start over, so byte 250 is 251 and byte 251 is 1 again. No
  // byte is 0, which lets a test tell a terminator from copied data.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i % 251 + 1);
  return bytes;
}

// Runs a program of declarations only, then feeds single source lines to the same interpreter, so
// variables keep their values from one Exec to the next within a test.
class SystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An entry is added with the two identifiers in the opposite order to GETRESOURCE: 10 then
    // "data" here is asked for as ("data", 10). The tests also ask for "DATA" and "text", so names
    // must match whatever their case.
    resources_.Add({ResourceId::Number(10), ResourceId::Text("data"), Pattern(1000)});
    resources_.Add({ResourceId::Text("TEXT"), ResourceId::Number(7), {'h', 'i', 0, 'x'}});
    // Construction already runs the declarations to their end; the resources are attached
    // afterwards, since no declaration needs them.
    run_ = std::make_unique<testing::ProgramRun>(tool::Tokenize(
        "DIM s: STRING\nDIM m: MEMORY\nDIM i: INT\nDIM p: POINTER\nDIM f: FLOAT\nDIM a[10]: INT\n"
        "DIM short[4]: STRING\n"));
    ASSERT_TRUE(run_->initialised);
    run_->interpreter.SetResources(&resources_);
  }

  // Gives the error code the line left, 0 for success. The tokenised line lives in text_ until the
  // next call replaces it.
  uint8_t Exec(const std::string& line) { return testing::ExecSource(run_->interpreter, line, text_); }
  Symbol* Variable(const char* name) { return testing::LookUp(run_->interpreter, name); }
  int32_t IntOf(const char* name) { return testing::ValueOf<int32_t>(run_->interpreter, name); }
  // A MEMORY variable, or an INT given an address, holds a handle number, read here as unsigned
  // for the handle table.
  uint32_t CellOf(const char* name) { return static_cast<uint32_t>(IntOf(name)); }

  // The interpreter is given a pointer to this directory. Declared before run_, it is destroyed
  // after it, so the pointer stays good for the interpreter's whole life.
  ResourceDirectory resources_;
  std::unique_ptr<testing::ProgramRun> run_;
  std::string text_;
};

TEST_F(SystemTest, ResourceIntoStringCopiesWhatFitsWithTerminator) {
  ASSERT_EQ(Exec("i = GETRESOURCE(\"DATA\", 10, s)"), 0);
  EXPECT_EQ(IntOf("i"), 1);
  const Symbol* s = Variable("s");
  // The string takes 253 of the 1000 bytes, and the next must be the terminator. The pattern has
  // 253 % 251 + 1 = 3 at that place, so a copy that ran on would show.
  const std::vector<uint8_t> expected = Pattern(253);
  EXPECT_EQ(std::memcmp(s->data, expected.data(), 253), 0);
  EXPECT_EQ(s->data[253], 0);
  // A short string takes capacity - 2 bytes; zero bytes are copied as they are.
  ASSERT_EQ(Exec("i = GETRESOURCE(7, \"text\", short)"), 0);
  // Capacity 4 leaves room for 2 bytes, "hi", and a zero. The explicit length of 3 brings that
  // zero into the comparison, where a plain C string would end before it.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(Variable("short")->data), 3), std::string("hi\0", 3));
}

TEST_F(SystemTest, ResourceIntoMemoryReplacesTheBlock) {
  ASSERT_EQ(Exec("i = MEMALLOC(m, 1, 16)"), 0);
  // Read before the next command overwrites the cell; without the old number the release of the
  // first block could not be checked.
  const uint32_t old = CellOf("m");
  ASSERT_EQ(Exec("i = GETRESOURCE(\"data\", 10, m)"), 0);
  EXPECT_EQ(IntOf("i"), 1);
  EXPECT_EQ(Variable("m")->blockSize, 1000);
  HandleTable& handles = run_->interpreter.handles();
  EXPECT_EQ(handles.Resolve(old, HandleKind::MemoryBlock), nullptr) << "the old block must be released";
  // The variable holds a number, not a pointer, so the block is reached through the table. Its own
  // recorded size and the symbol's blockSize must both say 1000.
  auto* block = static_cast<unsigned char*>(handles.Resolve(CellOf("m"), HandleKind::MemoryBlock));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(BlockSize(block), 1000u);
  EXPECT_EQ(std::memcmp(block, Pattern(1000).data(), 1000), 0);
}

TEST_F(SystemTest, ResourceIntoIntGivesTheBytesAddress) {
  // The result goes to f because i is the destination. The handle in i leads to the directory's
  // own bytes, not to a copy, so it is of use only while the directory lives.
  ASSERT_EQ(Exec("f = GETRESOURCE(\"data\", 10, i)"), 0);
  void* address = run_->interpreter.handles().Resolve(CellOf("i"), HandleKind::Address);
  EXPECT_EQ(address, resources_.resources()[0].bytes.data());
}

TEST_F(SystemTest, MissingResourceOrOtherDestinationLeavesEverythingAlone) {
  ASSERT_EQ(Exec("s = \"keep\""), 0);
  // A value other than 0, so that the 0 found after the first case must have been written by the
  // command.
  ASSERT_EQ(Exec("i = 5"), 0);
  struct Case {
    const char* line;
    const char* result;  // variable holding the result
  };
  const Case cases[] = {
      {"i = GETRESOURCE(\"nothere\", 10, s)", "i"},
      {"i = GETRESOURCE(\"data\", 11, s)", "i"},
      {"a[2] = GETRESOURCE(\"data\", 10, p)", "a"},  // a POINTER takes nothing
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Exec(c.line), 0) << c.line;
    EXPECT_EQ(IntOf(c.result), 0) << c.line;
    EXPECT_STREQ(reinterpret_cast<char*>(Variable("s")->data), "keep") << c.line;
  }
}

// Exec clears the error code before each line, so one failing case does not colour the next. The
// MSGBOX and SHELLOPEN lines must fail on their arguments, before a window or another program is
// opened.
TEST_F(SystemTest, ErrorsOfTheCommands) {
  struct Case {
    const char* line;
    int code;
  };
  const Case cases[] = {
      {"GETRESOURCE \"data\", 10, \"literal\"", kErrGeneral},
      {"GETRESOURCE \"data\", 10, 5", kErrGeneral},
      {"GETRESOURCE \"data\", p, s", kErrWrongType},
      {"GETRESOURCE \"data\", 10", kErrArgumentCount},
      {"i = TARGETTYPE(5)", kErrWrongType},
      {"i = TARGETTYPE(s)", kErrWrongType},
      {"i = HASBLOCK()", kErrArgumentCount},
      {"i = MSGBOX(0, 5, \"c\")", kErrWrongType},
      {"i = MSGBOX(0, \"t\")", kErrArgumentCount},
      {"i = MSGBOX(0, \"t\", \"c\", s)", kErrNumberRequired},
      {"i = SHELLOPEN(5)", kErrWrongType},
      {"i = SHELLOPEN(\"a\", \"b\", \"c\")", kErrArgumentCount},
      {"s = DATE$(1)", kErrArgumentCount},
  };
  for (const Case& c : cases) EXPECT_EQ(Exec(c.line), c.code) << c.line;
}

TEST_F(SystemTest, TargetTypeAndHasBlock) {
  struct Case {
    const char* line;
    int32_t expected;
  };
  // The order matters: p points nowhere at first and gives -1, then the assignments aim it at s
  // and later at f. HASBLOCK follows the pointer to its target, giving 1 for the string and 0 for
  // the float.
  const Case cases[] = {
      {"i = TARGETTYPE(p)", -1},
      {"i = HASBLOCK(p)", 0},
      {"i = HASBLOCK(s)", 1},
      {"i = HASBLOCK(f)", 0},
      {"i = HASBLOCK(a)", 1},
      {"i = HASBLOCK(5)", 0},
      {"p = s", 0},
      {"i = TARGETTYPE(p)", STRING},
      {"i = HASBLOCK(p)", 1},
      {"p = f", 0},
      {"i = TARGETTYPE(p)", FLOAT},
      {"i = HASBLOCK(p)", 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Exec(c.line), 0) << c.line;
    // Lines that start with p only move the pointer and have no result to compare; their expected
    // value is a filler.
    if (c.line[0] == 'i') {
      EXPECT_EQ(IntOf("i"), c.expected) << c.line;
    }
  }
}

TEST_F(SystemTest, ClockShapesAndDaySeconds) {
  ASSERT_EQ(Exec("s = DATE$"), 0);
  // regex_match must cover the whole text, so stray characters after the year fail too. The month
  // comes first, as in 12-31-1999.
  EXPECT_TRUE(std::regex_match(reinterpret_cast<char*>(Variable("s")->data),
                               std::regex("(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])-[0-9]{4}")));
  ASSERT_EQ(Exec("s = TIME$"), 0);
  EXPECT_TRUE(std::regex_match(reinterpret_cast<char*>(Variable("s")->data),
                               std::regex("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]")));
  // The remainder is the seconds since midnight UTC, for example 90000 % 86400 = 3600, so TIMER is
  // held to UTC and not to local time. It is read before TIMER runs, which makes it the lower
  // bound.
  const double before = static_cast<double>(std::time(nullptr) % 86400);
  ASSERT_EQ(Exec("f = TIMER"), 0);
  float seconds = 0;
  std::memcpy(&seconds, Variable("f")->data, sizeof seconds);
  EXPECT_EQ(run_->interpreter.sysFloat->type, FLOAT);
  // Around midnight the counter wraps to 0.
  EXPECT_TRUE((seconds >= before && seconds <= before + 3) || seconds < 3) << seconds << " vs " << before;
}

TEST(ShellWordsTest, SplitsLikeAShellWithoutExpanding) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  // Outside quotes a backslash makes the next character plain; inside double quotes \" becomes a
  // quote while \n keeps both characters; inside single quotes a backslash is ordinary. Pieces
  // that touch form one word, '' is an empty word, an unclosed quote runs to the end, and a lone
  // final backslash vanishes.
  const Case cases[] = {
      {"", {}},
      {"  a   b\tc ", {"a", "b", "c"}},
      {"'two words' \"x;y\" a|b", {"two words", "x;y", "a|b"}},
      {"$HOME * `id` ;rm", {"$HOME", "*", "`id`", ";rm"}},
      {R"(a\ b c\"d "e\"f\n" 'g\h')", {"a b", "c\"d", "e\"f\\n", "g\\h"}},
      {"pre'mid'\"post\" ''", {"premidpost", ""}},
      {"'unclosed rest", {"unclosed rest"}},
      {"end\\", {"end"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitShellWords(c.text), c.words) << c.text;
}

// A RIFF WAVE image from its chunks.
std::string Riff(const std::string& chunks) {
  // Lowest byte first, as RIFF wants: 4000 is 0x0FA0 and becomes A0 0F 00 00.
  auto le32 = [](size_t n) {
    return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                       static_cast<char>(n >> 24)};
  };
  // The size counts the four letters of WAVE and the chunks, but not the eight bytes before them.
  // A 24-byte format chunk and a 16-byte data chunk give 44.
  return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}
// Leaving out `claimed` writes the true size; any other value lets the header promise more or less
// than the body holds.
std::string Chunk(const std::string& id, const std::string& body, size_t claimed = SIZE_MAX) {
  const size_t n = claimed == SIZE_MAX ? body.size() : claimed;
  std::string size{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                   static_cast<char>(n >> 24)};
  // RIFF chunks start at even offsets, so a body of 3 bytes gets a zero after it that the size
  // does not count. With a claimed size no pad is added.
  return id + size + body + (body.size() % 2 == 1 && claimed == SIZE_MAX ? std::string(1, '\0') : "");
}
// fmt body: format, channels, rate, byte rate, block align, bits.
std::string Format(int format, int channels, int bits) {
  // Only low bytes are set, so arguments must stay below 256. Byte rate and block align remain 0,
  // which means the parser has to work out the frame size from channels and bits.
  std::string body(16, '\0');
  body[0] = static_cast<char>(format);
  body[2] = static_cast<char>(channels);
  body[4] = static_cast<char>(0x40);  // 8000
  body[5] = static_cast<char>(0x1F);
  body[14] = static_cast<char>(bits);
  return body;
}

TEST(WavImageTest, AcceptsPcmOnly) {
  const std::string pcm16 = Chunk("fmt ", Format(1, 2, 16));
  struct Case {
    const char* what;
    std::string image;
    bool accepted;
    std::string samples;
  };
  // Two channels of 16 bits make a 4-byte frame. The chunk that claims 4000 bytes has only the 6
  // of "abcdef", and these are cut to one whole frame, "abcd".
  const Case cases[] = {
      {"plain", Riff(pcm16 + Chunk("data", "abcdefgh")), true, "abcdefgh"},
      {"odd chunk skipped with its pad", Riff(pcm16 + Chunk("LIST", "xyz") + Chunk("data", "abcd")), true, "abcd"},
      {"data claiming more is cut to whole frames", Riff(pcm16 + Chunk("data", "abcdef", 4000)), true, "abcd"},
      {"8-bit mono", Riff(Chunk("fmt ", Format(1, 1, 8)) + Chunk("data", "xyz")), true, "xyz"},
      {"floating point", Riff(Chunk("fmt ", Format(3, 2, 32)) + Chunk("data", "abcdefgh")), false, ""},
      {"12 bits", Riff(Chunk("fmt ", Format(1, 1, 12)) + Chunk("data", "ab")), false, ""},
      {"no channels", Riff(Chunk("fmt ", Format(1, 0, 16)) + Chunk("data", "ab")), false, ""},
      {"data before format", Riff(Chunk("data", "abcd") + pcm16), false, ""},
      {"no data", Riff(pcm16), false, ""},
      {"short format", Riff(Chunk("fmt ", "\x01\x00") + Chunk("data", "ab")), false, ""},
      {"not RIFF", "RIFX" + Riff(pcm16 + Chunk("data", "abcd")).substr(4), false, ""},
      {"truncated header", "RIFF\x04", false, ""},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so a refused image has to show empty samples and cannot show those
    // of the case before.
    platform::PcmSound sound;
    const auto* bytes = reinterpret_cast<const uint8_t*>(c.image.data());
    ASSERT_EQ(ParseWavImage(bytes, c.image.size(), sound), c.accepted) << c.what;
    EXPECT_EQ(std::string(sound.samples.begin(), sound.samples.end()), c.samples) << c.what;
  }
}

// Sounds go to ALSA's file plugin configured here, so nothing is heard and
// what was played can be read back.
class SoundTest : public SystemTest {
 protected:
  void SetUp() override {
    const std::string dir = scratch_.path();
    // The file plugin writes what it is given to out.raw and passes it to a null device. The
    // stream is a temporary, closed at the end of the statement, so the file is complete before
    // ALSA reads it.
    std::ofstream(dir + "/asound.conf") << "pcm.!default { type file slave.pcm { type null } file \"" << dir
                                        << "/out.raw\" format \"raw\" }\n";
    // Must be set before the first sound is opened, because ALSA finds its configuration through
    // this variable.
    setenv("ALSA_CONFIG_PATH", (dir + "/asound.conf").c_str(), 1);
    // 4000 bytes are 2000 frames of 16-bit mono, a quarter of a second at 8000 frames a second.
    std::ofstream(dir + "/tone.wav", std::ios::binary)
        << Riff(Chunk("fmt ", Format(1, 1, 16)) + Chunk("data", std::string(4000, 'a')));
    SystemTest::SetUp();
  }
  // Later tests in the same process must not be sent to a configuration in a directory that is
  // about to be removed.
  void TearDown() override { unsetenv("ALSA_CONFIG_PATH"); }
  testing::ScratchDirectory scratch_{"sound"};
};

TEST_F(SoundTest, AsyncLoopStopsOnEmptyTextAndWithTheRun) {
  const std::string play = "PLAYSOUND \"" + scratch_.path() + "/tone.wav\", 9";  // async and loop
  ASSERT_EQ(Exec(play), 0);
  EXPECT_TRUE(platform::SoundPlaying());
  // In real time 50 ms is only 800 bytes at 16000 bytes a second. The null device takes data
  // without waiting, so the loop gets through the 4000-byte tone more than once.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(platform::SoundPlaying()) << "a looping sound keeps playing";
  ASSERT_EQ(Exec("PLAYSOUND \"\", 0"), 0);
  EXPECT_FALSE(platform::SoundPlaying());
  // Measured after the stop, when the player no longer adds to the file.
  const auto played = std::filesystem::file_size(scratch_.path() + "/out.raw");
  EXPECT_GT(played, 4000u) << "the loop played more than once";
  // An odd size would mean that a 16-bit sample was cut in half.
  EXPECT_EQ(played % 2, 0u);

  ASSERT_EQ(Exec(play), 0);
  EXPECT_TRUE(platform::SoundPlaying());
  // Destroys the interpreter while the loop is still playing. SoundPlaying belongs to the platform
  // layer and can still be asked afterwards.
  run_.reset();
  EXPECT_FALSE(platform::SoundPlaying()) << "the player thread must end with the interpreter";
}

TEST_F(SoundTest, WrongSoundArguments) {
  struct Case {
    const char* line;
    int code;
  };
  // An INT variable is refused as a sound name just like a number; the flags may not be left out
  // and must be numeric.
  const Case cases[] = {
      {"PLAYSOUND 5, 0", kErrWrongType},
      {"PLAYSOUND i, 0", kErrWrongType},
      {"PLAYSOUND \"x.wav\"", kErrArgumentCount},
      {"PLAYSOUND \"x.wav\", s", kErrNumberRequired},
  };
  for (const Case& c : cases) EXPECT_EQ(Exec(c.line), c.code) << c.line;
}

}  // namespace
}  // namespace linerun
