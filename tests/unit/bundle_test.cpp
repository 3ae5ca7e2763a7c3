/*
 * Encodes a ResourceDirectory to bytes and decodes it again, first intact, then with damage, then
 * from random bytes. The tests rely on the trailer being the last kBundleTrailerSize bytes and
 * starting with the magic. A refused bundle must give false, and for the damaged copies the output
 * directory must stay empty too.
 */
#include "startup/bundle.h"

#include <gtest/gtest.h>

#include <random>

namespace linerun {
namespace {

// Mixes number and text ids and includes a resource with no bytes, so the round trip covers each
// of these.
ResourceDirectory SampleDirectory() {
  ResourceDirectory directory;
  directory.Add({ProgramResourceType(), ProgramResourceName(), {1, 2, 3, 4}});
  directory.Add({ResourceId::Text("WAVE"), ResourceId::Number(7), {}});
  directory.Add({ResourceId::Number(6), ResourceId::Text("greeting"), {'h', 'i'}});
  return directory;
}

TEST(Bundle, RoundTripKeepsEveryResource) {
  const std::vector<uint8_t> encoded = EncodeBundle(SampleDirectory());
  ResourceDirectory decoded;
  ASSERT_TRUE(DecodeBundle(encoded, decoded));
  ASSERT_EQ(decoded.resources().size(), 3u);
  const Resource* program = decoded.Find(ResourceId::Number(10), ResourceId::Text("a6f2d1fb"));
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(program->bytes, (std::vector<uint8_t>{1, 2, 3, 4}));
  // Stored as WAVE and looked up as wave: text ids match without regard to case.
  const Resource* empty = decoded.Find(ResourceId::Text("wave"), ResourceId::Number(7));
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->bytes.empty());
  EXPECT_EQ(decoded.Find(ResourceId::Number(6), ResourceId::Number(7)), nullptr);
}

TEST(Bundle, ResourceIdsParseNumbersAndTexts) {
  EXPECT_TRUE(ResourceId::Parse("10").Matches(ResourceId::Number(10)));
  // 65535 is the largest value read as a number; 65536 falls back to a text id.
  EXPECT_TRUE(ResourceId::Parse("65535").isNumber);
  EXPECT_FALSE(ResourceId::Parse("65536").isNumber);
  EXPECT_FALSE(ResourceId::Parse("1a").isNumber);
  EXPECT_FALSE(ResourceId::Parse("10").Matches(ResourceId::Text("10")));
  EXPECT_TRUE(ResourceId::Parse("Logo").Matches(ResourceId::Text("LOGO")));
}

// Every way a bundle can be damaged must read as "no bundle", never crash.
TEST(Bundle, MalformedBundlesAreRefused) {
  const std::vector<uint8_t> good = EncodeBundle(SampleDirectory());
  // The flips below count from here: magic at 0, version at 8, entry count at 12, bundle size at
  // 16, directory size at 24, checksum at 28.
  const size_t trailerAt = good.size() - kBundleTrailerSize;
  struct Damage {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Damage> cases;
  cases.push_back({"empty", {}});
  // The checksum alone starts at offset 28, so 20 bytes cannot hold a full trailer.
  cases.push_back({"trailer only, cut", std::vector<uint8_t>(good.end() - 20, good.end())});
  cases.push_back({"first byte missing", std::vector<uint8_t>(good.begin() + 1, good.end())});
  cases.push_back({"last byte missing", std::vector<uint8_t>(good.begin(), good.end() - 1)});
  auto flipped = [&](size_t at) {
    std::vector<uint8_t> bytes = good;
    // Inverting one bit guarantees a changed byte, whatever value stood there.
    bytes[at] ^= 0x40;
    return bytes;
  };
  cases.push_back({"data byte changed", flipped(0)});
  cases.push_back({"directory byte changed", flipped(trailerAt - 3)});
  cases.push_back({"magic changed", flipped(trailerAt)});
  cases.push_back({"version changed", flipped(trailerAt + 8)});
  cases.push_back({"entry count changed", flipped(trailerAt + 12)});
  cases.push_back({"bundle size changed", flipped(trailerAt + 16)});
  cases.push_back({"directory size changed", flipped(trailerAt + 24)});
  cases.push_back({"checksum changed", flipped(trailerAt + 28)});
  for (const Damage& damage : cases) {
    ResourceDirectory decoded;
    EXPECT_FALSE(DecodeBundle(damage.bytes, decoded)) << damage.what;
    EXPECT_TRUE(decoded.resources().empty()) << damage.what;
  }
}

TEST(Bundle, RandomBytesNeverDecode) {
  // The fixed seed makes each run use the same bytes, so a failure can be repeated.
  std::mt19937 random(1234);
  for (int round = 0; round < 2000; ++round) {
    std::vector<uint8_t> bytes(random() % 200);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(random());
    if (bytes.size() >= kBundleTrailerSize && round % 2 == 0) {
      // Give half of them a valid magic so the parser gets past the first check.
      const char magic[] = "LRBUNDLE";
      // The size test above keeps this position inside the vector. Only 8 characters are copied,
      // without the literal's terminating zero.
      std::copy(magic, magic + 8, bytes.end() - kBundleTrailerSize);
    }
    ResourceDirectory decoded;
    EXPECT_FALSE(DecodeBundle(bytes, decoded));
  }
}

}  // namespace
}  // namespace linerun
