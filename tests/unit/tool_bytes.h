#pragma once
// Byte helpers for the tool and engine tests: the token formats written
// out from their definition rather than taken from the code under test.
#include <cstdio>
#include <string>

namespace linerun::tool {

inline std::string Op(int opcode) {
  return {'\xFF', static_cast<char>(0xE0 + opcode / 16), static_cast<char>(0xE0 + opcode % 16)};
}

inline std::string Ref(int entry) {
  return {'\xFE', static_cast<char>(0xE0 + entry / 16), static_cast<char>(0xE0 + entry % 16)};
}

// Bytes outside printable ASCII as \xNN, so a failing case shows what differs.
inline std::string Visible(const std::string& bytes) {
  std::string shown;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      shown += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace linerun::tool
