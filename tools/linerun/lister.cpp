#include "linerun/lister.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/opcodes.h"
#include "linerun/keywords.h"
#include "linerun/tokenizer.h"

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

// A command token or constant reference found in a line.
struct Item {
  size_t pos;
  bool isCommand;
  int value;
};

// How an item is written in the listing: by its keyword or constant name,
// as a "{op N}" or "{const N}" escape, or as its three bytes unchanged
// (which the tokeniser copies through, e.g. inside a literal).
enum class Form : uint8_t { Name, Escape, Raw };

// The item at `pos`, if a well-formed token or reference stands there.
std::optional<Item> ItemAt(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead == kTokenByte) {
    if (auto opcode = DecodeHalves(text, pos, kLastOpcodeHigh)) return Item{pos, true, *opcode};
  } else if (lead == kConstRefByte) {
    if (auto entry = DecodeHalves(text, pos, kLastEntryHigh)) return Item{pos, false, *entry};
  }
  return std::nullopt;
}

std::vector<Item> ItemsOf(std::string_view line) {
  std::vector<Item> items;
  size_t pos = 0;
  while (pos < line.size()) {
    if (auto item = ItemAt(line, pos)) {
      items.push_back(*item);
      pos += kEncodedSize;
    } else {
      ++pos;
    }
  }
  return items;
}

void AppendEscape(std::string& out, const Item& item) {
  out += item.isCommand ? "{op " : "{const ";
  out += std::to_string(item.value);
  out += '}';
}

void AppendName(std::string& out, const Item& item, std::string_view rest) {
  if (item.isCommand) {
    const std::string_view keyword = ListingSpelling(item.value, NextNonBlankIsParenthesis(rest, 0));
    if (keyword.empty()) return AppendEscape(out, item);
    out.append(keyword);
    return;
  }
  const std::string_view name = ConstantName(item.value);
  if (name.empty()) return AppendEscape(out, item);
  out += '@';
  out.append(name);
}

std::string Render(std::string_view line, const std::vector<Item>& items,
                   const std::vector<Form>& forms) {
  std::string out;
  size_t copied = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    out.append(line.substr(copied, item.pos - copied));
    copied = item.pos + kEncodedSize;
    switch (forms[i]) {
      case Form::Name: AppendName(out, item, line.substr(copied)); break;
      case Form::Escape: AppendEscape(out, item); break;
      case Form::Raw: out.append(line.substr(item.pos, kEncodedSize)); break;
    }
  }
  out.append(line.substr(copied));
  return out;
}

// Lists one line (`end` is its line end, empty for an unterminated last
// line). Keywords read best, but one that the tokeniser would not turn back
// into the same token where it stands (after a letter, where no statement
// starts, a kept THEN at the end of an IF line) must be escaped, and inside
// a literal only the raw bytes survive. Each listing is checked by
// tokenising it, item by item from the left, the names first.
std::string ListLine(std::string_view line, std::string_view end) {
  const std::vector<Item> items = ItemsOf(line);
  if (items.empty()) return std::string(line);
  // Tokenised as a line after the first: only a file's very start drops a
  // byte-order mark, and this line may begin with one. (Built by appending:
  // GCC 12 warns falsely on a literal added in front of a temporary.)
  std::string expected = "\n";
  expected.append(line).append(end);
  auto exact = [&](const std::vector<Form>& forms) {
    std::string listed = "\n";
    listed.append(Render(line, items, forms)).append(end);
    return Tokenize(listed) == expected;
  };
  std::vector<Form> forms(items.size(), Form::Name);
  if (exact(forms)) return Render(line, items, forms);
  // Raw bytes stand for themselves wherever they are; from there each item
  // takes the most readable form that keeps the line exact.
  std::fill(forms.begin(), forms.end(), Form::Raw);
  if (!exact(forms)) {
    // Text no tokeniser made (the words around the items would change):
    // nothing lists it exactly, so it is listed for reading.
    std::fill(forms.begin(), forms.end(), Form::Name);
    return Render(line, items, forms);
  }
  for (Form& form : forms) {
    for (const Form candidate : {Form::Name, Form::Escape}) {
      form = candidate;
      if (exact(forms)) break;
      form = Form::Raw;
    }
  }
  return Render(line, items, forms);
}

}  // namespace

std::string List(std::string_view tokenized) {
  std::string out;
  out.reserve(tokenized.size() * 2);
  size_t start = 0;
  while (start < tokenized.size()) {
    size_t newline = tokenized.find('\n', start);
    const bool terminated = newline != std::string_view::npos;
    if (!terminated) newline = tokenized.size();
    const std::string_view end = terminated ? tokenized.substr(newline, 1) : std::string_view();
    out += ListLine(tokenized.substr(start, newline - start), end);
    out.append(end);
    start = newline + end.size();
  }
  return out;
}

}  // namespace linerun::tool
