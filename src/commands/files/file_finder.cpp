#include "commands/files/file_finder.h"

namespace linerun {

bool FileFinder::StartSearch(const char* pattern) {
  ResetSearch();
  listing_ = platform::OpenListing(pattern);
  if (listing_ == nullptr) return false;
  prefetched_ = 0;
  if (platform::NextListingEntry(listing_, entries_[prefetched_], kNameSize) != platform::ListingStep::Entry) {
    ResetSearch();
    return false;
  }
  char fullPath[kFullPathSize];
  if (!platform::FullPath(pattern, fullPath, sizeof fullPath)) {
    ResetSearch();
    return false;
  }
  return true;
}

FileFinder::Fetch FileFinder::FetchNext() {
  if (listing_ == nullptr) return Fetch::Failed;
  // The two entries change places: the one fetched before is handed out,
  // the other's storage takes the next entry.
  current_ = prefetched_;
  prefetched_ = current_ == 0 ? 1 : 0;
  switch (platform::NextListingEntry(listing_, entries_[prefetched_], kNameSize)) {
    case platform::ListingStep::Entry: return Fetch::Fetched;
    case platform::ListingStep::End: prefetched_ = kNoEntry; return Fetch::NoMoreEntries;
    case platform::ListingStep::Failed: break;
  }
  prefetched_ = kNoEntry;
  return Fetch::Failed;
}

void FileFinder::ResetSearch() {
  platform::CloseListing(listing_);
  listing_ = nullptr;
  current_ = kNoEntry;
  prefetched_ = kNoEntry;
}

const char* FileFinder::GetName() const { return current_ == kNoEntry ? "" : entries_[current_]; }

const char* FileFinder::NextName() {
  if (!exhausted_) {
    const Fetch step = FetchNext();
    if (step == Fetch::Fetched) return GetName();
    if (step == Fetch::NoMoreEntries) {
      // The last name: the reset forgets the entry but leaves its bytes,
      // so the text stays readable until the next call.
      const char* last = GetName();
      exhausted_ = true;
      ResetSearch();
      return last;
    }
  }
  exhausted_ = false;
  return "";
}

}  // namespace linerun
