/*
 * Checks how program text is cut into executable lines, how labels are declared before the run,
 * and how a run ends or reports an error. Most tests build a ProgramRun, which has already run the
 * text once constructed, and then read its result and the state left in its interpreter. A result
 * of 1 with nothing reported is a normal end, while a result of 0 means a reported error or a
 * preparation that failed silently. Reported lines count from one, but the line table and label
 * lines count from zero. The tests of built-in symbols and constants use a RecordingInterpreter
 * without running a program.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "core/error_codes.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::ProgramRun;
using testing::Op;

// Alone on a line this token ends the run without an error, but with an argument it reports
// kErrGeneral. Tests therefore use kEnd + " 1" as a tripwire: if that line is executed, the run
// has an error to show.
const std::string kEnd = Op(22);

// Only the table is checked here, not how the run ends. Leading blanks and the CR of a CR LF end
// are stripped, while a CR inside a line stays part of its text.
TEST(LineTable, ExecutableLinesAndTheirSourceNumbers) {
  // Lines: 0 comment ', 1 blank, 2 blanks, 3 comment ;, 4 "x", 5 blanks+CR (CR LF end),
  // 6 "  a=1" with a stray CR inside, 7 last line without a line end.
  ProgramRun run("' c\n\n  \t\n ; c\nx\n  \r\n  a\r=1\r\n" + kEnd);
  Interpreter& in = run.interpreter;
  ASSERT_EQ(in.lineCount, 3u);
  EXPECT_STREQ(in.lineStarts[0], "x");
  EXPECT_EQ(in.lineNumbers[0], 4);
  EXPECT_STREQ(in.lineStarts[1], "a\r=1");
  EXPECT_EQ(in.lineNumbers[1], 6);
  EXPECT_EQ(in.lineNumbers[2], 7);
}

TEST(LineTable, CrLfAndLfGiveTheSameLines) {
  const std::string lines[] = {"' head", "", kEnd + " 1"};
  std::string lf, crlf;
  for (const std::string& line : lines) {
    lf += line + "\n";
    crlf += line + "\r\n";
  }
  ProgramRun withLf(lf);
  ProgramRun withCrLf(crlf);
  for (ProgramRun* run : {&withLf, &withCrLf}) {
    EXPECT_TRUE(run->interpreter.reported);
    EXPECT_EQ(run->interpreter.reportedLine, 3u);
    EXPECT_EQ(run->interpreter.reportedCode, kErrGeneral);
  }
}

// Covers the empty text, comments with blank lines, and line ends alone: having nothing to execute
// counts as success, not as an error.
TEST(Run, ProgramWithoutExecutableLinesEndsSilently) {
  for (const char* text : {"", "' only\n; comments\n\n   \n", "\n\n"}) {
    ProgramRun run(text);
    EXPECT_EQ(run.result, 1) << text;
    EXPECT_FALSE(run.interpreter.reported) << text;
  }
}

TEST(Run, ErrorsNameTheirSourceLineAndCode) {
  struct Case {
    std::string text;
    unsigned line;
    unsigned code;
  };
  const Case cases[] = {
      {kEnd + " 1", 1, kErrGeneral},
      {"'1\n'2\n\n'4\n" + kEnd + " x", 5, kErrGeneral},
      {"\n\nfoo bar\n", 3, kErrGeneral},
      {Op(0) + " (1\n", 1, kErrUnbalancedParens},
      {Op(8) + " anything, at all\n" + Op(249) + "\n", 2, kErrGeneral},
      {Op(75) + "\n" + std::string("\xFF\xF0\xE0") + "\n", 2, kErrGeneral},
  };
  for (const Case& c : cases) {
    ProgramRun run(c.text);
    EXPECT_EQ(run.result, 0) << c.text;
    EXPECT_TRUE(run.interpreter.reported) << c.text;
    EXPECT_EQ(run.interpreter.reportedLine, c.line) << c.text;
    EXPECT_EQ(run.interpreter.reportedCode, c.code) << c.text;
  }
}

// Line numbers past 16 bits: more than 65,535 executable lines, and an error
// on source line 1,000,000, which a 16-bit number would report as 16960.
TEST(Run, ErrorsOnLinesPastSixteenBitsNameTheirLine) {
  const std::string assign = "a = 1\n";
  std::string text;
  text.reserve(1100000);
  constexpr unsigned kExecutable = 70000;
  for (unsigned i = 0; i < kExecutable; ++i) text += assign;
  text.append(999999 - kExecutable, '\n');
  text += "foo bar\n";
  ProgramRun run(text);
  ASSERT_GT(run.interpreter.lineCount, 65535u);
  EXPECT_EQ(run.interpreter.reportedCode, kErrGeneral);
  EXPECT_EQ(run.interpreter.reportedLine, 1000000u);
}

// Both lines after the bare END would report an error if reached, so a silent result of 1 shows
// that the run stopped there.
TEST(Run, EndStopsTheRunWithoutAnError) {
  ProgramRun run(Op(0) + "\n" + kEnd + "\n" + kEnd + " 1\nfoo bar\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.interpreter.reported);
  EXPECT_EQ(run.interpreter.currentLine, 2u);
}

// The tripwire stands behind the colon on the label's own line, so the absence of an error shows
// that the rest of such a line is skipped. Looking up "START" for "start" also shows that names
// match regardless of case.
TEST(Labels, NameColonLineDeclaresAndNeverRuns) {
  ProgramRun run("start: " + kEnd + " 1\nloop:\n" + kEnd + "\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.interpreter.reported);
  char start[] = "START";
  Symbol* label = run.interpreter.FindSymbol(start, nullptr, false);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->type, LABEL_0);
  EXPECT_EQ(label->line, 0);
  char loop[] = "loop";
  ASSERT_NE(run.interpreter.FindSymbol(loop, nullptr, false), nullptr);
}

TEST(Labels, PrePassDeclaresEveryForm) {
  const std::string text = kEnd + "\n" +                  // 0
                           Op(23) + " first\n" +       // 1: label command
                           Op(56) + " calc(a, b)\n" +  // 2: SUB with parameters
                           "a=b:c\n" +                    // 3: declares "a=b"
                           "LABEL second\n" +             // 4: untokenised word
                           Op(23) + " first\n";        // 5: repeated, first wins
  ProgramRun run(text);
  EXPECT_EQ(run.result, 1);
  struct Expect {
    const char* name;
    int line;
  };
  for (const Expect& e : {Expect{"first", 1}, Expect{"calc", 2}, Expect{"a=b", 3}, Expect{"second", 4}}) {
    std::string name = e.name;
    Symbol* label = run.interpreter.FindSymbol(name.data(), nullptr, false);
    ASSERT_NE(label, nullptr) << e.name;
    EXPECT_EQ(label->type, LABEL_0) << e.name;
    EXPECT_EQ(label->line, e.line) << e.name;
  }
}

// The label collides with a built-in symbol. The tripwire would give the same kErrGeneral, so it
// is the unset reported flag that shows the run never began: the code is stored, but no report is
// made.
TEST(Labels, NameClashEndsThePreparationSilently) {
  ProgramRun run("' clash\nSYSTEM_INT0:\n" + kEnd + " 1\n");
  EXPECT_EQ(run.result, 0);
  EXPECT_FALSE(run.interpreter.reported);
  EXPECT_EQ(run.interpreter.errorCode, kErrGeneral);
  EXPECT_EQ(run.interpreter.currentLine, 1u);
}

TEST(Labels, LongNamesAreCutToThirtyCharacters) {
  const std::string longName(200, 'n');
  ProgramRun run(longName + ":\n" + kEnd + "\n");
  EXPECT_EQ(run.result, 1);
  std::string lookup(30, 'n');
  Symbol* label = run.interpreter.FindSymbol(lookup.data(), nullptr, false);
  ASSERT_NE(label, nullptr);
  // The lookup alone would not prove the cut, since it could succeed by shortening both names, so
  // the stored length is checked as well.
  EXPECT_EQ(std::strlen(label->name), 30u);
}

// Declares the same label twice, first at line index 0 and then with the label command. Neither
// the zero index nor the repetition may count as an error.
TEST(Run, LabelOnFirstLineLeavesNoError) {
  ProgramRun run("top:\n" + Op(23) + " top\n");
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.interpreter.reported);
}

TEST(Interpreter, BuiltInSymbolsExistAndSurviveReset) {
  testing::RecordingInterpreter in;
  ASSERT_TRUE(in.Initialise());
  // A second Initialise must restore the defaults, so the 7 set here has to become 2 again.
  in.decimalPrec = 7;
  ASSERT_TRUE(in.Initialise());
  EXPECT_EQ(in.decimalPrec, 2);
  for (const char* name : {"DECIMAL_PREC", "system_stdin0", "SYSTEM_STDOUT0", "SYSTEM_STRING0",
                           "SYSTEM_INT0", "SYSTEM_FLOAT0", "SYSTEM_DOUBLE0", "SYSTEM_POINTER0",
                           "SYSTEM_INT64"}) {
    std::string text = name;
    EXPECT_NE(in.FindSymbol(text.data(), nullptr, false), nullptr) << name;
  }
  Symbol* scratch = in.sysString;
  EXPECT_EQ(scratch->type, STRING);
  EXPECT_EQ(scratch->capacity, 65536);
  // Reset treats the built-ins differently: SYSTEM_INT0 is dropped, while DECIMAL_PREC can still
  // be found.
  in.Reset(nullptr);
  std::string gone = "SYSTEM_INT0";
  EXPECT_EQ(in.FindSymbol(gone.data(), nullptr, false), nullptr);
  std::string kept = "DECIMAL_PREC";
  EXPECT_NE(in.FindSymbol(kept.data(), nullptr, false), nullptr);
}

// Initialise is not called, so the table must be filled by construction alone. Negative constants
// are held as unsigned 32-bit patterns, for example -155 as 0xFFFFFF65. Rows 264 to 293 hold the
// numbers 0 to 29 in order, so row 293 holds 29.
TEST(Interpreter, ConstantTableRows) {
  testing::RecordingInterpreter in;
  EXPECT_EQ(in.constTable[0], 0u);
  EXPECT_EQ(in.constTable[12], 0x80000000u);
  EXPECT_EQ(in.constTable[23], 0x203u);
  EXPECT_EQ(in.constTable[29], 0x206u);
  EXPECT_EQ(in.constTable[70], 0u);
  EXPECT_EQ(in.constTable[111], 123u);
  EXPECT_EQ(in.constTable[213], 0xFFFFFFFEu);
  EXPECT_EQ(in.constTable[219], 0xFFFFFFFFu);
  EXPECT_EQ(in.constTable[229], 0xFFFFFFFDu);
  EXPECT_EQ(in.constTable[244], static_cast<uint32_t>(-155));
  EXPECT_EQ(in.constTable[245], 0x702u);
  for (uint32_t n = 0; n < 30; ++n) EXPECT_EQ(in.constTable[264 + n], n);
  EXPECT_EQ(in.constTable[497], 0u);
}

// The trailing text would be an odd argument list for a real command, so a clean end shows that it
// is ignored. All six opcodes share one program, and an error on any of their lines would fail the
// test.
TEST(Interpreter, OpcodesWithoutCommandRunAsNoOps) {
  std::string text;
  for (int opcode : {7, 8, 9, 75, 218, 248}) text += Op(opcode) + " some, (args)\n";
  ProgramRun run(text);
  EXPECT_EQ(run.result, 1);
  EXPECT_FALSE(run.interpreter.reported);
}

// No program text may crash the engine: random bytes end either in an error
// report with a code, Run giving 0, or in a silent end, with
// Run giving 1 (run under the sanitizers by `make test`).
TEST(Interpreter, RandomProgramsNeverCrash) {
  // The fixed seed makes each round repeatable, so a failing program comes up again on the next
  // run.
  std::mt19937 random(42);
  const char alphabet[] = "abcXYZ019 \t\n\r=,()[]\"'#.:;+-*$@\xFF\xFE\xE0\xE1\xE2\xE5\xEF\xF5";
  for (int round = 0; round < 3000; ++round) {
    std::string text(random() % 120, ' ');
    for (char& c : text) {
      // Every third round draws from all byte values except zero, giving 1 to 255. The other
      // rounds draw from the alphabet, whose token lead bytes and operators get past the first
      // checks more often; the -1 leaves out its terminating zero.
      c = round % 3 == 0 ? static_cast<char>(random() % 255 + 1)
                         : alphabet[random() % (sizeof alphabet - 1)];
    }
    ProgramRun run(text);
    ASSERT_TRUE(run.initialised);
    const bool reported = run.interpreter.reported;
    EXPECT_EQ(run.result, reported ? 0 : 1) << tool::Visible(text);
    if (reported) {
      EXPECT_NE(run.interpreter.reportedCode, 0u) << tool::Visible(text);
    }
  }
}

}  // namespace
}  // namespace linerun
