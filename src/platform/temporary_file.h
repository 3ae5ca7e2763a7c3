#pragma once
// A file written under a temporary name in its destination's directory and
// renamed over the destination only once it is complete, so that a write
// that fails (a full disk, a file size limit, a signal that ends the
// process) never leaves a destination cut short. Used by the file writers
// of the platform layer; Linux only.
#include <sys/types.h>

namespace linerun::platform {

class TemporaryFile {
 public:
  // Creates the temporary (mode 0600) beside `target`, a local path. While
  // it exists, the signals that end the process remove it first. ok() is
  // false when it could not be created.
  explicit TemporaryFile(const char* target);
  // Removes the temporary unless Commit put it in place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool ok() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  // Writes all of `length` bytes; false on any failure.
  bool WriteAll(const void* bytes, size_t length);
  // Sets the mode, closes the file and renames it over the target (only
  // where no entry of that name exists, with failIfExists). False when any
  // step fails; the temporary is then removed by the destructor.
  bool Commit(mode_t mode, bool failIfExists, bool sync);

 private:
  int descriptor_ = -1;
  bool committed_ = false;
  const char* target_;
};

}  // namespace linerun::platform
