/*
 * Keeps a zero-terminated text in a realloc'd block whose length is not stored but measured with
 * strlen when needed. Operations short of room go through GrowTo, which changes pointer and
 * capacity only after realloc succeeds. CopyText stands apart and works on plain buffers, whose
 * size the caller must ensure.
 */
#include "core/str_buf.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace linerun {
namespace {
constexpr size_t kSlack = 100;
}

bool StrBuf::GrowTo(size_t bytes) {
  char* grown = static_cast<char*>(std::realloc(text_, bytes));
  if (grown == nullptr) return false;
  // A fresh block holds garbage, and a later strlen needs a terminator to stop at.
  if (text_ == nullptr) grown[0] = '\0';
  text_ = grown;
  capacity_ = bytes;
  return true;
}

bool StrBuf::AssignCopy(const char* text) {
  const size_t length = std::strlen(text);
  // A 10-character text needs 11 bytes; if they are lacking, the block becomes 111.
  if (capacity_ < length + 1 && !GrowTo(length + 1 + kSlack)) return false;
  std::memmove(text_, text, length + 1);
  return true;
}

bool StrBuf::Assign(const StrBuf& other) {
  if (&other == this) return true;
  return Assign(other.empty() ? nullptr : other.text_);
}

bool StrBuf::AssignChar(char c) {
  // GrowTo is never asked for fewer than 4 bytes, so an existing block has room for both writes.
  if (text_ == nullptr && !GrowTo(4)) return false;
  text_[0] = c;
  text_[1] = '\0';
  return true;
}

bool StrBuf::Append(const char* text) {
  if (text == nullptr) return true;
  const size_t current = text_ ? std::strlen(text_) : 0;
  const size_t extra = std::strlen(text);
  if (capacity_ < current + extra + 1 && !GrowTo(current + extra + 1 + kSlack)) return false;
  std::memmove(text_ + current, text, extra + 1);
  return true;
}

bool StrBuf::Reserve(size_t bytes) {
  if (capacity_ >= bytes) return true;
  return GrowTo(bytes + kSlack);
}

bool StrBuf::CharAt(size_t index, StrBuf& out) const {
  const char* source = text();
  // An index at or past the end gives '\0', which leaves out empty.
  const char c = index < std::strlen(source) ? source[index] : '\0';
  return out.AssignChar(c);
}

void StrBuf::TrimTrailingWhiteSpace() {
  if (text_ == nullptr) return;
  size_t length = std::strlen(text_);
  while (length > 0 && std::isspace(static_cast<unsigned char>(text_[length - 1]))) --length;
  text_[length] = '\0';
}

void StrBuf::Free() {
  std::free(text_);
  text_ = nullptr;
  capacity_ = 0;
}

char* CopyText(char* destination, const char* source, int n) {
  if (destination == nullptr || source == nullptr) return nullptr;
  if (n < 0) return destination;
  if (n == 0) {
    destination[0] = source[0];
    return destination;
  }
  const size_t length = strnlen(source, static_cast<size_t>(n));
  // Apart, one block copy does what the character loop below does; a
  // destination inside the source must see the characters it overwrites.
  if (destination + length < source || destination > source + length) {
    std::memcpy(destination, source, length);
    destination[length] = '\0';
    return destination;
  }
  int i = 0;
  // With source "abc", destination at source + 1 and n = 3, each step reads the character just
  // written, so destination becomes "aaa".
  for (; i < n && source[i] != '\0'; ++i) destination[i] = source[i];
  destination[i] = '\0';
  return destination;
}

}  // namespace linerun
