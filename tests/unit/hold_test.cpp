// A variable that a running command or an active call holds cannot be
// released: ERASE and DISPOSE of it stop with error 21 on their own line,
// and the command that holds it never writes into freed memory.
#include <gtest/gtest.h>

#include <string>

#include "core/error_codes.h"
#include "linerun/tokenizer.h"
#include "test_support.h"

namespace linerun {
namespace {

struct HeldCase {
  const char* name;
  const char* setup;    // main-program lines before the command
  const char* command;  // the command that holds the variable while k runs
  const char* release;  // k's line that tries to release it
};

// Every form a command can hold a variable in while a call runs.
const HeldCase kHeldCases[] = {
    {"AssignTarget", "DIM a: INT", "a = k()", "ERASE a"},
    {"AutoCreatedTarget", "", "z = k()", "ERASE z"},
    {"IndexOfTarget", "DIM a[5]: INT", "a[k()] = 7", "ERASE a"},
    {"ElementTarget", "DIM a[5]: INT", "a[3] = k()", "ERASE a"},
    {"MemberTarget", "TYPE REC\n  DIM n: INT\nEND TYPE\nDIM r: REC", "r.n = k()", "ERASE r"},
    {"PointedElement", "DIM p: POINTER\np = NEW(INT, 5)", "#p[2] = k()", "DISPOSE p"},
    {"PointedVariable", "DIM v: INT\nDIM q: POINTER\nq = v", "#q = k()", "DISPOSE q"},
    {"PointedVariableByName", "DIM v: INT\nDIM q: POINTER\nq = v", "#q = k()", "ERASE v"},
    {"StringTarget", "DIM a$: STRING", "a$ = \"x\" + STR$(k())", "ERASE a$"},
    {"ValueList", "DIM a[3]: INT", "LET a = 1, k()", "ERASE a"},
    {"Constant", "", "CONST c = k()", "ERASE c"},
    {"CountedLoop", "DIM i: INT", "FOR i = 1 TO k()", "ERASE i"},
    {"AutoCreatedCounter", "", "FOR i = 1 TO k()", "ERASE i"},
    {"OpenedFile", "DIM f: FILE", "OPEN f, \"x\" + STR$(k()), \"w\"", "ERASE f"},
    {"MemoryBlock", "DIM m: MEMORY", "MEMALLOC(m, 10, k())", "ERASE m"},
    {"Dimension", "", "DIM a[k()]: INT", "ERASE a"},
    {"ReadValue", "DIM a: INT", "PRINT a, k()", "ERASE a"},
};

// The program: setup, the command, END, then SUB k releasing the variable.
std::string HeldProgram(const HeldCase& c, unsigned& releaseLine) {
  std::string program = std::string("DECLARE k()\n") + c.setup + (c.setup[0] != '\0' ? "\n" : "");
  program += std::string(c.command) + "\nPRINT \"survived\"\nEND\nSUB k\n";
  unsigned lines = 0;
  for (char ch : program) lines += ch == '\n' ? 1 : 0;
  releaseLine = lines + 1;
  return program + "  " + c.release + "\n  RETURN 2\n";
}

class HeldVariable : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldVariable, IsNotReleasedWhileItsCommandRuns) {
  unsigned releaseLine = 0;
  const std::string program = HeldProgram(GetParam(), releaseLine);
  testing::ProgramRun run(tool::Tokenize(program));
  ASSERT_TRUE(run.initialised);
  EXPECT_EQ(run.result, 0) << program;
  EXPECT_EQ(run.interpreter.reportedCode, kErrStaticSymbol) << program;
  EXPECT_EQ(run.interpreter.reportedLine, releaseLine) << program;
}

INSTANTIATE_TEST_SUITE_P(Forms, HeldVariable, ::testing::ValuesIn(kHeldCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

struct LentCase {
  const char* name;
  const char* setup;
  const char* declaration;
  const char* call;
  const char* release;
  const char* use;  // what the SUB does with its parameter afterwards
};

// Variables lent to a call by reference: every parameter form that aliases
// the caller's storage.
const LentCase kLentCases[] = {
    {"String", "DIM a$: STRING", "k(s: STRING)", "k a$", "ERASE a$", "s = \"x\""},
    {"Array", "DIM arr[5]: INT", "k(list[]: INT)", "k arr", "ERASE arr", "list[2] = 9"},
    {"Memory", "DIM m: MEMORY", "k(b: MEMORY)", "k m", "ERASE m", "MEMALLOC(b, 4, 1)"},
    {"Pointer", "DIM p: POINTER\np = NEW(INT, 2)", "k(q: POINTER)", "k p", "ERASE p", "q = p"},
    {"Instance", "TYPE REC\n  DIM n: INT\nEND TYPE\nDIM r: REC", "k(x: REC)", "k r", "ERASE r", "x.n = 1"},
    {"Nested", "DIM a$: STRING", "k(s: STRING)", "k2 a$", "ERASE a$", "s = \"x\""},
};

TEST(LentVariable, IsNotReleasedWhileTheCallRuns) {
  for (const LentCase& c : kLentCases) {
    // "Nested": k2 lends its own parameter on to k, which releases the
    // variable that both calls hold.
    std::string program = std::string("DECLARE ") + c.declaration + "\nDECLARE k2(t: STRING)\n" + c.setup + "\n" +
                          c.call + "\nEND\nSUB k2\n  k t\n  RETURN\nSUB k\n";
    unsigned lines = 0;
    for (char ch : program) lines += ch == '\n' ? 1 : 0;
    program += std::string("  ") + c.release + "\n  " + c.use + "\n  RETURN\n";
    testing::ProgramRun run(tool::Tokenize(program));
    ASSERT_TRUE(run.initialised) << c.name;
    EXPECT_EQ(run.interpreter.reportedCode, kErrStaticSymbol) << c.name << "\n" << program;
    EXPECT_EQ(run.interpreter.reportedLine, lines + 1) << c.name << "\n" << program;
  }
}

// What no command holds any more, or what a call only copied, still goes.
TEST(HeldVariable, IsReleasedOnceNothingHoldsIt) {
  const char* programs[] = {
      // After the command that held it has ended.
      "DECLARE k()\nDIM a: INT\na = k()\nERASE a\nEND\nSUB k\n  RETURN 1\n",
      // A condition's variables are read before its statement runs.
      "DIM x: INT\nx = 1\nIF x = 1 THEN ERASE x\nEND\n",
      // Passed by value: the call has its own copy.
      "DECLARE k(n: INT)\nDIM x: INT\nk x\nEND\nSUB k\n  ERASE x\n  n = 2\n  RETURN\n",
      // ERASE's own lookup holds nothing past itself, also for several names.
      "DIM a, b: INT\nERASE a, b\nDIM p: POINTER\np = NEW(INT, 3)\nDISPOSE p\nEND\n",
  };
  for (const char* program : programs) {
    testing::ProgramRun run(tool::Tokenize(program));
    ASSERT_TRUE(run.initialised);
    EXPECT_EQ(run.result, 1) << program;
    EXPECT_FALSE(run.interpreter.reported) << program << "error " << run.interpreter.reportedCode;
  }
}

}  // namespace
}  // namespace linerun
