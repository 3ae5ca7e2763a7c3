// Text and binary files through the commands, run on a live interpreter.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/constants.h"
#include "core/error_codes.h"
#include "linerun/tokenizer.h"
#include "platform/files.h"
#include "symbols/memory_block.h"
#include "symbols/records.h"
#include "test_support.h"

namespace linerun {
namespace {

namespace fs = std::filesystem;

// A scratch directory and an interpreter prepared by a program of
// declarations; further source lines run one at a time.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  // Ends the interpreter while text_ still exists. Left to the destructors, text_ would go first,
  // because it is declared after run_.
  void TearDown() override { run_.reset(); }

  // Runs the declarations as a whole program and keeps its interpreter for the later Exec calls; a
  // second call replaces that interpreter and its variables. A failed ASSERT leaves only this
  // function, not the test that called it.
  void Prepare(const std::string& declarations) {
    run_ = std::make_unique<testing::ProgramRun>(tool::Tokenize(declarations));
    ASSERT_TRUE(run_->initialised);
    ASSERT_FALSE(run_->interpreter.reported) << run_->interpreter.reportedCode;
  }

  // Runs one source line; {{dir}} stands for the scratch directory.
  uint8_t Exec(std::string line) {
    // 7 is the length of the marker. The search restarts at the front after each replacement, so a
    // line may hold several markers.
    for (size_t at; (at = line.find("{{dir}}")) != std::string::npos;) line.replace(at, 7, dir_);
    return testing::ExecSource(run_->interpreter, line, text_);
  }

  // A missing name is recorded as a failure without stopping the test, and callers use the result
  // at once, so they pass names that the program has declared.
  Symbol* Variable(const char* name) {
    Symbol* symbol = testing::LookUp(run_->interpreter, name);
    EXPECT_NE(symbol, nullptr) << name;
    return symbol;
  }
  template <typename T>
  T ValueOf(const char* name) {
    return testing::ValueOf<T>(run_->interpreter, name);
  }
  std::string TextOf(const char* name) { return reinterpret_cast<const char*>(Variable(name)->data); }
  int32_t Status() { return static_cast<int32_t>(run_->interpreter.constTable[kFileStatusEntry]); }
  // Reads the integer cell in which commands leave their number: 0 or 999 after READ, 205 after a
  // failed OPEN, the offset after SEEK(b). The next command may overwrite it, so it is read right
  // after the command under test.
  int32_t Result() {
    int32_t value;
    std::memcpy(&value, run_->interpreter.sysInt->data, sizeof value);
    return value;
  }

  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Binary mode keeps "\n" and "\r\n" as given on every platform, which the line-end tests rely
  // on.
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  testing::ScratchDirectory scratch_{"files"};
  const std::string dir_ = scratch_.path();
  std::unique_ptr<testing::ProgramRun> run_;
  std::string text_;
};

// Several expected numbers rest on these sizes: a is 4 x 4 = 16 bytes and so makes 16-byte records
// for GET and PUT, and fixed has room for four characters and the terminator.
const char kDeclarations[] =
    "DIM f: FILE\nDIM b: BFILE\nDIM g: BFILE\nDIM n, m, k: INT\nDIM s: STRING\nDIM a[4]: INT\n"
    "DIM fixed[5]: ISTRING\n";

TEST_F(FilesTest, ErrorsOfTheStreamCommands) {
  Prepare(kDeclarations);
  // Only b is opened, so that its rows get as far as the argument checks. f and g stay closed
  // throughout the table, which the rows expecting kErrFileNotOpen need; the refused OPEN lines
  // must not change that.
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/x.bin\", \"w\""), 0);
  struct Case {
    const char* line;
    uint8_t code;
  };
  const Case cases[] = {
      {"OPEN n, \"{{dir}}/y\", \"w\"", kErrWrongType},
      {"OPEN f, 5, \"w\"", kErrWrongType},
      {"OPEN f, \"{{dir}}/y\"", kErrGeneral},
      {"OPEN f, \"{{dir}}/y\", \"\"", kErrGeneral},
      {"OPEN SYSTEM_STDOUT0, \"{{dir}}/y\", \"w\"", kErrStaticSymbol},
      {"CLOSE f, b", kErrGeneral},
      {"CLOSE n", kErrWrongType},
      {"READ f", kErrGeneral},
      {"READ f, n", kErrFileNotOpen},
      {"READ n, m", kErrFileNotOpen},  // an INT holding 0 counts as no stream
      {"READ f, nothere", kErrUnknownName},
      {"WRITE f, 1", kErrFileNotOpen},
      {"WRITE", kErrGeneral},
      {"x = EOF()", kErrArgumentCount},
      {"x = EOF(n)", kErrWrongType},
      {"x = EOF(f)", kErrFileNotOpen},
      {"SEEK b, 1, 2", kErrGeneral},
      {"SEEK f", kErrWrongType},
      {"SEEK g", kErrFileNotOpen},
      {"GET b, 1", kErrGeneral},
      {"PUT b, 0, n", kErrNegativeValue},
      {"GET g, 1, n", kErrFileNotOpen},
      {"GET f, 1, n", kErrWrongType},
  };
  for (const Case& c : cases) EXPECT_EQ(Exec(c.line), c.code) << c.line;
  // The value decides the error: READ n, m gave kErrFileNotOpen in the table while n was 0, and
  // gives kErrWrongType once n is 3.
  ASSERT_EQ(Exec("n = 3"), 0);
  EXPECT_EQ(Exec("READ n, m"), kErrWrongType) << "an INT holding 3 is no stream";
  EXPECT_EQ(Exec("WRITE n, m"), kErrWrongType);
}

TEST_F(FilesTest, TextValuesByType) {
  Prepare("DIM n: INT\nDIM u: UINT\nDIM w: WORD\nDIM big: INT64\nDIM x: FLOAT\nDIM d: DOUBLE\n"
          "DIM c: CHAR\nDIM p: POINTER\nDIM s: STRING\nDIM f: FILE\nDIM b: BFILE\n");
  struct Case {
    const char* content;
    const char* target;
    int64_t expected;  // the bytes the variable holds afterwards
    int32_t status;
    bool atEnd;
  };
  // Numbers are read up to the first character that does not belong to them, then fitted to the
  // type: 99999999999 stops at INT32_MAX, 70000 in a WORD keeps 70000 - 65536 = 4464, and a
  // POINTER reads hexadecimal, so 1F is 31. Status 999 means nothing was stored, which is not the
  // same as the end of the file: "abc" fails with its text still unread, while "+" is used up and
  // leaves the stream at its end.
  const Case cases[] = {
      {"  -12\n", "n", -12, 0, true},  // the trailing white space is read up to the end
      {"99999999999 ", "n", INT32_MAX, 0, true},
      {"-1", "u", 0xFFFFFFFF, 0, true},
      {"70000\n", "w", 70000 & 0xFFFF, 0, false},
      {"-9000000000", "big", -9000000000LL, 0, true},
      {"1F rest", "p", 0x1F, 0, false},
      {"\tz", "c", '\t', 0, false},
      {"", "c", 0, 999, true},
      {"abc", "n", 0, 999, false},
      {"+", "n", 0, 999, true},
      {"", "b", 0, 0, false},  // a stream cell takes nothing from a text file
  };
  for (const Case& c : cases) {
    WriteBytes("in.txt", c.content);
    Symbol* target = Variable(c.target);
    // Several rows share n, so the old bytes are cleared; otherwise a value left by an earlier row
    // could pass for this one's result.
    std::memset(target->data, 0, static_cast<size_t>(ElementSize(target->type)));
    ASSERT_EQ(Exec("OPEN f, \"{{dir}}/in.txt\", \"r\""), 0);
    EXPECT_EQ(Exec(std::string("READ f, ") + c.target), 0) << c.content;
    // Starts at zero because only the element's own bytes are copied in. On a little-endian
    // machine a 4-byte -12 is therefore held as 0xFFFFFFF4, without sign extension.
    int64_t held = 0;
    std::memcpy(&held, target->data, static_cast<size_t>(ElementSize(target->type)));
    const int64_t mask = ElementSize(target->type) == 8 ? -1 : 0xFFFFFFFF;
    EXPECT_EQ(held & mask, c.expected & mask) << c.content;
    EXPECT_EQ(Status(), c.status) << c.content;
    // Must come before the EOF line, which puts its own answer, 16 at the end and 0 otherwise,
    // into the same cell.
    EXPECT_EQ(Result(), c.status) << c.content;
    ASSERT_EQ(Exec("e = EOF(f)"), 0);
    EXPECT_EQ(Result(), c.atEnd ? 16 : 0) << c.content;
    ASSERT_EQ(Exec("CLOSE f"), 0);
  }
  // Floating point and what a failed number leaves for the next read.
  WriteBytes("in.txt", "1.5e3x 2.25 abc\r\nnext");
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/in.txt\", \"r\""), 0);
  // The number ends at the x: 1.5e3 is stored as 1500 and the x stays in the stream as the first
  // character of the next READ.
  ASSERT_EQ(Exec("READ f, d"), 0);
  EXPECT_EQ(ValueOf<double>("d"), 1500.0);
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), "x 2.25 abc") << "the CR LF line end is dropped whole";
  // The last line has no line end and is still delivered as a full line.
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), "next");
}

// After the 5 only a line end is left, so m gets nothing and k is not tried. READ itself still
// succeeds with code 0, and only the 999 tells that it stopped early. The values 7 and 8 are set
// beforehand to show that both variables were left alone.
TEST_F(FilesTest, ReadingStopsAtTheFirstVariableThatGetsNothing) {
  Prepare(kDeclarations);
  WriteBytes("in.txt", "5\n");
  ASSERT_EQ(Exec("m = 7"), 0);
  ASSERT_EQ(Exec("k = 8"), 0);
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/in.txt\", \"r\""), 0);
  ASSERT_EQ(Exec("READ f, n, m, k"), 0);
  EXPECT_EQ(ValueOf<int32_t>("n"), 5);
  EXPECT_EQ(ValueOf<int32_t>("m"), 7);
  EXPECT_EQ(ValueOf<int32_t>("k"), 8);
  EXPECT_EQ(Result(), 999);
}

TEST_F(FilesTest, StringLinesAreCutAtTheirCapacity) {
  Prepare(kDeclarations);
  WriteBytes("in.txt", std::string(300, 'a') + "\nxyz1234\n");
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/in.txt\", \"r\""), 0);
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), std::string(253, 'a'));
  // The cut loses nothing: the first READ took 253 of the 300 characters, and the next one
  // continues in the same line with the remaining 47.
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), std::string(47, 'a'));
  ASSERT_EQ(Exec("READ f, fixed"), 0);
  EXPECT_EQ(TextOf("fixed"), "xyz1") << "a sized string of 5 takes 4";
  ASSERT_EQ(Exec("s = \"keep\""), 0);
  // The text 234 is still unread after the cut at four characters, so the 999 here comes from the
  // missing room and not from the end of the file.
  ASSERT_EQ(Exec("READ f, s[0]"), 0) << "one character position has no room for a line";
  EXPECT_EQ(Result(), 999);
  EXPECT_EQ(TextOf("s"), "keep");
}

TEST_F(FilesTest, BinaryImagesStayInsideTheVariable) {
  Prepare(kDeclarations);
  WriteBytes("in.bin", std::string(300, 'x'));
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/in.bin\", \"r\""), 0);
  ASSERT_EQ(Exec("READ b, s"), 0);
  EXPECT_EQ(TextOf("s"), std::string(254, 'x')) << "the string keeps its terminator";
  // The offset moved by 255 although the text shows 254 characters: a full image is taken from the
  // file and its last byte gives way to the terminator.
  ASSERT_EQ(Exec("p = SEEK(b)"), 0);
  EXPECT_EQ(Result(), 255);
  // An element stands for the rest of its array: a[2] and a[3] take 2 x 4 = 8 bytes, which moves
  // the offset from 255 to 263. a[1] must stay 0.
  ASSERT_EQ(Exec("READ b, a[2]"), 0);
  ASSERT_EQ(Exec("p = SEEK(b)"), 0);
  EXPECT_EQ(Result(), 263) << "from element 2 to the end: 8 bytes";
  EXPECT_EQ(ValueOf<int32_t>("a[1]"), 0);
  EXPECT_EQ(ValueOf<int32_t>("a[2]"), 0x78787878);
  EXPECT_EQ(ValueOf<int32_t>("a[3]"), 0x78787878);
  // The record size comes from the whole variable and the amount read from the element on. Record
  // 1 starts at offset 0, and the 4 bytes of a[3] leave the offset at 4.
  ASSERT_EQ(Exec("GET b, 1, a[3]"), 0);
  ASSERT_EQ(Exec("p = SEEK(b)"), 0);
  EXPECT_EQ(Result(), 4) << "record 1 of a 16-byte variable, element 3 alone fits";
  // Records count from 1 and n is 4 bytes long, so record 100 would start at 99 x 4 = 396, past
  // the 300 bytes of the file.
  ASSERT_EQ(Exec("GET b, 100, n"), 0);
  EXPECT_EQ(Result(), 999) << "record 100 lies beyond the end";
}

// A stream variable holds a handle. Had file bytes landed in g, it would read 0x01010101 and the
// stream on other.bin could no longer be reached through it. Both READ and GET are tried, then g
// is written to and closed to show that its handle still works.
TEST_F(FilesTest, LiveReferencesAreNeverReplacedByFileBytes) {
  Prepare(kDeclarations);
  WriteBytes("in.bin", std::string(64, '\x01'));
  ASSERT_EQ(Exec("OPEN g, \"{{dir}}/other.bin\", \"w\""), 0);
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/in.bin\", \"r\""), 0);
  const uint32_t handle = ValueOf<uint32_t>("g");
  ASSERT_EQ(Exec("READ b, g, n"), 0);
  EXPECT_EQ(ValueOf<uint32_t>("g"), handle);
  EXPECT_EQ(ValueOf<int32_t>("n"), 0x01010101) << "the cell's bytes were passed over, not lost";
  ASSERT_EQ(Exec("GET b, 2, g"), 0);
  EXPECT_EQ(ValueOf<uint32_t>("g"), handle);
  ASSERT_EQ(Exec("WRITE g, n"), 0) << "the stream still works";
  ASSERT_EQ(Exec("CLOSE g"), 0);
  EXPECT_EQ(ReadBytes("other.bin"), std::string(4, '\x01'));
}

TEST_F(FilesTest, ReopeningClosesTheStreamHeldBefore) {
  Prepare(kDeclarations);
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/t.txt\", \"w\""), 0);
  ASSERT_EQ(Exec("WRITE f, \"line\""), 0);
  // Kept so that the old handle can be looked up after the second OPEN has overwritten the
  // variable.
  const uint32_t first = ValueOf<uint32_t>("f");
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/t.txt\", \"r\""), 0);
  EXPECT_EQ(run_->interpreter.handles().Resolve(first, HandleKind::Stream), nullptr);
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), "line") << "closing flushed what was written";
  // A file that cannot be opened is no program error: OPEN returns 0, leaves 205 as its result and
  // sets f to 0. The old stream is gone by then, so the next READ finds no open file.
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/missing/t.txt\", \"r\""), 0);
  EXPECT_EQ(Result(), 205);
  EXPECT_EQ(ValueOf<uint32_t>("f"), 0u);
  EXPECT_EQ(Exec("READ f, s"), kErrFileNotOpen);
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}\", \"r\""), 0);
  EXPECT_EQ(Result(), 205) << "a directory is no file";
}

// Closing a copy of the standard handle clears the copy, while closing SYSTEM_STDOUT0 itself
// leaves its handle in place. In both cases the stream stays open and the handle still leads to
// it.
TEST_F(FilesTest, StandardStreamsStayOpen) {
  Prepare(kDeclarations + std::string("DIM out: FILE\n"));
  ASSERT_EQ(Exec("out = SYSTEM_STDOUT0"), 0);
  ASSERT_EQ(Exec("CLOSE out"), 0);
  EXPECT_EQ(ValueOf<uint32_t>("out"), 0u);
  ASSERT_EQ(Exec("CLOSE SYSTEM_STDOUT0"), 0);
  EXPECT_EQ(Exec("x = EOF(SYSTEM_STDOUT0)"), 0) << "still open";
  Symbol* stdoutSymbol = Variable("SYSTEM_STDOUT0");
  uint32_t handle;
  std::memcpy(&handle, stdoutSymbol->data, sizeof handle);
  EXPECT_EQ(run_->interpreter.handles().Resolve(handle, HandleKind::Stream), platform::StandardOutput());
}

// Text as a text stream stores it: with the platform's line ends.
std::string Lines(std::string text) {
#ifdef _WIN32
  // The step of 2 passes the pair just made. In "one\n" the line feed is found at 3, moves to 4
  // behind the inserted '\r', and the search goes on at 5; a step of 1 would find the same line
  // feed again without end.
  for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.insert(at, 1, '\r');
#endif
  return text;
}

// C streams need a flush or a repositioning between writing and reading. The program lines here
// give none, so the commands have to take care of it each time the direction changes.
TEST_F(FilesTest, MixedReadingAndWritingOnOneStream) {
  Prepare(kDeclarations);
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/t.txt\", \"w\""), 0);
  ASSERT_EQ(Exec("WRITE f, \"one\""), 0);
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(Result(), 999) << "nothing after the written line";
  ASSERT_EQ(Exec("WRITE f, \"two\""), 0);
  ASSERT_EQ(Exec("CLOSE f"), 0);
  EXPECT_EQ(ReadBytes("t.txt"), Lines("one\ntwo\n"));
  ASSERT_EQ(Exec("OPEN f, \"{{dir}}/t.txt\", \"a\""), 0);
  ASSERT_EQ(Exec("READ f, s"), 0);
  EXPECT_EQ(TextOf("s"), "one") << "appending reads from the start";
  // The read position is just after "one", yet the new line must land at the end of the file, as
  // mode "a" demands, and not over "two".
  ASSERT_EQ(Exec("WRITE f, \"three\""), 0);
  ASSERT_EQ(Exec("CLOSE f"), 0);
  EXPECT_EQ(ReadBytes("t.txt"), Lines("one\ntwo\nthree\n"));
}

TEST_F(FilesTest, OffsetsBeyondTwoGigabytes) {
  Prepare(kDeclarations);
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/big.bin\", \"w\""), 0);
  // Record 200000000 starts at 199999999 x 16 = 3199999984, which a signed 32-bit offset, ending
  // at 2147483647, cannot express. The file ends 16 bytes later, at 3200000000.
  ASSERT_EQ(Exec("PUT b, 200000000, a"), 0);  // 16-byte records
  ASSERT_EQ(Exec("CLOSE b"), 0);
  EXPECT_EQ(fs::file_size(Path("big.bin")), 3200000000ULL);
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/big.bin\", \"a\""), 0);
  ASSERT_EQ(Exec("SEEK b, 3199999996"), 0);
  ASSERT_EQ(Exec("p = SEEK(b)"), 0);
  // As a signed integer the result is 3199999996 - 4294967296 = -1094967300, so it is cast back to
  // unsigned before the comparison.
  EXPECT_EQ(static_cast<uint32_t>(Result()), 3199999996u) << "the low 32 bits of the offset";
}

TEST_F(FilesTest, MemoryBlocksMoveTheirContent) {
  Prepare("DIM mem: MEMORY\nDIM b: BFILE\n");
  unsigned char* block = AllocateBlock(16);
  ASSERT_NE(block, nullptr);
  std::memcpy(block, "0123456789abcdef", 16);
  Symbol* mem = Variable("mem");
  // The variable's cell holds a handle and not the address, so the block is entered in the handle
  // table and the handle is copied into the cell, as a program's own allocation is not used here.
  const uint32_t handle = run_->interpreter.handles().Issue(HandleKind::MemoryBlock, block);
  std::memcpy(mem->data, &handle, sizeof handle);
  // The recorded size limits what WRITE sends: 6 bytes here, then all 16 once it is 0, which makes
  // 22 bytes in m.bin.
  mem->blockSize = 6;
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/m.bin\", \"w\""), 0);
  ASSERT_EQ(Exec("WRITE b, mem"), 0);
  mem->blockSize = 0;  // none recorded: the whole block
  ASSERT_EQ(Exec("WRITE b, mem"), 0);
  ASSERT_EQ(Exec("CLOSE b"), 0);
  EXPECT_EQ(ReadBytes("m.bin"), "012345" "0123456789abcdef");
  mem->blockSize = 1000;  // never beyond the block
  WriteBytes("in.bin", std::string(2000, 'z'));
  ASSERT_EQ(Exec("OPEN b, \"{{dir}}/in.bin\", \"r\""), 0);
  ASSERT_EQ(Exec("READ b, mem"), 0);
  ASSERT_EQ(Exec("p = SEEK(b)"), 0);
  EXPECT_EQ(Result(), 16);
  EXPECT_EQ(block[15], 'z');
  // The handle is withdrawn before the block is freed, so that no live handle names freed memory.
  run_->interpreter.handles().Release(handle, HandleKind::MemoryBlock);
  FreeBlock(block);
}

TEST_F(FilesTest, SearchHandlesThatNameNoSearchFindNothing) {
  Prepare("DIM h, none: INT\nDIM name: STRING\n");
  WriteBytes("only.txt", "");
  ASSERT_EQ(Exec("h = DIROPEN(\"{{dir}}\\only.txt\")"), 0);
  EXPECT_NE(ValueOf<int32_t>("h"), 0);
  ASSERT_EQ(Exec("name = DIRNEXT$(h)"), 0);
  EXPECT_EQ(TextOf("name"), "only.txt");
  ASSERT_EQ(Exec("DIRCLOSE h"), 0);
  // h now names a closed search and 123456 was not handed out by this program; both give an empty
  // text and no error. Setting name to "x" first shows that the empty text really was assigned.
  for (const char* line : {"name = DIRNEXT$(h)", "name = DIRNEXT$(123456)"}) {
    ASSERT_EQ(Exec("name = \"x\""), 0);
    ASSERT_EQ(Exec(line), 0) << line;
    EXPECT_EQ(TextOf("name"), "") << line;
  }
  EXPECT_EQ(Exec("DIRCLOSE h"), 0);
  EXPECT_EQ(Exec("DIRCLOSE 123456"), 0);
  ASSERT_EQ(Exec("none = DIROPEN(\"{{dir}}/*.none\")"), 0);
  EXPECT_EQ(ValueOf<int32_t>("none"), 0);
  // Handle 0, which DIROPEN gives when nothing matches, is treated differently from a closed one:
  // the command leaves no result at all instead of an empty text.
  ASSERT_EQ(Exec("DIRNEXT$ none"), 0);
  EXPECT_EQ(run_->interpreter.mainArgs->resultType, kNoResult) << "handle 0 gives no result";
  struct Case {
    const char* line;
    uint8_t code;
  };
  const Case cases[] = {
      {"DIROPEN", kErrArgumentCount},        {"DIRNEXT$ \"x\"", kErrWrongType},
      {"DIRCLOSE 1.5", kErrWrongType},       {"DIRNEXT$ 1, 2", kErrArgumentCount},
      {"KILL 5", kErrWrongType},             {"MKDIR", kErrArgumentCount},
      {"FILECOPY \"a\", \"b\"", kErrArgumentCount}, {"RMDIR \"a\", \"b\"", kErrArgumentCount},
  };
  for (const Case& c : cases) EXPECT_EQ(Exec(c.line), c.code) << c.line;
}

}  // namespace
}  // namespace linerun
