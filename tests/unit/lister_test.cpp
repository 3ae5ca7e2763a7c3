#include "linerun/lister.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "linerun/tokenizer.h"
#include "tool_bytes.h"

namespace linerun::tool {
namespace {

// A copy of `text` in a heap block of its exact size, so that the sanitizers
// see any read past its end (a std::string has its terminator and spare
// capacity behind the last byte).
std::vector<char> ExactCopy(const std::string& text) { return {text.begin(), text.end()}; }

std::string_view View(const std::vector<char>& bytes) { return {bytes.data(), bytes.size()}; }

struct Case {
  std::string tokenized;
  std::string listing;
};

void ExpectLists(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::vector<char> tokenized = ExactCopy(c.tokenized);
    EXPECT_EQ(Visible(List(View(tokenized))), Visible(c.listing)) << "tokenized: " << Visible(c.tokenized);
  }
}

TEST(Lister, TokensBecomeKeywordsAndReferencesNames) {
  ExpectLists({
      {Op(0) + " \"hi\"", "PRINT \"hi\""},
      {Op(6) + " x " + Op(218) + " " + Op(0) + " 1 " + Op(55) + " y = 2",
       "IF x THEN PRINT 1 ELSE y = 2"},
      {Op(6) + " (a)" + Op(218) + "(b)", "IF (a)THEN(b)"},
      {Op(2) + " i, 1, 10", "FOR i, 1, 10"},
      {Op(20) + " x, 5", "LET x, 5"},
      {"x = " + Op(65) + " (a$) + " + Op(72), "x = LEN (a$) + TIMER"},
      // Opcodes with several spellings list in the preferred one.
      {Op(7), "END IF"},
      {Op(43), "END SELECT"},
      {Op(75), "END TYPE"},
      {Op(5), "WEND"},
      {Op(52), "CASE ELSE"},
      {Op(79) + " x > 3", "LOOP x > 3"},
      {Op(44) + " there", "CALL there"},
      // Before "(" a two-word form would read back as two words.
      {"x = " + Op(7) + " (1)", "x = ENDIF (1)"},
      {Op(8) + Op(250) + Op(255), "{op 8}{op 250}{op 255}"},
      {"x = " + Ref(5) + "+" + Ref(293) + " + @mine", "x = @TRUE+@N29 + @mine"},
      {Ref(60) + Ref(496) + Ref(511), "{const 60}{const 496}{const 511}"},
      {"a\r\n" + Op(0) + "\r\n\n", "a\r\nPRINT\r\n\n"},
  });
}

TEST(Lister, MalformedTokensAreCopiedRaw) {
  ExpectLists({
      {"\xFF", "\xFF"},
      {"x\xFE", "x\xFE"},
      {"\xFF\xE0", "\xFF\xE0"},
      {"\xFE\xEF", "\xFE\xEF"},
      // Cut short by a line end: the next line is not taken in.
      {"\xFF\xE0\n\xE0", "\xFF\xE0\n\xE0"},
      {"\xFE\xE0\r\n", "\xFE\xE0\r\n"},
      // A half out of its range. Only an entry's high half reaches 0xFF.
      {"\xFF\xF0\xE0", "\xFF\xF0\xE0"},
      {"\xFF\xE0\xF0", "\xFF\xE0\xF0"},
      {"\xFF\xDF\xE0", "\xFF\xDF\xE0"},
      {"\xFE\xE0\xFF", "\xFE\xE0\xFF"},
      {"\xFE\xDF\xE0", "\xFE\xDF\xE0"},
      // A bad lead byte does not hide the token that follows it (escaped:
      // no statement starts after the stray byte).
      {std::string("\xFF") + Op(0), "\xFF{op 0}"},
      {"\xFE\xFF" + Ref(5), "\xFE\xFF@TRUE"},
  });
}

// Where a keyword would not tokenise back into its token where it stands,
// the listing escapes it; inside a literal only the raw bytes come back.
TEST(Lister, KeywordsThatWouldNotTokeniseBackAreEscaped) {
  ExpectLists({
      {"x = " + Op(0), "x = {op 0}"},
      {std::string("a") + Op(6) + "(1)", "a{op 6}(1)"},
      // A THEN that ends the line would open a block and vanish.
      {Op(6) + " x " + Op(218), "IF x {op 218}"},
      {Op(79) + " UNTIL x", "{op 79} UNTIL x"},
      {Op(0) + " \"" + Op(0) + "\"", "PRINT \"" + Op(0) + "\""},
      {"y = \"" + Ref(5) + "\" + " + Ref(5), "y = \"" + Ref(5) + "\" + @TRUE"},
      // Each item takes the most readable form that keeps the line exact.
      {Op(0) + " x" + Op(65) + "(1); " + Op(65) + "(2)", "PRINT x{op 65}(1); LEN(2)"},
      // A byte-order mark that starts a later line stays (only a file's start
      // drops one), so the keyword after a letter there is escaped too.
      {"1\n\xEF\xBB\xBFx" + Op(42) + "f", "1\n\xEF\xBB\xBFx{op 42}f"},
  });
}

TEST(Lister, ListingTokenisesBackToTheSameLine) {
  for (const std::string source : {
           "x = {op 0}", "a{op 6}(1)", "IF x THEN THEN", "LOOP UNTIL UNTIL x",
           "IF x THEN THEN PRINT 1", "PRINT \"\xFF\xE0\xE0\"", "PRINT{op 0}(1)",
           "{op 6} x THEN", "IF x THEN {op 218}", "ELSE ELSE", "x{const 5}@TRUE",
           "PRINT \"\xFE\xE0\xE5\" @TRUE", "END IF{op 7}", "{op 20} x = 1",
       }) {
    const std::string tokenized = Tokenize(source);
    const std::string listing = List(tokenized);
    EXPECT_EQ(Visible(Tokenize(listing)), Visible(tokenized)) << Visible(source) << " lists as " << Visible(listing);
  }
}

TEST(Lister, ListingTokenisesBackToTheSameProgram) {
  const std::string program =
      "' the sum of squares\r\n"
      "REM PRINT nothing here\r\n"
      "total = 0\n"
      "for i = 1 to 10 step 1\n"
      "  LET total = total + i * i\n"
      "NEXT i\n"
      "FOR j, 1, 3\n"
      "; PRINT nothing here either\n"
      "PRINT \"sum: LEN(\", total; Len (\"x\"); INKEY$; @true; @mine; {const 60}; {op 8}\n"
      "IF total > 300 THEN PRINT \"big\" ELSE PRINT \"small\"\n"
      "IF total > 300 THEN IF x THEN GOSUB there\n"
      "IF total > 300 then  \n"
      "ENDIF\n"
      "SELECT CASE k\n"
      "CASE 1\n"
      "case  else\n"
      "END SELECT\n"
      "TYPE point\n"
      "END TYPE\n"
      "WHILE x < 3: ENDWHILE\n"
      "END WHILE\n"
      "DO\n"
      "LOOP UNTIL x > TIMER\n"
      "x = 1e3 + PRINTER + \"unclosed LEN(";
  const std::string tokenized = Tokenize(program);
  const std::string listing = List(tokenized);
  EXPECT_EQ(Visible(Tokenize(listing)), Visible(tokenized)) << listing;
}

size_t CountLines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }

// Pieces of source and of program text, so random strings reach the rules
// and the token decoder rather than only the copying paths.
const std::vector<std::string> kPieces = {
    "PRINT", "IF",   "THEN",     "ELSE", "FOR",    "TO",     "STEP",  "LET",      "REM",
    "END",   "CASE", "LOOP",     "LEN",  "TIMER",  "x",      "1e3",   "=",        ",",
    "(",     ")",    "\"",       " ",    "\t",     "'",      "@",     "@TRUE",    "{op ",
    "{const ", "511}", "21}",    "}",    "$",      "\n",     "\r\n",  "\r",       "_",
    "\xFF",  "\xFE", "\xE0",     "\xEF", "\xFF\xE0", "\xFE\xFF", std::string(1, '\0'),
};

std::string RandomBytes(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(0, 48);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string text(length(rng), '\0');
  for (char& c : text) c = static_cast<char>(byte(rng));
  return text;
}

std::string RandomPieces(std::mt19937& rng) {
  std::uniform_int_distribution<int> count(0, 24);
  std::uniform_int_distribution<size_t> pick(0, kPieces.size() - 1);
  std::string text;
  for (int n = count(rng); n > 0; --n) text += kPieces[pick(rng)];
  return text;
}

// Run under the sanitizers, this also shows that no input makes either side
// read past its end.
TEST(ToolRobustness, RandomInputKeepsItsLines) {
  std::mt19937 rng(20240613);
  for (int round = 0; round < 4000; ++round) {
    const std::string input = round % 2 == 0 ? RandomBytes(rng) : RandomPieces(rng);
    const std::vector<char> exact_input = ExactCopy(input);
    const std::string tokenized = Tokenize(View(exact_input));
    const std::string listing = List(View(exact_input));
    ASSERT_EQ(CountLines(tokenized), CountLines(input)) << Visible(input);
    ASSERT_EQ(CountLines(listing), CountLines(input)) << Visible(input);
    ASSERT_EQ(Visible(Tokenize(List(tokenized))), Visible(tokenized)) << Visible(input);
    if (input.find_first_of("\xFF\xFE") == std::string::npos) {
      ASSERT_EQ(listing, input) << Visible(input);
    }
  }
}

}  // namespace
}  // namespace linerun::tool
