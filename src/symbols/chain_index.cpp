/*
 * Keeps, for each name, its records in chain order, plus the chain's last record. Rebuild fills
 * both by walking the chain; Append and Remove then keep them current, and do nothing while the
 * index is invalid. Find does not test validity, so its null means an absent name only after a
 * Rebuild.
 */
#include "symbols/chain_index.h"

#include <algorithm>

#include "symbols/symbol.h"

namespace linerun {
namespace {

// Names compare as the C library compares them without regard to case in
// the default locale: only ASCII letters fold.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

size_t ChainIndex::FoldedHash::operator()(std::string_view name) const {
  size_t hash = 14695981039346656037ull;
  // Folding before mixing gives "Abc" and "aBC" one hash, as FoldedEqual requires.
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 1099511628211ull;
  return hash;
}

bool ChainIndex::FoldedEqual::operator()(std::string_view left, std::string_view right) const {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) { return Fold(a) == Fold(b); });
}

void ChainIndex::Invalidate() {
  byName_.clear();
  tail_ = nullptr;
  valid_ = false;
}

void ChainIndex::Rebuild(Symbol* first, Symbol* anchor) {
  Invalidate();
  // Must precede the loop, since Append drops records while invalid.
  valid_ = true;
  tail_ = anchor;
  for (Symbol* symbol = first; symbol != nullptr; symbol = symbol->next) Append(symbol);
}

Symbol* ChainIndex::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second.front();
}

void ChainIndex::Append(Symbol* symbol) {
  if (!valid_) return;
  byName_[std::string(symbol->name)].push_back(symbol);
  tail_ = symbol;
}

void ChainIndex::Remove(Symbol* symbol) {
  if (!valid_) return;
  auto found = byName_.find(std::string_view(symbol->name));
  if (found == byName_.end()) return;
  std::vector<Symbol*>& records = found->second;
  auto at = std::find(records.begin(), records.end(), symbol);
  if (at == records.end()) return;
  records.erase(at);
  // Find calls front() unchecked, so no empty list may stay.
  if (records.empty()) byName_.erase(found);
  // With A then B indexed, removing B makes A the tail.
  if (tail_ == symbol) tail_ = symbol->prev;
}

}  // namespace linerun
