#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace linerun {

// Names with 32-bit values defined by the program at run time. Names are
// matched exactly (with case); the defining command stores them upper-cased.
class NamedConstList {
 public:
  void Set(const char* name, int32_t value);
  bool Get(const char* name, int32_t& value) const;
  void Clear() { std::vector<Entry>().swap(entries_); }

 private:
  struct Entry {
    std::string name;
    int32_t value;
  };
  std::vector<Entry> entries_;
};

}  // namespace linerun
