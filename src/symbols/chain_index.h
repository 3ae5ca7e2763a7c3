#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace linerun {

struct Symbol;

// The names of the top-level chain (the records after the built-in ones
// while no call runs), so that making a name needs no walk to find a clash
// or the chain's end, and a lookup needs no walk past the names before it.
// It answers exactly as a walk of that chain would: names compare without
// regard to ASCII case, and of records that share a name the one nearest
// the chain's head wins. Built on first use; every record that joins or
// leaves the chain must be reported (Append, Remove).
class ChainIndex {
 public:
  bool valid() const { return valid_; }
  void Invalidate();
  // Indexes the records from `first` to the chain's end; `anchor` is the
  // record they follow, the chain's end while it is empty.
  void Rebuild(Symbol* first, Symbol* anchor);
  // The chain's last record (the anchor while it is empty).
  Symbol* tail() const { return tail_; }
  // The record nearest the head with that name, or null.
  Symbol* Find(std::string_view name) const;
  // A record linked after the current tail.
  void Append(Symbol* symbol);
  // A record leaving the chain or being freed, its prev link still
  // naming its predecessor. Records of other chains are ignored.
  void Remove(Symbol* symbol);

 private:
  struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const;
  };
  struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view left, std::string_view right) const;
  };
  // Records in chain order for each name; nearly always one.
  std::unordered_map<std::string, std::vector<Symbol*>, FoldedHash, FoldedEqual> byName_;
  Symbol* tail_ = nullptr;
  bool valid_ = false;
};

}  // namespace linerun
