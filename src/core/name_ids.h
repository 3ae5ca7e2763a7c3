#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace linerun {

// Every name a symbol was ever given, numbered: two texts get the same
// number exactly when they compare equal without regard to ASCII case (as
// the C library compares names in the default locale), so a walk or an
// index can compare numbers where it would compare texts. Number 0 is the
// empty name, which the zero-filled list heads carry.
class NameIds {
 public:
  static constexpr uint32_t kUnknown = UINT32_MAX;

  NameIds();
  // The number of a name, made on first use.
  uint32_t Intern(std::string_view name);
  // The number of a name some symbol has had, or kUnknown: no record can
  // carry a name that was never interned.
  uint32_t Find(std::string_view name) const;
  // How many numbers exist: every number is below this.
  uint32_t size() const { return static_cast<uint32_t>(ids_.size()); }

 private:
  struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
  };
  std::unordered_map<std::string, uint32_t, FoldedHash, FoldedEqual> ids_;
};

}  // namespace linerun
