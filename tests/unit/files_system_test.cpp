// The file system through the platform layer and the directory search.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commands/files/file_finder.h"
#include "platform/files.h"
#include "test_support.h"

namespace linerun {
namespace {

namespace fs = std::filesystem;

// Builds its scratch directory anew for each test, since gtest constructs one fixture object per
// test. Put and Get use plain file streams, so what the platform functions did is checked by other
// means than those functions.
class FileSystemTest : public ::testing::Test {
 protected:
  // An empty dir_ would turn Path("a.txt") into "/a.txt", so the test body must not run; a fatal
  // failure in SetUp skips it.
  void SetUp() override { ASSERT_FALSE(dir_.empty()); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const { std::ofstream(Path(name)) << bytes; }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  // Every name a search gives until its first empty text, sorted.
  static std::vector<std::string> Listed(FileFinder& finder) {
    std::vector<std::string> names;
    // Each name is copied into a std::string before the next call, so the list does not depend on
    // how long the returned text lives.
    for (std::string name = finder.NextName(); !name.empty(); name = finder.NextName()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay above dir_: members are initialised in declaration order, and dir_ takes its value
  // from scratch_.
  testing::ScratchDirectory scratch_{"fs"};
  const std::string dir_ = scratch_.path();
};

TEST_F(FileSystemTest, CopyReplacesTheDestinationOnlyWhenAllowedAndComplete) {
  Put("src.txt", "new content");
  Put("dst.txt", "old");
  // Under a common umask a new file would get mode 0644, so 0640 makes it visible that fresh.txt
  // took its mode from the source.
  chmod(Path("src.txt").c_str(), 0640);
  fs::create_directory(Path("sub"));
  struct Case {
    const char* from;
    const char* to;
    bool failIfExists;
    bool copied;
    const char* destinationAfter;
  };
  // The rows share their files and run in order. The first five are refused and must leave "old"
  // in dst.txt, so the successful overwrite has to come after them. A null destinationAfter marks
  // the directory, which has no content to read.
  const Case cases[] = {
      {"src.txt", "dst.txt", true, false, "old"},
      {"missing.txt", "dst.txt", false, false, "old"},
      {"sub", "dst.txt", false, false, "old"},
      {"src.txt", "sub", false, false, nullptr},
      {"dst.txt", "dst.txt", false, false, "old"},
      {"src.txt", "dst.txt", false, true, "new content"},
      {"src.txt", "fresh.txt", true, true, "new content"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::CopyFileTo(Path(c.from).c_str(), Path(c.to).c_str(), c.failIfExists), c.copied)
        << c.from << " -> " << c.to;
    if (c.destinationAfter != nullptr) {
      EXPECT_EQ(Get(c.to), c.destinationAfter) << c.from << " -> " << c.to;
    }
  }
  EXPECT_EQ(fs::status(Path("fresh.txt")).permissions(), fs::status(Path("src.txt")).permissions());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"dst.txt", "fresh.txt", "src.txt", "sub"}))
      << "no temporary file is left behind";
}

TEST_F(FileSystemTest, DirectoriesAndDeletion) {
  EXPECT_TRUE(platform::MakeDirectory(Path("d").c_str()));
  EXPECT_FALSE(platform::MakeDirectory(Path("d").c_str()));
  EXPECT_FALSE(platform::MakeDirectory(Path("x/y").c_str())) << "only the last level is made";
  Put("d/f.txt", "1");
  EXPECT_FALSE(platform::RemoveEmptyDirectory(Path("d").c_str()));
  EXPECT_FALSE(platform::RemoveFile(Path("d").c_str())) << "a directory is no file";
  EXPECT_TRUE(platform::RemoveFile((dir_ + "\\d\\f.txt").c_str())) << "backslashes separate";
  EXPECT_FALSE(platform::RemoveFile(Path("d/f.txt").c_str()));
  EXPECT_TRUE(platform::RemoveEmptyDirectory(Path("d").c_str()));
}

TEST_F(FileSystemTest, SearchesGiveEachMatchOnceThenTheEmptyText) {
  for (const char* name : {"a.txt", "b.txt", "c.log", "[x].txt"}) Put(name, "");
  fs::create_directory(Path("sub"));
  struct Case {
    std::string pattern;
    std::vector<std::string> names;
  };
  // The expected names are in byte order, '.' before '[' before the letters, because Listed sorts
  // them. Brackets are literal: read as a character set, [x].txt would ask for x.txt, which is not
  // there.
  const Case cases[] = {
      {dir_ + "/*.txt", {"[x].txt", "a.txt", "b.txt"}},
      {dir_ + "\\?.log", {"c.log"}},
      {dir_ + "/[x].txt", {"[x].txt"}},
      {dir_ + "/*", {".", "..", "[x].txt", "a.txt", "b.txt", "c.log", "sub"}},
  };
  for (const Case& c : cases) {
    FileFinder finder;
    ASSERT_TRUE(finder.StartSearch(c.pattern.c_str())) << c.pattern;
    EXPECT_EQ(Listed(finder), c.names) << c.pattern;
    // Listed has already taken the first empty text; a finished search must go on giving it.
    EXPECT_STREQ(finder.NextName(), "") << c.pattern;
    EXPECT_STREQ(finder.NextName(), "") << c.pattern;
  }
  FileFinder finder;
  for (const std::string& pattern : {dir_ + "/*.none", dir_ + "/missing/*", dir_ + "/", Path("a.txt/*")}) {
    EXPECT_FALSE(finder.StartSearch(pattern.c_str())) << pattern;
  }
  // A pattern whose full path outgrows 260 bytes finds nothing.
  const std::string deep = Path(std::string(150, 'd')) + "/" + std::string(120, 'e');
  // The two levels add 1 + 150 + 1 + 120 = 272 bytes to dir_, beyond 260 however short dir_ is.
  // The outer level with its pattern adds only 153, so the last search still fits under a short
  // scratch path.
  fs::create_directories(deep);
  std::ofstream(deep + "/f.txt") << "";
  EXPECT_FALSE(finder.StartSearch((deep + "/*.txt").c_str()));
  EXPECT_TRUE(finder.StartSearch((Path(std::string(150, 'd')) + "/*").c_str()));
}

}  // namespace
}  // namespace linerun
