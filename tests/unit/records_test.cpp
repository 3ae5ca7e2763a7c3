// The record layout of user-type instances, in memory and in files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "linerun/tokenizer.h"
#include "platform/files.h"
#include "symbols/records.h"
#include "test_support.h"

namespace linerun {
namespace {

// The last line runs when the fixture is built and gives the members values with distinct bytes:
// 258 is 0x0102 and 772 is 0x0304, so a swapped byte order or member order shows up in the stored
// record. s is given two characters out of three, and parts[0] is left unset to show up as zeros.
const char kTypes[] =
    "TYPE INNER\n  DIM c: CHAR\n  DIM w: WORD\nEND TYPE\n"
    "TYPE OUTER\n  DIM n: INT\n  DIM s[3]: ISTRING\n  DIM parts[2]: INNER\n  DIM h: BFILE\nEND TYPE\n"
    "DIM o: OUTER\no.n = 258\no.s = \"ab\"\no.parts[1].c = \"Z\"\no.parts[1].w = 772\n";

// Runs kTypes anew for each test, so members changed by one test do not reach the next. The
// program runs while run_ is constructed, before SetUp looks up its symbols.
class RecordsTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes the test framework skip the test body, so the tests use instance_
  // without checking it again.
  void SetUp() override {
    ASSERT_TRUE(run_.initialised) << run_.interpreter.errorText << " " << int(run_.interpreter.errorCode);
    ASSERT_FALSE(run_.interpreter.reported) << run_.interpreter.reportedCode;
    std::string name = "o";
    Symbol* o = in().FindSymbol(name.data(), nullptr, false);
    ASSERT_NE(o, nullptr);
    instance_ = in().InstanceAt(o->data);
    ASSERT_NE(instance_, nullptr);
    // Four different bytes, none of them 0x41, so the store test can see their order and the load
    // test can tell a kept handle from an overwritten one.
    const uint32_t handle = 0x01020304;
    std::memcpy(Member("h")->data, &handle, 4);
  }
  Interpreter& in() { return run_.interpreter; }
  // The path is relative to o, so "parts[1].c" looks up "o.parts[1].c". It must name an existing
  // member, because callers dereference the result directly.
  Symbol* Member(const char* path) {
    std::string name = std::string("o.") + path;
    return in().FindSymbol(name.data(), nullptr, false);
  }

  testing::ProgramRun run_{tool::Tokenize(kTypes)};
  Symbol* instance_ = nullptr;
};

// n (4), s (4), parts[0].c, parts[0].w, parts[1].c, parts[1].w (6), h (4).
const unsigned char kLayout[] = {2, 1, 0, 0, 'a', 'b', 0, 0, 0, 0, 0, 'Z', 4, 3, 4, 3, 2, 1};

TEST_F(RecordsTest, StoreWritesTheMembersInDeclarationOrder) {
  ASSERT_EQ(RecordSize(in(), instance_), sizeof kLayout);
  // The four extra 0xEE bytes are a guard: the record takes 18 bytes, and buffer[18] must still be
  // 0xEE afterwards.
  std::vector<unsigned char> buffer(sizeof kLayout + 4, 0xEE);
  EXPECT_EQ(StoreRecord(in(), buffer.data(), instance_), buffer.data() + sizeof kLayout);
  EXPECT_EQ(std::memcmp(buffer.data(), kLayout, sizeof kLayout), 0);
  EXPECT_EQ(buffer[sizeof kLayout], 0xEE) << "nothing past the record";
  EXPECT_EQ(StoreRecord(in(), buffer.data(), nullptr), buffer.data()) << "an absent instance stores nothing";
}

TEST_F(RecordsTest, LoadFillsMembersButKeepsLiveReferences) {
  // With every byte 0x41, s would have no terminator of its own, so "AAA" shows that the fourth
  // byte is replaced by one. The handle's four bytes are skipped but still counted, since the
  // returned pointer is 18 bytes on.
  std::vector<unsigned char> bytes(sizeof kLayout, 0x41);
  EXPECT_EQ(LoadRecord(in(), bytes.data(), instance_), bytes.data() + sizeof kLayout);
  int32_t n;
  std::memcpy(&n, Member("n")->data, 4);
  EXPECT_EQ(n, 0x41414141);
  EXPECT_STREQ(reinterpret_cast<const char*>(Member("s")->data), "AAA") << "sealed after three characters";
  EXPECT_EQ(Member("parts[1].c")->data[0], 0x41);
  uint32_t h;
  std::memcpy(&h, Member("h")->data, 4);
  EXPECT_EQ(h, 0x01020304u);
}

TEST_F(RecordsTest, FileReadStopsAtTheFirstMemberWithoutBytes) {
  testing::ScratchDirectory scratch("records");
  ASSERT_FALSE(scratch.path().empty());
  platform::Stream* stream =
      platform::OpenStream((scratch.path() + "/r.bin").c_str(), platform::OpenMode::CreateReadWrite, true);
  ASSERT_NE(stream, nullptr);
  // Six bytes fill n and half of s, leaving none for parts[0].c, where the read stops. The length
  // is passed explicitly because the text contains zero bytes.
  ASSERT_TRUE(platform::Write(stream, "\x07\x00\x00\x00xy", 6));
  ASSERT_TRUE(platform::SetStreamPosition(stream, 0));
  EXPECT_FALSE(ReadRecordFromFile(in(), stream, instance_));
  int32_t n;
  std::memcpy(&n, Member("n")->data, 4);
  EXPECT_EQ(n, 7);
  EXPECT_STREQ(reinterpret_cast<const char*>(Member("s")->data), "xy") << "a short member read counts";
  EXPECT_EQ(Member("parts[1].c")->data[0], 'Z') << "members after the stop are unchanged";

  // Rewinding lets the full 18-byte record overwrite the six short bytes, so the second read finds
  // bytes for every member and succeeds.
  ASSERT_TRUE(platform::SetStreamPosition(stream, 0));
  WriteRecordToFile(in(), stream, instance_);
  EXPECT_EQ(platform::StreamPosition(stream), static_cast<int64_t>(sizeof kLayout));
  ASSERT_TRUE(platform::SetStreamPosition(stream, 0));
  EXPECT_TRUE(ReadRecordFromFile(in(), stream, instance_));
  platform::CloseStream(stream);
}

}  // namespace
}  // namespace linerun
