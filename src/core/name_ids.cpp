/*
 * Numbers names in order of first appearance, through one hash map whose hash and equality both
 * fold ASCII case.
 */
#include "core/name_ids.h"

#include <algorithm>

namespace linerun {
namespace {

// Only ASCII letters fold, as in the C library's default locale.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

size_t NameIds::FoldedHash::operator()(std::string_view name) const {
  size_t hash = 14695981039346656037ull;
  // Hashes the folded characters: "Abc" and "abc" must hash alike, or the equality test might
  // never bring them together.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
  return hash;
}

bool NameIds::FoldedEqual::operator()(std::string_view left, std::string_view right) const {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return Fold(a) == Fold(b); });
}

NameIds::NameIds() { ids_.emplace(std::string(), 0); }

uint32_t NameIds::Intern(std::string_view name) {
  auto found = ids_.find(name);
  if (found != ids_.end()) return found->second;
  // Entries are never erased, so the size is the next free number: with only the empty name
  // present, a new name gets 1.
  const auto id = static_cast<uint32_t>(ids_.size());
  ids_.emplace(std::string(name), id);
  return id;
}

uint32_t NameIds::Find(std::string_view name) const {
  auto found = ids_.find(name);
  return found == ids_.end() ? kUnknown : found->second;
}

}  // namespace linerun
