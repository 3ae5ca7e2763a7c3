#include <gtest/gtest.h>

#include <string>

#include "core/interpreter.h"
#include "test_support.h"

namespace linerun {
namespace {

using testing::ProgramRun;
using testing::Op;

// Ends found from one program text: nesting of the same kind, a single-line
// IF that opens nothing, an ELSE that ends only the false branch at its own
// level, a type body closed by the bare word, and a type opened inside one.
TEST(BlockScan, FindsTheEndOfEachKindOfBlock) {
  const std::string ifToken = Op(6), endIf = Op(7), elseToken = Op(55);
  const std::string select = Op(41), endSelect = Op(43), type = Op(74), endType = Op(75);
  const std::string lines[] = {
      ifToken + " a",                         // 0
      ifToken + " b " + Op(218) + " x",    // 1
      ifToken + " c",                         // 2
      elseToken,                              // 3
      endIf,                                  // 4
      elseToken,                              // 5
      select + " a",                          // 6
      select + " b",                          // 7
      endSelect,                              // 8
      endSelect,                              // 9
      endIf,                                  // 10
      type + " t",                            // 11
      "ENDTYPE",                              // 12
      type + " u",                            // 13
      type + " v",                            // 14
      endType,                                // 15
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  ProgramRun run(text);
  const Interpreter& in = run.interpreter;
  ASSERT_EQ(in.lineCount, 16u);
  struct Case {
    uint32_t opener;
    BlockKind kind;
    int64_t end;
  };
  const Case cases[] = {
      {0, BlockKind::kIfFalse, 5}, {0, BlockKind::kElse, 10},  {2, BlockKind::kIfFalse, 3},
      {5, BlockKind::kElse, 10},   {6, BlockKind::kSelect, 9}, {7, BlockKind::kSelect, 8},
      {9, BlockKind::kSelect, -1}, {11, BlockKind::kType, 12}, {13, BlockKind::kType, -1},
      {14, BlockKind::kType, 15},  {6, BlockKind::kWhile, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(in.FindBlockEnd(c.opener, c.kind), c.end) << "opener " << c.opener;
  }
}

}  // namespace
}  // namespace linerun
