#include "startup/scrambler.h"

#include <gtest/gtest.h>

#include <vector>

namespace linerun {
namespace {

TEST(Scrambler, UnscrambleUndoesScramble) {
  std::vector<uint8_t> bytes(300);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
  const std::vector<uint8_t> plain = bytes;
  Scramble(bytes.data(), bytes.size());
  EXPECT_NE(bytes, plain);
  Unscramble(bytes.data(), bytes.size());
  EXPECT_EQ(bytes, plain);
}

TEST(Scrambler, StoredByteFollowsSwapComplementXor) {
  // Stored 0x08 (bit 3 set): swapped to 0x10, complemented to 0xEF, then
  // XOR key[0] 0x5A gives 0xB5.
  uint8_t stored[] = {0x08};
  Unscramble(stored, 1);
  EXPECT_EQ(stored[0], 0xB5);
  // At index 1 the key byte is 0xC3: stored 0x00 -> ~0x00 ^ 0xC3 = 0x3C.
  uint8_t second[] = {0x00, 0x00};
  Unscramble(second, 2);
  EXPECT_EQ(second[1], 0x3C);
}

TEST(Scrambler, KeyIndexRestartsEverySixteenBytes) {
  std::vector<uint8_t> bytes(33, 'A');
  Scramble(bytes.data(), bytes.size());
  EXPECT_EQ(bytes[0], bytes[16]);
  EXPECT_EQ(bytes[0], bytes[32]);
  EXPECT_EQ(bytes[1], bytes[17]);
  EXPECT_NE(bytes[0], bytes[1]);
}

}  // namespace
}  // namespace linerun
