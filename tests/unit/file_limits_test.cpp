// Reading and writing whole files: size caps that refuse huge (sparse)
// files without allocating for them, bundles believed only within the file
// and the cap, and writes that leave the destination complete or untouched.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "startup/bundle.h"
#include "test_support.h"

namespace linerun {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

// A file of `size` bytes that takes no room on the disk, with `tail` as its
// last bytes.
bool MakeSparseFile(const std::string& path, uint64_t size, const std::vector<uint8_t>& tail = {}) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = ftruncate(fd, static_cast<off_t>(size)) == 0;
  if (ok && !tail.empty()) {
    ok = pwrite(fd, tail.data(), tail.size(), static_cast<off_t>(size - tail.size())) ==
         static_cast<ssize_t>(tail.size());
  }
  return close(fd) == 0 && ok;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
  return names;
}

TEST(FileLimits, WholeFileReadsRefuseFilesOverTheCap) {
  ScratchDirectory scratch("limits");
  const std::string huge = scratch.path() + "/huge";
  ASSERT_TRUE(MakeSparseFile(huge, uint64_t{100} << 30));
  std::vector<unsigned char> bytes;
  EXPECT_EQ(platform::ReadWholeFile(huge, bytes), platform::ReadResult::TooLarge);
  EXPECT_FALSE(platform::ReadFile(huge, bytes));
  EXPECT_TRUE(bytes.empty());
  // A lower limit is kept exactly.
  const std::string small = scratch.path() + "/small";
  ASSERT_TRUE(MakeSparseFile(small, 10));
  EXPECT_EQ(platform::ReadWholeFile(small, bytes, 9), platform::ReadResult::TooLarge);
  EXPECT_EQ(platform::ReadWholeFile(small, bytes, 10), platform::ReadResult::Done);
  EXPECT_EQ(bytes.size(), 10u);
  EXPECT_EQ(platform::ReadWholeFile(scratch.path(), bytes), platform::ReadResult::Failed);
}

TEST(FileLimits, BundleIsBelievedOnlyWithinTheFileAndTheCap) {
  ScratchDirectory scratch("limits");
  ResourceDirectory sample;
  sample.Add({ProgramResourceType(), ProgramResourceName(), {1, 2, 3}});
  const std::vector<uint8_t> good = EncodeBundle(sample);
  const std::vector<uint8_t> trailer(good.end() - kBundleTrailerSize, good.end());
  ResourceDirectory loaded;

  // The trailer announces its body: past the start of the file, nothing.
  const std::string cut = scratch.path() + "/cut";
  ASSERT_TRUE(MakeSparseFile(cut, good.size() - 1, std::vector<uint8_t>(good.begin() + 1, good.end())));
  EXPECT_FALSE(LoadBundle(cut, loaded));

  // A trailer announcing more than the cap, in a file that is that large.
  std::vector<uint8_t> large = trailer;
  const uint64_t announced = kMaxBundleSize + 1;
  for (int i = 0; i < 8; ++i) large[16 + i] = static_cast<uint8_t>(announced >> (8 * i));
  const std::string sparse = scratch.path() + "/sparse";
  ASSERT_TRUE(MakeSparseFile(sparse, announced + 4096, large));
  EXPECT_FALSE(LoadBundle(sparse, loaded));

  const std::string whole = scratch.path() + "/whole";
  ASSERT_TRUE(MakeSparseFile(whole, good.size() + 100, good));
  ASSERT_TRUE(LoadBundle(whole, loaded));
  EXPECT_EQ(loaded.resources().size(), 1u);
}

TEST(FileLimits, EncodedSizeIsKnownBeforeEncoding) {
  ResourceDirectory directory;
  directory.Add({ResourceId::Number(10), ResourceId::Text("name"), std::vector<uint8_t>(100)});
  directory.Add({ResourceId::Text("TYPE"), ResourceId::Number(1), {}});
  EXPECT_TRUE(BundleFits(directory));
  EXPECT_EQ(EncodedBundleSize(directory), EncodeBundle(directory).size());
}

TEST(FileLimits, WriteFileReplacesWholeOrNotAtAll) {
  ScratchDirectory scratch("write");
  const std::string target = scratch.path() + "/out";
  ASSERT_TRUE(platform::WriteFile(target, {'o', 'l', 'd'}, true));
  EXPECT_EQ(Contents(target), "old");
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & 0100, 0u);
  ASSERT_TRUE(platform::WriteFile(target, {'n', 'e', 'w', '!'}, false));
  EXPECT_EQ(Contents(target), "new!");
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0111, 0u);
  // A destination that cannot be replaced (a directory) stays, and the
  // temporary is gone.
  const std::string directory = scratch.path() + "/dir";
  fs::create_directory(directory);
  EXPECT_FALSE(platform::WriteFile(directory, {'x'}, false));
  EXPECT_TRUE(fs::is_directory(directory));
  EXPECT_EQ(Entries(scratch.path()).size(), 2u);
  // No directory to write into.
  EXPECT_FALSE(platform::WriteFile(scratch.path() + "/none/out", {'x'}, false));
}

}  // namespace
}  // namespace linerun
