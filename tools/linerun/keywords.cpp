#include "linerun/keywords.h"

#include <array>
#include <string>
#include <unordered_map>

#include "core/constants.h"

namespace linerun::tool {
namespace {

using Keyword = KeywordSpelling;

// Every one-word spelling. Opcodes 5, 44 and 79 have two spellings each;
// opcodes 7, 43, 52 and 75 also have two-word forms (below).
constexpr Keyword kKeywords[] = {
    {"PRINT", OP_PRINT},
    {"INPUT", OP_INPUT_LINE},
    {"FOR", OP_BEGIN_COUNTED_LOOP},
    {"NEXT", OP_END_COUNTED_LOOP},
    {"WHILE", OP_BEGIN_WHILE_LOOP},
    {"WEND", OP_END_WHILE_LOOP},
    {"ENDWHILE", OP_END_WHILE_LOOP},
    {"IF", OP_IF},
    {"ENDIF", OP_END_IF},
    {"GOTO", OP_GOTO},
    {"OPEN", OP_OPEN_FILE},
    {"CLOSE", OP_CLOSE_FILE},
    {"READ", OP_READ_FILE},
    {"WRITE", OP_WRITE_FILE},
    {"LET", OP_ASSIGN},
    {"DIM", OP_DECLARE_VARIABLES},
    {"END", OP_END_PROGRAM},
    {"LABEL", OP_LABEL},
    {"ERASE", OP_DELETE_VARIABLES},
    {"LOCATE", OP_SET_CURSOR},
    {"SHELLOPEN", OP_SHELL_OPEN},
    {"DECIMALS", OP_SET_DECIMALS},
    {"INKEY$", OP_POLL_KEY},
    {"SELECT", OP_SELECT},
    {"CASE", OP_CASE},
    {"ENDSELECT", OP_END_SELECT},
    {"CALL", OP_CALL_SUB},
    {"GOSUB", OP_CALL_SUB},
    {"RETURN", OP_RETURN},
    {"CASEELSE", OP_CASE_ELSE},
    {"HEX$", OP_FORMAT_HEX},
    {"ELSE", OP_ELSE},
    {"SUB", OP_SUB},
    {"MID$", OP_TAKE_SUBSTRING},
    {"LEFT$", OP_TAKE_LEFT},
    {"RIGHT$", OP_TAKE_RIGHT},
    {"JOIN$", OP_JOIN_TEXTS},
    {"LEN", OP_GET_LENGTH},
    {"JUMP", OP_JUMP},
    {"ASC", OP_GET_CHAR_CODE},
    {"CHR$", OP_MAKE_CHAR},
    {"DATE$", OP_GET_DATE_TEXT},
    {"TIME$", OP_GET_TIME_TEXT},
    {"TIMER", OP_GET_DAY_SECONDS},
    {"VAL", OP_PARSE_NUMBER},
    {"TYPE", OP_DEFINE_TYPE},
    {"ENDTYPE", OP_END_TYPE},
    {"DO", OP_BEGIN_REPEAT_LOOP},
    {"UNTIL", OP_END_REPEAT_LOOP},
    {"LOOP", OP_END_REPEAT_LOOP},
    {"STR$", OP_NUMBER_TO_TEXT},
    {"STRING$", OP_REPEAT_CHAR},
    {"SPACE$", OP_MAKE_SPACES},
    {"DECLARE", OP_DECLARE_ROUTINE},
    {"LTRIM$", OP_TRIM_LEFT},
    {"RTRIM$", OP_TRIM_RIGHT},
    {"CLS", OP_CLEAR_SCREEN},
    {"INSTR", OP_FIND_TEXT},
    {"COLOR", OP_SET_COLOR},
    {"SIN", OP_CALC_SIN},
    {"COS", OP_CALC_COS},
    {"TAN", OP_CALC_TAN},
    {"ASIN", OP_CALC_ASIN},
    {"ACOS", OP_CALC_ACOS},
    {"ATAN", OP_CALC_ATAN},
    {"ABS", OP_CALC_ABS},
    {"CEIL", OP_CALC_CEIL},
    {"FLOOR", OP_CALC_FLOOR},
    {"SQR", OP_CALC_SQRT},
    {"EXP", OP_CALC_EXP},
    {"RND", OP_MAKE_RANDOM},
    {"INT", OP_TRUNCATE_TO_INT},
    {"SINH", OP_CALC_SINH},
    {"COSH", OP_CALC_COSH},
    {"TANH", OP_CALC_TANH},
    {"LOG", OP_CALC_LOG},
    {"LOG10", OP_CALC_LOG10},
    {"SGN", OP_CALC_SIGN},
    {"EOF", OP_TEST_END_OF_FILE},
    {"SEEK", OP_SEEK_FILE},
    {"GET", OP_READ_RECORD},
    {"PUT", OP_WRITE_RECORD},
    {"CALLLIB", OP_CALL_LIBRARY_FUNCTION},
    {"UCASE$", OP_TO_UPPER},
    {"LCASE$", OP_TO_LOWER},
    {"CONST", OP_DECLARE_CONSTANTS},
    {"MEMALLOC", OP_ALLOCATE_MEMORY},
    {"MEMFREE", OP_FREE_MEMORY},
    {"MEMREAD", OP_READ_MEMORY},
    {"MEMWRITE", OP_WRITE_MEMORY},
    {"PLAYSOUND", OP_PLAY_SOUND},
    {"NOT", OP_INVERT_BITS},
    {"DEFNAME", OP_DEFINE_NAMED_VALUE},
    {"MSGBOX", OP_SHOW_MESSAGE_BOX},
    {"APPDIR$", OP_GET_PROGRAM_DIRECTORY},
    {"KEYSTATE", OP_GET_KEY_STATE},
    {"FILECOPY", OP_COPY_FILE},
    {"KILL", OP_DELETE_FILE},
    {"MKDIR", OP_CREATE_DIRECTORY},
    {"RMDIR", OP_REMOVE_DIRECTORY},
    {"UNLOADLIB", OP_RELEASE_LIBRARY},
    {"OVERWRITE", OP_OVERWRITE_TEXT},
    {"DIROPEN", OP_START_FILE_SEARCH},
    {"DIRNEXT$", OP_NEXT_FILE_NAME},
    {"DIRCLOSE", OP_END_FILE_SEARCH},
    {"TARGETTYPE", OP_GET_TARGET_TYPE},
    {"HASBLOCK", OP_TEST_HAS_BLOCK},
    {"FORMAT$", OP_FORMAT_TEMPLATE},
    {"NEW", OP_NEW_OBJECT},
    {"DISPOSE", OP_DELETE_OBJECT},
    {"THEN", OP_THEN},
    {"ZERO", OP_RETURN_ZERO},
    {"GETRESOURCE", OP_LOAD_RESOURCE},
    {"AUTODIM", OP_SET_AUTO_DECLARE},
};

using TwoWordForm = TwoWordSpelling;

constexpr TwoWordForm kTwoWordForms[] = {
    {"END", "IF", OP_END_IF},
    {"END", "SELECT", OP_END_SELECT},
    {"END", "TYPE", OP_END_TYPE},
    {"END", "WHILE", OP_END_WHILE_LOOP},
    {"CASE", "ELSE", OP_CASE_ELSE},
    {"LOOP", "UNTIL", OP_END_REPEAT_LOOP},
};

constexpr std::string_view kZeroArgumentFunctions[] = {
    "INKEY$", "DATE$", "TIME$", "TIMER", "APPDIR$", "ZERO",
};

// Where an opcode has several spellings, a listing uses the one people
// write most: the two-word forms read as the program was written, and
// LOOP closes a DO block whether or not a condition follows.
constexpr Keyword kListingPreferences[] = {
    {"WEND", OP_END_WHILE_LOOP},   {"END IF", OP_END_IF},
    {"END SELECT", OP_END_SELECT}, {"CALL", OP_CALL_SUB},
    {"CASE ELSE", OP_CASE_ELSE},   {"END TYPE", OP_END_TYPE},
    {"LOOP", OP_END_REPEAT_LOOP},
};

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
    for (const Keyword& keyword : kKeywords) built.emplace(keyword.word, keyword.opcode);
    return built;
  }();
  return map;
}

using SpellingTable = std::array<std::string_view, kOpcodeCount>;

// The preferences where they are one word, else the first spelling in the
// keyword table.
const SpellingTable& OneWordSpellingsByOpcode() {
  static const auto spellings = [] {
    SpellingTable built{};
    for (const Keyword& keyword : kKeywords) {
      if (built[keyword.opcode].empty()) built[keyword.opcode] = keyword.word;
    }
    for (const Keyword& keyword : kListingPreferences) {
      if (keyword.word.find(' ') == std::string_view::npos) built[keyword.opcode] = keyword.word;
    }
    return built;
  }();
  return spellings;
}

const SpellingTable& SpellingsByOpcode() {
  static const auto spellings = [] {
    SpellingTable built = OneWordSpellingsByOpcode();
    for (const Keyword& keyword : kListingPreferences) built[keyword.opcode] = keyword.word;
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

std::span<const KeywordSpelling> AllKeywords() { return kKeywords; }

std::span<const TwoWordSpelling> AllTwoWordForms() { return kTwoWordForms; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

std::optional<Opcode> FindKeyword(std::string_view word) {
  const auto& keywords = KeywordsByWord();
  auto found = keywords.find(UpperCase(word));
  if (found == keywords.end()) return std::nullopt;
  return found->second;
}

std::optional<Opcode> FindTwoWordForm(std::string_view first, std::string_view second) {
  for (const TwoWordForm& form : kTwoWordForms) {
    if (EqualsIgnoreCase(first, form.first) && EqualsIgnoreCase(second, form.second)) {
      return form.opcode;
    }
  }
  return std::nullopt;
}

bool IsZeroArgumentFunction(std::string_view word) {
  for (std::string_view function : kZeroArgumentFunctions) {
    if (EqualsIgnoreCase(word, function)) return true;
  }
  return false;
}

std::string_view ListingSpelling(int opcode, bool before_parenthesis) {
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
  if (entry < 0 || entry > kMaxConstReference) return {};
  return NamesByEntry()[entry];
}

}  // namespace linerun::tool
