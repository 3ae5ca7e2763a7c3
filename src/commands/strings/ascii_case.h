#pragma once

namespace linerun {

// Case conversion of the ASCII letters only: every other byte stays as it
// is, whatever the host's locale says about it.
inline char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace linerun
