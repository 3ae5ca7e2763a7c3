#include "linerun/lister.h"

#include <optional>

#include "core/opcodes.h"
#include "linerun/keywords.h"

namespace linerun::tool {
namespace {

constexpr size_t kEncodedSize = 3;
// The high half of an opcode fits in 0xE0..0xEF; that of a constant entry
// goes up to 0xFF, as entries reach 511.
constexpr unsigned char kLastOpcodeHigh = 0xEF;
constexpr unsigned char kLastEntryHigh = 0xFF;
constexpr unsigned char kLastLow = 0xEF;

bool InRange(unsigned char byte, unsigned char last) { return byte >= kHalfBase && byte <= last; }

// The value carried by the two bytes after `pos`, or nothing when they are
// missing or out of range. A line end is out of range, so a token cut short
// at the end of a line never takes in the next one.
std::optional<int> DecodeHalves(std::string_view text, size_t pos, unsigned char last_high) {
  if (text.size() - pos < kEncodedSize) return std::nullopt;
  const auto high = static_cast<unsigned char>(text[pos + 1]);
  const auto low = static_cast<unsigned char>(text[pos + 2]);
  if (!InRange(high, last_high) || !InRange(low, kLastLow)) return std::nullopt;
  return (high - kHalfBase) * 16 + (low - kHalfBase);
}

bool NextNonBlankIsParenthesis(std::string_view text, size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
  return pos < text.size() && text[pos] == '(';
}

// `rest` is what follows the token.
void AppendCommand(std::string& out, int opcode, std::string_view rest) {
  const std::string_view keyword = ListingSpelling(opcode, NextNonBlankIsParenthesis(rest, 0));
  if (!keyword.empty()) {
    out.append(keyword);
    return;
  }
  out += "{op " + std::to_string(opcode) + "}";
}

void AppendConstant(std::string& out, int entry) {
  const std::string_view name = ConstantName(entry);
  if (!name.empty()) {
    out += '@';
    out.append(name);
    return;
  }
  out += "{const " + std::to_string(entry) + "}";
}

// Lists the token or reference at `pos`; false when it is malformed.
bool ListEncoded(std::string_view text, size_t pos, std::string& out) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead == kTokenByte) {
    if (auto opcode = DecodeHalves(text, pos, kLastOpcodeHigh)) {
      AppendCommand(out, *opcode, text.substr(pos + kEncodedSize));
      return true;
    }
  } else if (lead == kConstRefByte) {
    if (auto entry = DecodeHalves(text, pos, kLastEntryHigh)) {
      AppendConstant(out, *entry);
      return true;
    }
  }
  return false;
}

}  // namespace

std::string List(std::string_view tokenized) {
  std::string out;
  out.reserve(tokenized.size() * 2);
  size_t pos = 0;
  while (pos < tokenized.size()) {
    if (ListEncoded(tokenized, pos, out)) {
      pos += kEncodedSize;
    } else {
      out += tokenized[pos++];
    }
  }
  return out;
}

}  // namespace linerun::tool
