#pragma once
#include <cstddef>
#include <utility>

namespace linerun {

// A growable heap text: a pointer and its capacity in bytes (null and 0
// while nothing is allocated). Growth leaves ~100 bytes of slack so that
// texts built up piece by piece reallocate rarely. Operations that must
// allocate return false when memory runs out and leave the text as it was.
class StrBuf {
 public:
  StrBuf() = default;
  ~StrBuf() { Free(); }
  StrBuf(const StrBuf&) = delete;
  StrBuf& operator=(const StrBuf&) = delete;

  // Null empties the text without releasing the block.
  bool Assign(const char* text) {
    if (text != nullptr) return AssignCopy(text);
    if (text_ != nullptr) text_[0] = '\0';
    return true;
  }
  bool Assign(const StrBuf& other);
  bool AssignChar(char c);
  // Exchanges the two texts and their blocks: no copy.
  void Swap(StrBuf& other) {
    std::swap(text_, other.text_);
    std::swap(capacity_, other.capacity_);
  }
  bool Append(const char* text);
  bool Reserve(size_t bytes);
  // The character at index as a new one-character text.
  bool CharAt(size_t index, StrBuf& out) const;
  void TrimTrailingWhiteSpace();
  void Free();

  const char* text() const { return text_ ? text_ : ""; }
  char* data() { return text_; }
  size_t capacity() const { return capacity_; }
  bool empty() const { return text_ == nullptr || text_[0] == '\0'; }

 private:
  bool GrowTo(size_t bytes);
  bool AssignCopy(const char* text);

  char* text_ = nullptr;
  size_t capacity_ = 0;
};

// Bounded copy: at most n characters followed by a terminator (so at most
// n + 1 bytes are written). n == 0 copies exactly one character and no
// terminator, which is how a single character position of a string takes a
// character. A negative n copies nothing. Returns destination, or null when
// either text is null.
char* CopyText(char* destination, const char* source, int n);

}  // namespace linerun
