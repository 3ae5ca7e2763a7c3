#include "linerun/tokenizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "linerun/keywords.h"
#include "tool_bytes.h"

namespace linerun::tool {
namespace {

struct Case {
  std::string source;
  std::string expected;
};

// Both sides pass through Visible before they are compared. EXPECT does not stop at a mismatch, so
// one run reports each wrong case of a table.
void ExpectTokenizes(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(Visible(Tokenize(c.source)), Visible(c.expected)) << "source: " << c.source;
  }
}

TEST(TokenizerFormat, TokensAndReferencesHaveTheDocumentedBytes) {
  // A command is byte FF and two digits, each E0 plus four bits of the opcode: 21 is 0x15 and
  // gives E1 E5, 120 is 0x78 and gives E7 E8.
  EXPECT_EQ(Tokenize("PRINT"), std::string("\xFF\xE0\xE0"));
  EXPECT_EQ(Tokenize("{op 21}"), std::string("\xFF\xE1\xE5"));
  EXPECT_EQ(Tokenize("CALLLIB"), std::string("\xFF\xE7\xE8"));
  // A reference is byte FE, then E0 plus the entry divided by 16, then E0 plus the remainder. 293
  // is 18 * 16 + 5, giving F2 E5; the highest entry, 511, is 31 * 16 + 15 and gives FF EF.
  EXPECT_EQ(Tokenize("@N29"), std::string("\xFE\xF2\xE5"));  // entry 293
  EXPECT_EQ(Tokenize("{const 511}"), std::string("\xFE\xFF\xEF"));
}

// The first word of a line, after any blanks, is matched without regard to case, and the blanks
// are kept. Two spellings may share an opcode, as CALL and GOSUB do with 44.
TEST(Tokenizer, KeywordsInStatementPositionBecomeTokens) {
  ExpectTokenizes({
      {"PRINT x", Op(0) + " x"},
      {"  print x", "  " + Op(0) + " x"},
      {"\tGoSub start", "\t" + Op(44) + " start"},
      {"CALL start", Op(44) + " start"},
      {"WEND", Op(5)},
      {"EndWhile", Op(5)},
      {"UNTIL x > 3", Op(79) + " x > 3"},
      {"PRINT(x)", Op(0) + "(x)"},
      // Only the first word: the rest of the line is not a statement.
      {"PRINT PRINT GOTO", Op(0) + " PRINT GOTO"},
      {"DIM n AS INT", Op(21) + " n AS INT"},
      {"x = 5", "x = 5"},
      {"start:", "start:"},
  });
}

// Away from the start of a line a word such as LEN may be a name, so only a following parenthesis,
// with blanks allowed between, makes it a command. One line can hold both uses: INT stays a type
// after AS and becomes 107 before (2.5). The $ is part of the word, so STR(1) is no keyword.
TEST(Tokenizer, KeywordsElsewhereBecomeTokensOnlyBeforeParenthesis) {
  ExpectTokenizes({
      {"x = LEN(a$)", "x = " + Op(65) + "(a$)"},
      {"x = len  \t(a$)", "x = " + Op(65) + "  \t(a$)"},
      {"x = MID$(a$, 1) + chr$(65)", "x = " + Op(61) + "(a$, 1) + " + Op(69) + "(65)"},
      {"DIM n AS INT: n = INT(2.5)", Op(21) + " n AS INT: n = " + Op(107) + "(2.5)"},
      {"x = LEN + 1", "x = LEN + 1"},
      {"PRINT LEN", Op(0) + " LEN"},
      {"x = STR(1) + STR$(1)", "x = STR(1) + " + Op(80) + "(1)"},
  });
}

// These words take no arguments, so no parenthesis can be asked for and they are replaced in
// expressions too. Only whole words count: TIMER2, and INKEY without its $, stay as they are.
TEST(Tokenizer, ZeroArgumentFunctionsBecomeTokensWherever) {
  ExpectTokenizes({
      {"k$ = INKEY$", "k$ = " + Op(39)},
      {"PRINT date$; Time$; TIMER; APPDIR$; zero",
       Op(0) + " " + Op(70) + "; " + Op(71) + "; " + Op(72) + "; " + Op(171) + "; " + Op(223)},
      {"TIMER", Op(72)},
      {"x = TIME + TIMER2 + INKEY", "x = TIME + TIMER2 + INKEY"},
  });
}

// The blanks between the two words vanish with them. When the second word is not an exact match,
// as in END IFFY, the first is taken alone and the rest is left. LOOP UNTIL and LOOP both give 79
// and differ only in whether a condition follows.
TEST(Tokenizer, TwoWordFormsBecomeOneToken) {
  ExpectTokenizes({
      {"END IF", Op(7)},
      {"end   if", Op(7)},
      {"ENDIF", Op(7)},
      {"END SELECT", Op(43)},
      {"End Type", Op(75)},
      {"END\tWHILE", Op(5)},
      {"CASE ELSE", Op(52)},
      {"CASEELSE", Op(52)},
      {"LOOP UNTIL x > 3", Op(79) + " x > 3"},
      {"LOOP", Op(79)},
      {"END", Op(22)},
      {"END IFFY", Op(22) + " IFFY"},
      {"CASE 1, 2", Op(42) + " 1, 2"},
      // Not in statement position: the words stay.
      {"x = END IF", "x = END IF"},
  });
}

// THEN (218) and ELSE (55) each open a new statement position, which is why PRINT and GOTO after
// them become tokens. A THEN at the end of the line is removed, so its absence marks the block
// form; in IF a THEN IF b THEN only the last one goes. Text in quotes does not count as THEN.
TEST(Tokenizer, IfLinesTokeniseThenElseAndTheStatementsAfterThem) {
  ExpectTokenizes({
      {"IF x THEN PRINT 1 ELSE PRINT 2",
       Op(6) + " x " + Op(218) + " " + Op(0) + " 1 " + Op(55) + " " + Op(0) + " 2"},
      {"if x then y = 1 else goto done",
       Op(6) + " x " + Op(218) + " y = 1 " + Op(55) + " " + Op(13) + " done"},
      {"IF (a)THEN(b)", Op(6) + " (a)" + Op(218) + "(b)"},
      {"IF x THEN LOOP UNTIL y", Op(6) + " x " + Op(218) + " " + Op(79) + " y"},
      {"IF a THEN IF b THEN PRINT 1",
       Op(6) + " a " + Op(218) + " " + Op(6) + " b " + Op(218) + " " + Op(0) + " 1"},
      // A THEN ending the line goes with the blanks around it: the block form.
      {"IF a > 1 THEN", Op(6) + " a > 1"},
      {"  IF a > 1  then \t ", "  " + Op(6) + " a > 1"},
      {"IF a THEN IF b THEN", Op(6) + " a " + Op(218) + " " + Op(6) + " b"},
      {"IF s$ = \"THEN ELSE\" THEN", Op(6) + " s$ = \"THEN ELSE\""},
      // THEN and ELSE are IF-line words only.
      {"PRINT then, else", Op(0) + " then, else"},
      {"ELSE", Op(55)},
  });
}

// The '=', TO and STEP each become a comma and a blank, and blanks around them go: "i=1  to 10
// step -2" gives "i, 1, 10, -2". A comma ahead of any '=' means the line already has the comma
// form, so in "FOR i, 1, a = b" the '=' is a comparison and must stay.
TEST(Tokenizer, ForLinesTakeTheCommaForm) {
  ExpectTokenizes({
      {"FOR i = 1 TO 10", Op(2) + " i, 1, 10"},
      {"for  i=1  to 10  step -2  ", Op(2) + " i, 1, 10, -2"},
      {"  FOR i = 10 TO 1 STEP -1", "  " + Op(2) + " i, 10, 1, -1"},
      {"FOR i, 1, 10", Op(2) + " i, 1, 10"},
      {"FOR i,1,10, 2", Op(2) + " i,1,10, 2"},
      {"FOR i, 1, a = b", Op(2) + " i, 1, a = b"},
      // TO and STEP only as whole words, outside literals and parentheses.
      {"FOR total = top TO stop", Op(2) + " total, top, stop"},
      {"FOR i = f(x TO y) TO \"TO\"", Op(2) + " i, f(x TO y), \"TO\""},
      {"FOR i = LEN(a$) TO max(1, 2)", Op(2) + " i, " + Op(65) + "(a$), max(1, 2)"},
      {"FOR i = @TRUE TO TIMER STEP {const 60}",
       Op(2) + " i, " + Ref(5) + ", " + Op(72) + ", " + Ref(60)},
  });
}

// Only the first '=' outside parentheses is the assignment. In LEN(t$) = 3 on the right side the
// sign is a comparison and is kept. Unlike a FOR line, a LET line keeps blanks at its end, as "1,
// 2 " shows.
TEST(Tokenizer, LetLinesTakeTheCommaForm) {
  ExpectTokenizes({
      {"LET x = 5", Op(20) + " x, 5"},
      {"let  a(i)  =   1, 2 ", Op(20) + " a(i), 1, 2 "},
      {"LET a(LEN(s$)) = LEN(t$) = 3", Op(20) + " a(" + Op(65) + "(s$)), " + Op(65) + "(t$) = 3"},
      {"LET s$ = \"a = b\"", Op(20) + " s$, \"a = b\""},
      // Already in the comma form, or no '=' at all: only the keyword changes.
      {"LET x, a = b", Op(20) + " x, a = b"},
      {"LET x", Op(20) + " x"},
  });
}

// Square brackets nest like parentheses: a comma or '=' inside them is no
// place to cut, in LET and FOR alike.
TEST(Tokenizer, BracketsHideCommasAndEquals) {
  // If brackets did not hide it, the comma in "LET grid[1,2] = 5" would come before the '=' and
  // pass for the comma form, leaving the '=' in place. Quotes count inside brackets too, so the
  // "]" in m["]", 1] closes nothing.
  ExpectTokenizes({
      {"LET grid[1,2] = 5", Op(20) + " grid[1,2], 5"},
      {"LET m[0,0] = 2, -3, -2, 1", Op(20) + " m[0,0], 2, -3, -2, 1"},
      {"LET m[a[1,2], f(3, 4)] = [1,2]", Op(20) + " m[a[1,2], f(3, 4)], [1,2]"},
      {"LET m[i = j, 1] = 1", Op(20) + " m[i = j, 1], 1"},
      {"LET r.cells[1,2].n = 7", Op(20) + " r.cells[1,2].n, 7"},
      {"LET m[\"]\", 1] = 2", Op(20) + " m[\"]\", 1], 2"},
      {"FOR g[i,j] = 1 TO 3", Op(2) + " g[i,j], 1, 3"},
      {"FOR i = b[1,2] TO b[3,4] STEP s[0,1]", Op(2) + " i, b[1,2], b[3,4], s[0,1]"},
      {"FOR i = b[TO, 2] TO 3", Op(2) + " i, b[TO, 2], 3"},
      {"FOR g[i,j], 1, 3", Op(2) + " g[i,j], 1, 3"},
      // A stray closing bracket does not make the depth negative.
      {"LET x] = 1, 2", Op(20) + " x], 1, 2"},
  });
}

// An apostrophe outside a literal ends the code of a line: the comment goes
// with the blanks before it, before any other rule sees the line.
TEST(Tokenizer, CommentsAtLineEndsAreDropped) {
  // The comment has to go first because its words could change the rewriting: in "LET x = 1 ' = 2,
  // 3" the sign and comma belong to the comment, and a THEN followed only by a comment must count
  // as the end of its line. A quote left open runs to the line end and keeps its apostrophe. Line
  // ends survive, including \r\n.
  ExpectTokenizes({
      {"FOR i = 1 TO 10 STEP 2   ' counter, step", Op(2) + " i, 1, 10, 2"},
      {"FOR i, 1, 10\t' a, b", Op(2) + " i, 1, 10"},
      {"WHILE n < 10  ' test", Op(4) + " n < 10"},
      {"LET x = 1 ' = 2, 3", Op(20) + " x, 1"},
      {"LET grid[1,2] = 5 ' a[1,2] = 6", Op(20) + " grid[1,2], 5"},
      {"x = 5' five", "x = 5"},
      {"PRINT \"it's\", a$ ' it's", Op(0) + " \"it's\", a$"},
      {"PRINT \"a ' b\" + \"'\"", Op(0) + " \"a ' b\" + \"'\""},
      {"PRINT \"open ' still literal", Op(0) + " \"open ' still literal"},
      // A THEN before a comment still ends the line: the block form.
      {"IF a > 1 THEN ' big", Op(6) + " a > 1"},
      {"IF a THEN PRINT 1 ELSE PRINT 2 ' two", Op(6) + " a " + Op(218) + " " + Op(0) + " 1 " +
                                                   Op(55) + " " + Op(0) + " 2"},
      {"ELSE ' otherwise", Op(55)},
      {"END IF ' done", Op(7)},
      {"NEXT i ' next", Op(3) + " i"},
      {"SUB k ' helper", Op(56) + " k"},
      {"start: ' label", "start:"},
      {"  GOSUB start ' call", "  " + Op(44) + " start"},
      {"x = LEN(a$) 'LEN(b$) @TRUE {op 1}", "x = " + Op(65) + "(a$)"},
      {"x = 1 ' a\r\ny = 2 ' b\r\n", "x = 1\r\ny = 2\r\n"},
      // Comment lines and REM lines keep their text, apostrophes included.
      {"  ' it's a comment, x = 1", "  ' it's a comment, x = 1"},
      {"; it's", "; it's"},
      {"REM it's here", "' it's here"},
  });
}

TEST(Tokenizer, ByteOrderMarkAtTheStartIsDropped) {
  ExpectTokenizes({
      {"\xEF\xBB\xBFPRINT 1\n", Op(0) + " 1\n"},
      {"\xEF\xBB\xBF\n", "\n"},
      // A file saved again by such an editor: every mark at the start goes,
      // so that its listing tokenises back to the same text.
      {"\xEF\xBB\xBF\xEF\xBB\xBFPRINT 1\n", Op(0) + " 1\n"},
      {"\xEF\xBB", "\xEF\xBB"},
      // Only at the very start of the file.
      {"x = 1\n\xEF\xBB\xBFPRINT 1", "x = 1\n\xEF\xBB\xBFPRINT 1"},
  });
}

// Names match without regard to case and only as a whole: @TRUEX and @TRUE$ are not @TRUE. The @
// also hides keywords, so @LEN(1) does not become a command.
TEST(Tokenizer, ConstantNamesBecomeReferences) {
  ExpectTokenizes({
      {"x = @TRUE", "x = " + Ref(5)},
      {"x = @mb_yesno+@n29", "x = " + Ref(9) + "+" + Ref(293)},
      {"x = @VK_F12 + @LVN_KEYDOWN", "x = " + Ref(111) + " + " + Ref(244)},
      // Names the table does not have are named values, kept for run time.
      {"x = @total + @TRUEX + @TRUE$", "x = @total + @TRUEX + @TRUE$"},
      {"@LEN(1) @", "@LEN(1) @"},
      {"PRINT \"@TRUE\"", Op(0) + " \"@TRUE\""},
  });
}

// The form is strict: small letters, one blank, no sign, and a number up to 255 for op or 511 for
// const. Whatever breaks a rule, such as {op 256} or {op 0001}, stays as plain text instead of
// being mended or refused.
TEST(Tokenizer, EscapesReachAnyOpcodeAndEntry) {
  ExpectTokenizes({
      {"{op 21} a", Op(21) + " a"},
      {"x = {op 0}{op 255}", "x = " + Op(0) + Op(255)},
      {"x = {const 0} + {const 511}", "x = " + Ref(0) + " + " + Ref(511)},
      {"x = {op 256} {const 512} {op -1} {Op 1} {op  1} {op 1 {op} {op 0001}",
       "x = {op 256} {const 512} {op -1} {Op 1} {op  1} {op 1 {op} {op 0001}"},
      {"PRINT \"{op 1}\"", Op(0) + " \"{op 1}\""},
      {"x = {const 9", "x = {const 9"},
  });
}

// REM shrinks to an apostrophe, while lines that already start with an apostrophe or a semicolon
// are copied whole. Nothing inside is tokenised, not even {op 1}. REMARK is a longer word and
// remains a name.
TEST(Tokenizer, CommentsAreCopied) {
  ExpectTokenizes({
      {"REM PRINT LEN(x) @TRUE {op 1}", "' PRINT LEN(x) @TRUE {op 1}"},
      {"  rem", "  '"},
      {"REMARK = 1", "REMARK = 1"},
      {"' PRINT LEN(x)", "' PRINT LEN(x)"},
      {"  ; PRINT TIMER", "  ; PRINT TIMER"},
  });
}

// A letter, digit or underscore just before LEN makes it part of a longer word, as in 10LEN or
// a_LEN. Byte C3 is none of these, so the LEN after it is a keyword.
TEST(Tokenizer, LiteralsAndLongerWordsHideKeywords) {
  ExpectTokenizes({
      {"PRINT \"LEN(x) TIMER\", LEN(x)", Op(0) + " \"LEN(x) TIMER\", " + Op(65) + "(x)"},
      {"PRINT \"open LEN(x)", Op(0) + " \"open LEN(x)"},
      {"PRINTER = LENGTH(3)", "PRINTER = LENGTH(3)"},
      {"x = 1e3 + 0x1F + 10LEN(2) + _len(2) + a_LEN(2)",
       "x = 1e3 + 0x1F + 10LEN(2) + _len(2) + a_LEN(2)"},
      {"x = \xC3LEN(2)", "x = \xC3" + Op(65) + "(2)"},
  });
}

// Counts line feeds only, so \r\n is one line and a last line without an end is not counted.
size_t CountLines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Tokenising works line by line and must not add or lose a line, so that line numbers still fit
// the source. An unclosed quote therefore ends with its line: after PRINT "a the next PRINT is a
// command again.
TEST(Tokenizer, KeepsEveryLineAndLineEnd) {
  ExpectTokenizes({
      {"PRINT 1\r\nPRINT 2\nPRINT 3", Op(0) + " 1\r\n" + Op(0) + " 2\n" + Op(0) + " 3"},
      {"IF a THEN\r\nEND IF\r\n", Op(6) + " a\r\n" + Op(7) + "\r\n"},
      {"\n\r\n\n", "\n\r\n\n"},
      {"PRINT \"a\nPRINT 1\n", Op(0) + " \"a\n" + Op(0) + " 1\n"},
      {"REM a\r\n' b\r\nFOR i = 1 TO 2\r\n", "' a\r\n' b\r\n" + Op(2) + " i, 1, 2\r\n"},
      {"", ""},
  });
  // Five line ends: one with \r, an empty line, lines that get rewritten, and a last line without
  // an end.
  const std::string program = "x = 1\r\n\nFOR i = 1 TO 3\nIF x THEN\n  PRINT i\nNEXT";
  EXPECT_EQ(CountLines(Tokenize(program)), CountLines(program));
}

// Program text has command tokens where statements start; a byte 255
// anywhere else is a character of the source.
TEST(Tokenizer, HoldsTokensOnlyWithCommandTokensAtStatementStarts) {
  EXPECT_FALSE(HoldsTokens("PRINT 1\nx = LEN(a$)"));
  EXPECT_TRUE(HoldsTokens(Tokenize("x = 1\nPRINT x")));
  EXPECT_TRUE(HoldsTokens(Tokenize("x = 1\r\n  FOR i = 1 TO 2")));
  // A reference starts with byte 254, not 255, so constants alone do not make a text count as
  // tokenised.
  EXPECT_FALSE(HoldsTokens(Tokenize("x = @TRUE")));
  EXPECT_FALSE(HoldsTokens("' caf\xE9 na\xEFve \xFF\xE0\xE0\nPRINT 1"));
  EXPECT_FALSE(HoldsTokens("x$ = \"\xFF\xE0\xE0\""));
  // The third byte is missing here, and in the next case the bytes after 255 are not token digits;
  // a lone 255 is not enough.
  EXPECT_FALSE(HoldsTokens("\xFF\xE0"));
  EXPECT_FALSE(HoldsTokens("\xFFxy = 1"));
  // Blanks before the token are allowed, and the comment line above it does not end the search.
  EXPECT_TRUE(HoldsTokens("' comment\n\t\xFF\xE0\xE0 1"));
}

// Every keyword of the language page with its opcode, to catch a keyword
// bound to the wrong opcode name.
TEST(Keywords, EveryKeywordHasItsOpcode) {
  // Several words share an opcode on purpose: WEND and ENDWHILE are 5, CALL and GOSUB 44, UNTIL
  // and LOOP 79. A new keyword needs its row here to be checked.
  const std::vector<std::pair<std::string, int>> keywords = {
      {"PRINT", 0},       {"INPUT", 1},        {"FOR", 2},          {"NEXT", 3},
      {"WHILE", 4},       {"WEND", 5},         {"ENDWHILE", 5},     {"IF", 6},
      {"ENDIF", 7},       {"GOTO", 13},        {"OPEN", 14},        {"CLOSE", 15},
      {"READ", 16},       {"WRITE", 17},       {"LET", 20},         {"DIM", 21},
      {"END", 22},        {"LABEL", 23},       {"ERASE", 25},       {"LOCATE", 27},
      {"SHELLOPEN", 36},  {"DECIMALS", 37},    {"INKEY$", 39},      {"SELECT", 41},
      {"CASE", 42},       {"ENDSELECT", 43},   {"CALL", 44},        {"GOSUB", 44},
      {"RETURN", 45},     {"CASEELSE", 52},    {"HEX$", 53},        {"ELSE", 55},
      {"SUB", 56},        {"MID$", 61},        {"LEFT$", 62},       {"RIGHT$", 63},
      {"JOIN$", 64},      {"LEN", 65},         {"JUMP", 66},        {"ASC", 68},
      {"CHR$", 69},       {"DATE$", 70},       {"TIME$", 71},       {"TIMER", 72},
      {"VAL", 73},        {"TYPE", 74},        {"ENDTYPE", 75},     {"DO", 78},
      {"UNTIL", 79},      {"LOOP", 79},        {"STR$", 80},        {"STRING$", 81},
      {"SPACE$", 82},     {"DECLARE", 83},     {"LTRIM$", 84},      {"RTRIM$", 85},
      {"CLS", 86},        {"INSTR", 87},       {"COLOR", 88},       {"SIN", 95},
      {"COS", 96},        {"TAN", 97},         {"ASIN", 98},        {"ACOS", 99},
      {"ATAN", 100},      {"ABS", 101},        {"CEIL", 102},       {"FLOOR", 103},
      {"SQR", 104},       {"EXP", 105},        {"RND", 106},        {"INT", 107},
      {"SINH", 108},      {"COSH", 109},       {"TANH", 110},       {"LOG", 111},
      {"LOG10", 112},     {"SGN", 113},        {"EOF", 116},        {"SEEK", 117},
      {"GET", 118},       {"PUT", 119},        {"CALLLIB", 120},    {"UCASE$", 121},
      {"LCASE$", 122},    {"CONST", 123},      {"MEMALLOC", 142},   {"MEMFREE", 143},
      {"MEMREAD", 144},   {"MEMWRITE", 145},   {"PLAYSOUND", 153},  {"NOT", 154},
      {"DEFNAME", 155},   {"MSGBOX", 168},     {"APPDIR$", 171},    {"KEYSTATE", 178},
      {"FILECOPY", 199},  {"KILL", 200},       {"MKDIR", 201},      {"RMDIR", 202},
      {"UNLOADLIB", 203}, {"OVERWRITE", 204},  {"DIROPEN", 205},    {"DIRNEXT$", 206},
      {"DIRCLOSE", 207},  {"TARGETTYPE", 213}, {"HASBLOCK", 214},   {"FORMAT$", 215},
      {"NEW", 216},       {"DISPOSE", 217},    {"THEN", 218},       {"ZERO", 223},
      {"GETRESOURCE", 240}, {"AUTODIM", 243},
  };
  for (const auto& [word, opcode] : keywords) {
    // Each word opens the line, where no parenthesis is needed, so functions such as LEN can be
    // checked in the same way as statements. The x after it contains no '=', so FOR and LET lines
    // are not rewritten.
    EXPECT_EQ(Visible(Tokenize(word + " x")), Visible(Op(opcode) + " x")) << word;
  }
}

// What the lister writes for an opcode must tokenise back to that opcode.
TEST(Keywords, EveryListingSpellingTokenisesBack) {
  // Tries each value an opcode byte can have. An empty spelling means the lister has no word for
  // that opcode, and there is nothing to tokenise back.
  for (int opcode = 0; opcode < 256; ++opcode) {
    const std::string spelling(ListingSpelling(opcode));
    if (spelling.empty()) continue;
    EXPECT_EQ(Visible(Tokenize(spelling)), Visible(Op(opcode))) << spelling;
  }
  // Fixed points, because the loop alone would also pass if each spelling were empty. They settle
  // that 8 has no word, that 7 is written as two words, and that LOOP is chosen over UNTIL for 79.
  EXPECT_EQ(ListingSpelling(8), "");
  EXPECT_EQ(ListingSpelling(7), "END IF");
  EXPECT_EQ(ListingSpelling(79), "LOOP");
}

}  // namespace
}  // namespace linerun::tool
