// Prints a libFuzzer dictionary: every keyword and constant name the tool
// knows (from its tables) and the bytes of every command token, so that
// mutations build statements rather than random letters.
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "core/opcodes.h"
#include "linerun/keywords.h"

namespace {

void PrintEntry(std::string_view bytes) {
  std::string escaped;
  for (const unsigned char c : bytes) {
    char hex[8];
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      escaped += static_cast<char>(c);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      escaped += hex;
    }
  }
  std::printf("\"%s\"\n", escaped.c_str());
}

}  // namespace

int main() {
  std::set<std::string> entries;
  for (int opcode = 0; opcode <= 255; ++opcode) {
    for (const bool beforeParenthesis : {false, true}) {
      const std::string_view keyword = linerun::tool::ListingSpelling(opcode, beforeParenthesis);
      if (!keyword.empty()) entries.emplace(keyword);
    }
    entries.emplace(linerun::MakeToken(opcode).c_str(), linerun::kTokenLength);
  }
  for (int entry = 0; entry <= linerun::kMaxConstReference; ++entry) {
    const std::string_view name = linerun::tool::ConstantName(entry);
    if (!name.empty()) entries.emplace("@" + std::string(name));
  }
  for (const char* extra : {"THEN", "ELSE", "TO", "STEP", "UNTIL", "\"", "{op ", "{const ", ":", "$", "[", "]", "#"}) {
    entries.emplace(extra);
  }
  for (const std::string& entry : entries) PrintEntry(entry);
  return 0;
}
