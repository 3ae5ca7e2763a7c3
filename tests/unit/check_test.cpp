// `linerun check`: each check with a program that triggers it and a near
// program that must not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linerun/check.h"

namespace linerun::tool {
namespace {

struct CheckCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores
  // and must differ from the name in every other row.
  const char* name;
  // May set off other diagnostics besides the wanted one; those are passed over, so a row need not
  // avoid them.
  const char* triggers;  // source with the mistake
  // Has to satisfy every check, not just the one its row is about. Blocks must be closed and
  // labels defined, and the main program must not run on into a SUB, which is why programs with a
  // SUB have an END before it.
  const char* passes;    // the nearby correct form
  // Compared exactly, since related mistakes can differ: an IF without END IF is an error, while
  // an END IF without IF is a warning.
  Severity severity;
  int line;
  // Counted from 1, in bytes of the source line. In and_word the second line is IF a = 1 AND a < 2
  // THEN PRINT a, where IF takes columns 1 and 2 and the word AND starts at 10.
  int column;
  // Searched for anywhere in the message. Every diagnostic that contains it is compared with line,
  // column and severity, so it must be specific enough not to match a second diagnostic elsewhere
  // in the same program.
  const char* message_part;
};

// Subroutines are declared at the end so that the cases stay one or two lines.
const CheckCase kCases[] = {
    {"if_not_closed", "a = 1\nIF a = 1 THEN\nPRINT a\n", "a = 1\nIF a = 1 THEN\nPRINT a\nEND IF\n",
     Severity::Error, 2, 1, "IF has no END IF"},
    {"end_if_twice", "a = 1\nIF a THEN\nEND IF\nEND IF\n", "a = 1\nIF a THEN\nEND IF\n",
     Severity::Warning, 4, 1, "END IF without IF"},
    {"single_line_if_is_no_block", "a = 1\nIF a THEN PRINT a\nEND IF\n",
     "a = 1\nIF a THEN PRINT a\n", Severity::Warning, 3, 1, "END IF without IF"},
    {"while_not_closed", "n = 0\nWHILE n < 3\nn = n + 1\n", "n = 0\nWHILE n < 3\nn = n + 1\nWEND\n",
     Severity::Error, 2, 1, "WHILE has no WEND"},
    {"escape_closes_block", "n = 0\nWHILE n < 3\nn = n + 1\n",
     "n = 0\nWHILE n < 3\nn = n + 1\n{op 5}\n", Severity::Error, 2, 1, "WHILE has no WEND"},
    {"wend_twice", "n = 0\nWHILE n < 3\nn = n + 1\nWEND\nWEND\n",
     "n = 0\nWHILE n < 3\nn = n + 1\nEND WHILE\n", Severity::Error, 5, 1, "WEND without WHILE"},
    {"do_not_closed", "n = 0\nDO\nn = n + 1\n", "n = 0\nDO\nn = n + 1\nLOOP UNTIL n = 3\n",
     Severity::Error, 2, 1, "DO has no LOOP UNTIL"},
    {"loop_until_twice", "n = 0\nDO\nLOOP UNTIL n = 0\nLOOP UNTIL n = 0\n",
     "n = 0\nDO\nLOOP UNTIL n = 0\n", Severity::Error, 4, 1, "LOOP UNTIL without DO"},
    {"for_not_closed", "FOR i = 1 TO 3\nPRINT i\n", "FOR i = 1 TO 3\nPRINT i\nNEXT i\n",
     Severity::Warning, 1, 1, "FOR i has no NEXT i"},
    {"next_twice", "FOR i = 1 TO 3\nNEXT i\nNEXT i\n", "FOR i = 1 TO 3\nNEXT i\n",
     Severity::Error, 3, 1, "NEXT i without FOR i"},
    {"next_without_variable", "FOR i = 1 TO 3\nNEXT\n", "FOR i = 1 TO 3\nNEXT i\n",
     Severity::Error, 2, 1, "NEXT needs the variable"},
    {"loops_crossed", "FOR i = 1 TO 2\nFOR j = 1 TO 2\nNEXT i\nNEXT j\n",
     "FOR i = 1 TO 2\nFOR j = 1 TO 2\nNEXT j\nNEXT i\n", Severity::Warning, 2, 1,
     "FOR j has no NEXT j before line 3"},
    {"select_not_closed", "a = 1\nSELECT a\nCASE 1\n", "a = 1\nSELECT a\nCASE 1\nEND SELECT\n",
     Severity::Error, 2, 1, "SELECT has no END SELECT"},
    {"end_select_twice", "a = 1\nSELECT a\nEND SELECT\nEND SELECT\n",
     "a = 1\nSELECT a\nEND SELECT\n", Severity::Error, 4, 1, "END SELECT without SELECT"},
    {"type_not_closed", "TYPE P\nDIM x: INT\n", "TYPE P\nDIM x: INT\nEND TYPE\n",
     Severity::Error, 1, 1, "TYPE has no END TYPE"},
    {"end_type_twice", "TYPE P\nDIM x: INT\nEND TYPE\nEND TYPE\n",
     "TYPE P\nDIM x: INT\nEND TYPE\n", Severity::Warning, 4, 1, "END TYPE without TYPE"},
    {"case_outside_select", "a = 1\nCASE 1\n", "a = 1\nSELECT a\nCASE 1\nEND SELECT\n",
     Severity::Error, 2, 1, "CASE outside a SELECT block"},
    {"block_open_at_sub", "END\nSUB f\nIF 1 THEN\nRETURN\nSUB g\nRETURN\n",
     "END\nSUB f\nIF 1 THEN\nEND IF\nRETURN\nSUB g\nRETURN\n", Severity::Error, 3, 1,
     "IF has no END IF before SUB g"},
    {"goto_missing_label", "GOTO finish\nfinsh:\n", "GOTO finish\nfinish:\n", Severity::Error,
     1, 6, "GOTO to a label that does not exist: finish"},
    {"gosub_missing", "GOSUB work\nEND\nLABEL wrk\nRETURN\n",
     "GOSUB work\nEND\nLABEL work\nRETURN\n", Severity::Error, 1, 7,
     "call of a SUB that does not exist: work"},
    {"call_missing", "CALL work, 1\nEND\nSUB wrk\nRETURN\n", "CALL work, 1\nEND\nSUB work\nRETURN\n",
     Severity::Error, 1, 6, "call of a SUB that does not exist: work"},
    {"implicit_call_missing", "greet \"Ann\"\nEND\nSUB gret\nRETURN\n",
     "greet \"Ann\"\nEND\nSUB greet\nRETURN\n", Severity::Error, 1, 1,
     "greet is not a command, and no SUB or label has that name"},
    {"library_function_is_callable", "tell 1\n",
     "DECLARE \"libc.so.6\", tell(n: INT), INT\ntell 1\n", Severity::Error, 1, 1,
     "tell is not a command"},
    {"label_twice", "top:\nPRINT 1\ntop:\n", "top:\nPRINT 1\nbottom:\n", Severity::Warning, 3, 1,
     "label top is already defined on line 1"},
    {"sub_and_label_of_one_name", "END\nSUB work\nRETURN\nwork:\nEND\n",
     "END\nSUB work\nRETURN\nrest:\nEND\n", Severity::Warning, 4, 1,
     "label work is already defined on line 2"},
    {"label_is_variable", "total:\ntotal = 5\n", "finish:\ntotal = 5\n", Severity::Error, 1, 1,
     "label total is also a variable (line 2)"},
    {"label_is_built_in", "DECIMAL_PREC:\n", "DECIMALS_PREC:\n", Severity::Error, 1, 1,
     "built-in variable"},
    {"sub_runs_into_next", "END\nSUB f\nPRINT 1\nSUB g\nRETURN\n",
     "END\nSUB f\nPRINT 1\nRETURN\nSUB g\nRETURN\n", Severity::Warning, 3, 1,
     "SUB f can run on into SUB g without RETURN"},
    {"sub_runs_to_end", "END\nSUB f\nIF 1 THEN RETURN\n", "END\nSUB f\nIF 1 THEN RETURN\nRETURN\n",
     Severity::Warning, 3, 1, "SUB f can run on past the end of the program"},
    {"sub_if_without_else", "END\nSUB f\nIF 1 THEN\nRETURN 1\nEND IF\n",
     "END\nSUB f\nIF 1 THEN\nRETURN 1\nELSE\nRETURN 2\nEND IF\n", Severity::Warning, 5, 1,
     "SUB f can run on"},
    {"sub_select_without_else", "END\nSUB f\nSELECT 1\nCASE 1\nRETURN 1\nEND SELECT\n",
     "END\nSUB f\nSELECT 1\nCASE 1\nRETURN 1\nCASE ELSE\nGOTO f\nEND SELECT\n",
     Severity::Warning, 6, 1, "SUB f can run on"},
    {"sub_loop_may_end", "END\nSUB f\nWHILE n < 3\nRETURN\nWEND\n",
     "END\nSUB f\nWHILE 1\nRETURN\nWEND\n", Severity::Warning, 5, 1, "SUB f can run on"},
    {"main_runs_into_sub", "PRINT 1\nSUB f\nRETURN\n", "PRINT 1\nEND\nSUB f\nRETURN\n",
     Severity::Warning, 1, 1, "the main program runs on into SUB f"},
    {"and_word", "a = 1\nIF a = 1 AND a < 2 THEN PRINT a\n", "a = 1\nIF a = 1 & a < 2 THEN PRINT a\n",
     Severity::Error, 2, 10, "write &"},
    {"or_word", "a = 1\nWHILE a = 1 OR a = 2\nWEND\n", "a = 1\nWHILE a = 1 | a = 2\nWEND\n",
     Severity::Error, 2, 13, "write |"},
    {"xor_word", "a = 1\nb = a XOR 3\n", "a = 1\nb = a || 3\n", Severity::Warning, 2, 7,
     "write ||"},
    {"mod_word", "a = 7\nb = a MOD 3\n", "a = 7\nb = a % 3\n", Severity::Warning, 2, 7, "write %"},
    {"not_word", "a = 0\nIF NOT a THEN PRINT a\n", "a = 0\nb = NOT(a)\n", Severity::Error, 2, 4,
     "NOT is a function here"},
    {"backslash", "a = 7\nb = a \\ 2\n", "a = 7\nb = INT(a / 2)\nPRINT \"a\\b\"\n",
     Severity::Warning, 2, 7, "write INT(a / b)"},
    {"plus_equals", "a = 1\na += 1\n", "a = 1\na = a + 1\n", Severity::Warning, 2, 3,
     "write x = x + y"},
    {"colon_separator", "a = 1: b = 2\n", "DIM a, b: INT\n", Severity::Warning, 1, 6,
     ": does not separate statements"},
    {"colon_makes_label", "a=1:b=2\n", "start:\n", Severity::Warning, 1, 4,
     "this line is the label a=1"},
    {"colon_in_literal_without_blanks", "s$=\"a:b\"\n", "s$ = \"a:b\"\n", Severity::Warning, 1, 6,
     "this line is the label s$=\"a"},
    {"print_semicolon", "PRINT \"a\"; \"b\"\n", "PRINT \"a;\", \"b\"\n", Severity::Warning, 1, 10,
     "write ,"},
    {"case_range", "a = 1\nSELECT a\nCASE 1 TO 3\nEND SELECT\n",
     "a = 1\nSELECT a\nCASE 1\nCASE 3\nEND SELECT\n", Severity::Warning, 3, 8,
     "CASE a TO b is no range"},
    {"case_list", "a = 1\nSELECT a\nCASE 1, 2\nEND SELECT\n",
     "a = 1\nSELECT a\nCASE LEN(MID$(\"abc\", 1, 2))\nEND SELECT\n", Severity::Warning, 3, 7,
     "CASE a, b tests only a"},
    {"select_case", "a = 1\nSELECT CASE a\nEND SELECT\n", "a = 1\nSELECT a\nEND SELECT\n",
     Severity::Error, 2, 8, "written SELECT x"},
    {"end_sub", "END\nSUB f\nPRINT 1\nEND SUB\n", "END\nSUB f\nPRINT 1\nRETURN\n",
     Severity::Error, 4, 5, "a SUB ends with RETURN"},
    {"dim_as", "DIM n AS INT\n", "DIM n: INT\n", Severity::Error, 1, 7, "written DIM x: type"},
    {"else_if", "a = 1\nIF a = 1 THEN\nELSE IF a = 2 THEN\nEND IF\nEND IF\n",
     "a = 1\nIF a = 1 THEN\nELSE\nIF a = 2 THEN\nEND IF\nEND IF\n", Severity::Warning, 3, 6,
     "ELSE IF is no form here"},
    {"do_while", "n = 0\nDO WHILE n < 3\nn = n + 1\nLOOP\n",
     "n = 0\nDO\nn = n + 1\nLOOP UNTIL n >= 3\n", Severity::Error, 2, 4, "DO takes nothing"},
    {"loop_while", "n = 0\nDO\nn = n + 1\nLOOP WHILE n < 3\n",
     "n = 0\nDO\nn = n + 1\nLOOP UNTIL n >= 3\n", Severity::Error, 4, 6,
     "write LOOP UNTIL with the opposite condition"},
    {"line_numbers", "10 PRINT 1\n", "ten:\nPRINT 1\nGOTO ten\n", Severity::Error, 1, 1,
     "line numbers are no part of this language"},
    {"goto_line_number", "GOTO 10\n", "GOTO ten\nten:\n", Severity::Error, 1, 6,
     "GOTO to a label that does not exist: 10"},
    {"not_equal_bang", "a = 1\nIF a != 2 THEN PRINT a\n", "a = 1\nIF a <> 2 THEN PRINT a\n",
     Severity::Warning, 2, 6, "write <>"},
    {"keyword_assigned", "type = 5\n", "kind = 5\n", Severity::Error, 1, 1,
     "TYPE is a keyword, so this line runs it"},
    {"function_name_assigned", "IF 1 THEN len = 5\n", "IF 1 THEN size = 5\n", Severity::Error, 1,
     11, "LEN is a keyword"},
    {"keyword_as_label", "DO\nloop:\nLOOP UNTIL 1\n", "DO\nagain:\nLOOP UNTIL 1\n",
     Severity::Error, 2, 1, "LOOP is a keyword, so this line runs it and is no label"},
    {"keyword_declared", "DIM len: INT\n", "DIM size: INT\n", Severity::Warning, 1, 5,
     "LEN is a keyword: a variable cannot be named like one"},
    {"string_comparisons_joined", "a$ = \"x\"\nIF a$ = \"x\" & a$ <> \"y\" THEN PRINT a$\n",
     "a$ = \"x\"\nIF (a$ = \"x\") & (a$ <> \"y\") THEN PRINT a$\n", Severity::Warning, 2, 13,
     "text operators have no precedence"},
    {"string_variable_compared", "DIM s: STRING\nok = s = \"a\" | 1 = 1\n",
     "DIM s: INT\nok = s = 1 | 1 = 1\n", Severity::Warning, 2, 14, "put each comparison"},
    {"call_with_equals", "greet \"a=b\"\nEND\nSUB greet\nRETURN\n",
     "CALL greet, \"a=b\"\nEND\nSUB greet\nRETURN\n", Severity::Warning, 1, 9,
     "makes the call of greet an assignment"},
    {"pointer_value_needs_let", "DIM p: POINTER\np = #p.next\n", "DIM p: POINTER\nLET p = #p.next\n",
     Severity::Error, 2, 5, "write LET p = #p.next"},
    {"float_used_as_index", "DIM a[3]: INT\nx = 1 + 1\na[x] = 5\n",
     "DIM a[3]: INT\nx = 1 + 1\na[x + 0] = 5\n", Severity::Error, 3, 3,
     "x is a FLOAT (made so by its first assignment, line 2)"},
    {"negative_literal_makes_float", "DIM a[3]: INT\nk = -1\nPRINT a[0, k]\n",
     "DIM a[3]: INT\nk = 1\nPRINT a[0, k]\n", Severity::Error, 3, 12, "k is a FLOAT"},
    {"float_counter", "x = 0.5\nFOR x = 1 TO 2\nNEXT x\n", "x = 5\nFOR x = 1 TO 2\nNEXT x\n",
     Severity::Error, 2, 5, "a FOR counter must be an INT or UINT"},
};

// Holds no state of its own; it only ties the parameter type to the test, so each row runs and
// fails as a separate test.
class CheckCaseTest : public testing::TestWithParam<CheckCase> {};

// Gives one line per diagnostic, such as "2:6: message", for use in failure output. An empty list
// gives an empty string, which CommentsAndLiteralsHoldNoMistakes relies on when it compares with
// "". File name and severity are left out, so a mismatch in severity does not show here.
std::string Describe(const std::vector<Diagnostic>& diagnostics) {
  std::string text;
  for (const Diagnostic& d : diagnostics) {
    text += std::to_string(d.line) + ":" + std::to_string(d.column) + ": " + d.message + "\n";
  }
  return text;
}

TEST_P(CheckCaseTest, TriggersOnTheMistakeAndNotOnTheNearForm) {
  const CheckCase& c = GetParam();
  const std::vector<Diagnostic> found = CheckSource("t.bas", c.triggers);
  // Needed because the loop compares only diagnostics that match. Without it, a program that
  // brought no matching diagnostic would pass without a single comparison.
  bool seen = false;
  for (const Diagnostic& d : found) {
    if (d.message.find(c.message_part) == std::string::npos) continue;
    seen = true;
    // EXPECT lets the test go on, so a wrong line, column and severity are all reported in one
    // run, and the near form is still tried afterwards.
    EXPECT_EQ(d.line, c.line) << d.message;
    EXPECT_EQ(d.column, c.column) << d.message;
    EXPECT_EQ(d.severity, c.severity) << d.message;
  }
  EXPECT_TRUE(seen) << "no \"" << c.message_part << "\" in:\n" << Describe(found);
  const std::vector<Diagnostic> clean = CheckSource("t.bas", c.passes);
  // Asks for silence from all checks together, so a new check that wrongly fires on ordinary code
  // is likely to show up here in rows that have nothing to do with it.
  EXPECT_TRUE(clean.empty()) << Describe(clean);
}

// Makes one test per row and names it after the row, as in
// Checks/CheckCaseTest.TriggersOnTheMistakeAndNotOnTheNearForm/if_not_closed. Without the naming
// function the tests would be numbered, and adding a row in the middle would shift the names after
// it.
INSTANTIATE_TEST_SUITE_P(Checks, CheckCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(CheckSourceTest, CommentsAndLiteralsHoldNoMistakes) {
  // Each piece puts something that is a mistake in code where it must not count. The first three
  // lines are comments, opened by ', REM and ; in turn. The PRINT line has AND, ; and : inside a
  // literal, and more operators behind a trailing '. The FOR line has a comma and = in its
  // comment, where they must not be taken for part of the loop. The table above shows the same
  // words and signs being reported when they stand in code.
  const char* source =
      "' a AND b: c = 1\n"
      "REM NOT a\n"
      "; x += 1\n"
      "PRINT \"a AND b; c: d\"   ' AND OR MOD : ; \\\n"
      "FOR i = 1 TO 10 STEP 2   ' counter, = here\n"
      "NEXT i\n";
  // Comparing the described text rather than testing for an empty list makes a failure print the
  // unwanted diagnostics.
  EXPECT_EQ(Describe(CheckSource("t.bas", source)), "");
}

TEST(CheckSourceTest, ByteOrderMarkAndCrLfKeepLinesAndColumns) {
  // The text starts with the three bytes of a UTF-8 byte order mark, and its lines end in CR LF.
  // The escape \xBF stops before PRINT only because P is no hexadecimal digit; a first word
  // starting with A to F would be drawn into the escape.
  const std::vector<Diagnostic> found = CheckSource("t.bas", "\xEF\xBB\xBFPRINT 1\r\nGOTO nowhere\r\n");
  // Stops the test here if the count is wrong, because the lines below index found[0]. A count of
  // exactly one also shows that the mark and the carriage returns bring no diagnostics of their
  // own.
  ASSERT_EQ(found.size(), 1u) << Describe(found);
  // GOTO stands on the second line; counting CR and LF as separate line ends would make it the
  // third.
  EXPECT_EQ(found[0].line, 2);
  // GOTO and the blank take columns 1 to 5, so the label name starts at 6.
  EXPECT_EQ(found[0].column, 6);
}

TEST(CheckSourceTest, FormatShowsTheLineAndACaretUnderTheColumn) {
  const Diagnostic diagnostic{"p.bas", 3, 7, Severity::Error, "no label x"};
  // The tab is column 1, GOTO takes 2 to 5, the blank 6 and x is 7. The caret line repeats the tab
  // and then has five blanks, so the caret stands under x whatever tab width the terminal uses.
  EXPECT_EQ(FormatDiagnostic(diagnostic, "\tGOTO x"),
            "p.bas:3:7: error: no label x\n\tGOTO x\n\t     ^\n");
  const Diagnostic warning{"p.bas", 1, 4, Severity::Warning, "w"};
  // The first letter is one character of two bytes, C3 A9, so the = sign is at byte column 4 but
  // only third on screen. The caret therefore follows two blanks, not three: the column counts
  // bytes, while the padding counts characters.
  EXPECT_EQ(FormatDiagnostic(warning, "\xC3\xA9 = 1"), "p.bas:1:4: warning: w\n\xC3\xA9 = 1\n  ^\n");
}

TEST(CheckSourceTest, OddInputNeverCrashes) {
  // Fragments that stop where a parser expects more: empty text, lone keywords, a quote, brackets
  // or parentheses left open, an operator with nothing on one side, closers without openers. The
  // bytes FF E0 E0 are not valid UTF-8; E0 announces a three-byte character that never comes. Most
  // entries also lack a final line feed, so the last line ends with the text itself.
  const char* sources[] = {"", "\n\n", "\"", "IF", "NEXT", "FOR", "SUB", "CALL", "LET", "[", "a[",
                           "a[x", ":", "x=", "= 5", "END IF\nEND IF", "DECLARE \"lib\"",
                           "DIM a[: ", "SELECT\nCASE ,", "\xFF\xE0\xE0", "IF a THEN ELSE",
                           "GOTO $x", "#p = #", "a(((((", "]]]]"};
  // The diagnostics are dropped on purpose: returning at all is the whole test. A crash would end
  // the test program here, without naming the source that caused it.
  for (const char* source : sources) CheckSource("t.bas", source);
}

}  // namespace
}  // namespace linerun::tool
