/*
 * Translates between the words of a program and the engine's opcodes and constant entries, in both
 * directions. The command table from core/opcodes.def is expanded into rows at compile time, and
 * the lists of one-word and two-word spellings are derived from those rows. The maps and tables
 * behind the lookups are built on first use and only read afterwards. Lookups by name ignore ASCII
 * case, and a lookup that fails gives nullopt or an empty view.
 */
#include "linerun/keywords.h"

#include <array>
#include <string>
#include <unordered_map>

#include "core/constants.h"

namespace linerun::tool {
namespace {

// Where a keyword is one (opcodes.def, the form column).
enum class Form { CALL, BARE };

// Spellings has one parameter for each place, so the two have to grow together; a row with more
// spellings does not compile.
constexpr size_t kMostSpellings = 4;

// One row of the command table as the tool sees it: the opcode, its form and
// its spellings, the listing one first (unused places empty).
struct CommandRow {
  Opcode opcode;
  Form form;
  std::array<std::string_view, kMostSpellings> spellings;
};

constexpr std::array<std::string_view, kMostSpellings> Spellings(std::string_view first, std::string_view second = "",
                                                                  std::string_view third = "",
                                                                  std::string_view fourth = "") {
  return {first, second, third, fourth};
}

// Each OPCODE line becomes one row. The macro's form parameter is replaced in Form::form, so the
// column has to read CALL or BARE, and the trailing arguments become the spellings.
constexpr CommandRow kRows[] = {
#define OPCODE(number, name, handler, arguments, form, ...) {name, Form::form, Spellings(__VA_ARGS__)},
#include "core/opcodes.def"
#undef OPCODE
};

constexpr bool IsTwoWords(std::string_view spelling) { return spelling.find(' ') != std::string_view::npos; }

// Sizes the two arrays below, so its test has to select the same spellings as the loops that fill
// them.
constexpr size_t CountSpellings(bool twoWords) {
  size_t count = 0;
  for (const CommandRow& row : kRows) {
    for (std::string_view spelling : row.spellings) {
      if (!spelling.empty() && IsTwoWords(spelling) == twoWords) ++count;
    }
  }
  return count;
}

// Every one-word spelling, in table order.
constexpr auto kKeywords = [] {
  std::array<KeywordSpelling, CountSpellings(false)> keywords{};
  size_t next = 0;
  for (const CommandRow& row : kRows) {
    for (std::string_view spelling : row.spellings) {
      if (!spelling.empty() && !IsTwoWords(spelling)) keywords[next++] = {spelling, row.opcode};
    }
  }
  return keywords;
}();

// Every two-word form, split at its space.
constexpr auto kTwoWordForms = [] {
  std::array<TwoWordSpelling, CountSpellings(true)> forms{};
  size_t next = 0;
  for (const CommandRow& row : kRows) {
    for (std::string_view spelling : row.spellings) {
      // An empty place holds no space, so this test skips it as well.
      if (!IsTwoWords(spelling)) continue;
      const size_t space = spelling.find(' ');
      forms[next++] = {spelling.substr(0, space), spelling.substr(space + 1), row.opcode};
    }
  }
  return forms;
}();

constexpr bool RowsFit() {
  for (const CommandRow& row : kRows) {
    // The first spelling is the one SpellingsByOpcode lists, so it may not be empty.
    if (row.spellings[0].empty()) return false;
    for (std::string_view spelling : row.spellings) {
      // A second space would end up inside the second word, which could then never match a single
      // word.
      if (IsTwoWords(spelling) && spelling.find(' ') != spelling.rfind(' ')) return false;
    }
  }
  return true;
}
static_assert(RowsFit(), "every command needs a spelling, and a spelling has at most two words");

// The tables below are indexed by opcode, so every row's opcode has to be less than this.
constexpr int kOpcodeCount = 256;

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

const std::unordered_map<std::string, Opcode>& KeywordsByWord() {
  static const auto map = [] {
    std::unordered_map<std::string, Opcode> built;
    // FindKeyword upper-cases the word it looks for, but the spellings go in as the table writes
    // them: one with lower-case letters would never be found. If two rows share a spelling,
    // emplace keeps the first.
    for (const KeywordSpelling& keyword : kKeywords) built.emplace(keyword.word, keyword.opcode);
    return built;
  }();
  return map;
}

using SpellingTable = std::array<std::string_view, kOpcodeCount>;

// The first one-word spelling of each row: before a "(" a two-word form
// would be read back as two words.
const SpellingTable& OneWordSpellingsByOpcode() {
  static const auto spellings = [] {
    // An opcode whose spellings are all of two words keeps an empty view here.
    SpellingTable built{};
    for (const CommandRow& row : kRows) {
      for (std::string_view spelling : row.spellings) {
        if (spelling.empty() || IsTwoWords(spelling)) continue;
        built[row.opcode] = spelling;
        break;
      }
    }
    return built;
  }();
  return spellings;
}

// The first spelling of each row.
const SpellingTable& SpellingsByOpcode() {
  static const auto spellings = [] {
    SpellingTable built{};
    for (const CommandRow& row : kRows) built[row.opcode] = row.spellings[0];
    return built;
  }();
  return spellings;
}

const std::unordered_map<std::string, int>& ConstantsByName() {
  static const auto map = [] {
    std::unordered_map<std::string, int> built;
    for (const NamedConstant& constant : kNamedConstants) {
      built.emplace(UpperCase(constant.name), constant.entry);
    }
    return built;
  }();
  return map;
}

const std::array<std::string_view, kMaxConstReference + 1>& NamesByEntry() {
  static const auto names = [] {
    std::array<std::string_view, kMaxConstReference + 1> built{};
    for (const NamedConstant& constant : kNamedConstants) {
      // The range test keeps the write inside the array. When several constants share an entry the
      // first one names it, though FindConstant still knows the others.
      if (constant.entry >= 0 && constant.entry <= kMaxConstReference &&
          built[constant.entry].empty()) {
        built[constant.entry] = constant.name;
      }
    }
    return built;
  }();
  return names;
}

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run.
std::span<const KeywordSpelling> AllKeywords() { return kKeywords; }

std::span<const TwoWordSpelling> AllTwoWordForms() { return kTwoWordForms; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// Knows one-word spellings only; the halves of a two-word form are matched by FindTwoWordForm.
std::optional<Opcode> FindKeyword(std::string_view word) {
  const auto& keywords = KeywordsByWord();
  auto found = keywords.find(UpperCase(word));
  if (found == keywords.end()) return std::nullopt;
  return found->second;
}

std::optional<Opcode> FindTwoWordForm(std::string_view first, std::string_view second) {
  for (const TwoWordSpelling& form : kTwoWordForms) {
    if (EqualsIgnoreCase(first, form.first) && EqualsIgnoreCase(second, form.second)) {
      return form.opcode;
    }
  }
  return std::nullopt;
}

bool IsZeroArgumentFunction(std::string_view word) {
  static constexpr auto kBare = [] {
    std::array<bool, kOpcodeCount> bare{};
    // The form belongs to the row, so all spellings of an opcode share it.
    for (const CommandRow& row : kRows) bare[row.opcode] = row.form == Form::BARE;
    return bare;
  }();
  const std::optional<Opcode> opcode = FindKeyword(word);
  return opcode && kBare[*opcode];
}

std::string_view ListingSpelling(int opcode, bool before_parenthesis) {
  // Out-of-range opcodes give an empty view, and so do opcodes within range that have no row.
  if (opcode < 0 || opcode >= kOpcodeCount) return {};
  return before_parenthesis ? OneWordSpellingsByOpcode()[opcode] : SpellingsByOpcode()[opcode];
}

std::optional<int> FindConstant(std::string_view name) {
  const auto& constants = ConstantsByName();
  auto found = constants.find(UpperCase(name));
  if (found == constants.end()) return std::nullopt;
  return found->second;
}

std::string_view ConstantName(int entry) {
  // Guards the array index; an entry without a named constant also gives an empty view.
  if (entry < 0 || entry > kMaxConstReference) return {};
  return NamesByEntry()[entry];
}

}  // namespace linerun::tool
