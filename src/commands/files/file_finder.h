#pragma once
// One directory search of a program, stepped one name at a time.
#include <cstddef>

#include "platform/files.h"

namespace linerun {

// The search fetches one entry ahead of the one it hands out, so that it
// knows an entry is the last while handing it out. Once the last name has
// been given, the search is closed and marked exhausted; the next call then
// gives the empty text and clears the mark, and so does every call after.
class FileFinder {
 public:
  enum class Fetch { Fetched, NoMoreEntries, Failed };

  FileFinder() = default;
  ~FileFinder() { ResetSearch(); }
  FileFinder(const FileFinder&) = delete;
  FileFinder& operator=(const FileFinder&) = delete;

  // Starts a search for a pattern ("dir/*.txt"); false when nothing
  // matches, the directory cannot be read or the full path is too long.
  bool StartSearch(const char* pattern);
  // The current entry becomes the prefetched one and the next is fetched.
  Fetch FetchNext();
  // Closes the listing and forgets both entries.
  void ResetSearch();
  // The current entry's name, without its directory; "" when there is none.
  const char* GetName() const;
  // What the program's "next name" command gives: each matching name once,
  // then the empty text. The text stays valid until the next call.
  const char* NextName();

 private:
  // Entry names are at most 255 bytes on this platform.
  static constexpr size_t kNameSize = 256;
  // A pattern whose full path does not fit a path of this many bytes finds nothing.
  static constexpr size_t kFullPathSize = 260;
  static constexpr int kNoEntry = -1;

  platform::Listing* listing_ = nullptr;
  char entries_[2][kNameSize] = {};
  int current_ = kNoEntry;
  int prefetched_ = kNoEntry;
  bool exhausted_ = false;
};

}  // namespace linerun
