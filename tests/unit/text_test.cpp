/*
 * Checks four small building blocks: bounded text copying, a growing text buffer, a list of named
 * integers and the table that gives out numbers for objects. Each test makes its own objects and
 * needs no running interpreter, so the tests share no state and can run in any order. They look at
 * results and also at what must stay untouched, such as the bytes past a copy.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "core/handle_table.h"
#include "core/named_const_list.h"
#include "core/str_buf.h"

namespace linerun {
namespace {

TEST(CopyText, BoundsAndTheSingleCharacterCase) {
  char buffer[8];
  std::memset(buffer, 'z', sizeof buffer);
  CopyText(buffer, "abcdef", 3);
  EXPECT_STREQ(buffer, "abc");
  // Three letters and the terminator fill indexes 0 to 3, so 4 is the first that must keep its
  // filler.
  EXPECT_EQ(buffer[4], 'z') << "nothing beyond n + 1 bytes is written";

  std::memset(buffer, 'z', sizeof buffer);
  CopyText(buffer, "ab", 5);
  EXPECT_STREQ(buffer, "ab");

  std::memset(buffer, 'z', sizeof buffer);
  CopyText(buffer, "xyz", 0);
  EXPECT_EQ(buffer[0], 'x');
  EXPECT_EQ(buffer[1], 'z') << "n of 0 writes one character and no terminator";

  std::memset(buffer, 'z', sizeof buffer);
  // A negative count writes nothing yet still returns the destination, while a null on either side
  // returns null.
  EXPECT_EQ(CopyText(buffer, "xyz", -1), buffer);
  EXPECT_EQ(buffer[0], 'z');
  EXPECT_EQ(CopyText(nullptr, "x", 1), nullptr);
  EXPECT_EQ(CopyText(buffer, nullptr, 1), nullptr);
}

TEST(StrBuf, AssignAppendAndTrim) {
  StrBuf text;
  EXPECT_TRUE(text.empty());
  ASSERT_TRUE(text.Assign("hello"));
  // "hello" needs 6 bytes with its terminator, so at least 100 more are kept for appending.
  EXPECT_GE(text.capacity(), 106u);
  ASSERT_TRUE(text.Append(" world \t\n"));
  EXPECT_STREQ(text.text(), "hello world \t\n");
  text.TrimTrailingWhiteSpace();
  EXPECT_STREQ(text.text(), "hello world");
  StrBuf letter;
  ASSERT_TRUE(text.CharAt(4, letter));
  EXPECT_STREQ(letter.text(), "o");
  // An index past the end succeeds and gives empty text, replacing the "o" from before.
  ASSERT_TRUE(text.CharAt(99, letter));
  EXPECT_STREQ(letter.text(), "");
  const size_t capacity = text.capacity();
  ASSERT_TRUE(text.Assign(nullptr));
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(text.capacity(), capacity) << "emptying keeps the block";
  StrBuf copy;
  ASSERT_TRUE(copy.Assign(letter));
  EXPECT_STREQ(copy.text(), "");
}

TEST(NamedConstList, SetReplacesAndNamesKeepTheirCase) {
  NamedConstList list;
  list.Set("WIDTH", 10);
  list.Set("WIDTH", 20);
  list.Set("width", 5);
  int32_t value = 0;
  ASSERT_TRUE(list.Get("WIDTH", value));
  EXPECT_EQ(value, 20);
  ASSERT_TRUE(list.Get("width", value));
  EXPECT_EQ(value, 5);
  // Neither stored spelling matches this mixed one, so lookup must not fold case.
  EXPECT_FALSE(list.Get("Width", value));
  list.Clear();
  EXPECT_FALSE(list.Get("WIDTH", value));
}

TEST(HandleTable, RefusesStaleForgedAndMismatchedHandles) {
  HandleTable table;
  int object = 0;
  const uint32_t handle = table.Issue(HandleKind::Stream, &object);
  ASSERT_NE(handle, 0u);
  EXPECT_EQ(table.Resolve(handle, HandleKind::Stream), &object);
  // A live number asked for under another kind gives null, the same answer as for 0 or a number
  // not issued.
  EXPECT_EQ(table.Resolve(handle, HandleKind::MemoryBlock), nullptr);
  EXPECT_EQ(table.Resolve(0, HandleKind::Stream), nullptr);
  EXPECT_EQ(table.Resolve(handle + 1000, HandleKind::Stream), nullptr);
  EXPECT_EQ(table.Release(handle, HandleKind::Stream), &object);
  EXPECT_EQ(table.Resolve(handle, HandleKind::Stream), nullptr);
  EXPECT_EQ(table.Release(handle, HandleKind::Stream), nullptr);
  const uint32_t next = table.Issue(HandleKind::Stream, &object);
  EXPECT_NE(next, handle) << "a released number is not handed out again";
}

}  // namespace
}  // namespace linerun
