// The variables a program makes, in the order it makes them, and the type
// each gets: declared, or chosen by its first assignment as the engine
// chooses it.
#include "linerun/check_model.h"

namespace linerun::tool::check {
namespace {

// Splits `text` at each `separator` outside literals, parentheses and brackets.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '(' || c == '[') ++depth;
    // A stray closing bracket leaves the depth at 0, so it cannot hide the separators after it.
    if ((c == ')' || c == ']') && depth > 0) --depth;
    if (c == separator && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // The tail is pushed even when empty, so there is at least one part and callers may take [0] or
  // back() unchecked.
  parts.push_back(text.substr(start));
  return parts;
}

bool IsPlainName(std::string_view name) {
  if (name.empty() || !IsLetter(name[0])) return false;
  return WordEnd(name, 0) == name.size();
}

// Walks the statements once, in text order. Collect sets index_, line_, rest_ and rest_offset_ for
// each statement it handles before calling a handler, which relies on them. What Add stores is
// visible to later VariableBefore calls, so the order of the walk decides which assignment counts
// as the first.
class VariableCollector {
 public:
  explicit VariableCollector(Program& program) : program_(program) {}

  void Collect() {
    for (size_t i = 0; i < program_.statements.size(); ++i) {
      index_ = i;
      const Statement& statement = program_.statements[i];
      if (statement.is_label_line || statement.in_type_body) continue;
      rest_ = program_.RestOf(statement);
      rest_offset_ = statement.rest < statement.last
                         ? program_.TokensOf(statement)[statement.rest].begin
                         : statement.end;
      line_ = statement.line;
      if (!statement.opcode) {
        Assignment(rest_);
      } else if (*statement.opcode == OP_DECLARE_VARIABLES) {
        Declaration();
      } else if (*statement.opcode == OP_ASSIGN || *statement.opcode == OP_DECLARE_CONSTANTS) {
        Assignment(rest_);
      } else if (*statement.opcode == OP_BEGIN_COUNTED_LOOP) {
        CountedLoop();
      } else if (*statement.opcode == OP_DECLARE_ROUTINE) {
        Parameters();
      }
    }
  }

 private:
  void Add(std::string_view name, std::string_view type, size_t offset, bool automatic) {
    const std::string_view trimmed = Trim(name);
    if (!IsPlainName(trimmed)) return;
    // The offset is where the untrimmed name starts in rest_; the pointer difference adds the
    // blanks Trim cut. In "DIM a, b: INT" rest_ starts at column 4 and " b" at offset 2, with one
    // blank cut: 4 + 2 + 1 = 7.
    const size_t column = rest_offset_ + offset + (trimmed.data() - name.data());
    program_.AddVariable(
        {std::string(trimmed), UpperCase(Trim(type)), index_, line_, column, automatic});
  }

  // Holds only for a view into rest_ itself; a copied string would give a meaningless distance.
  size_t OffsetOf(std::string_view part) const { return part.data() - rest_.data(); }

  // DIM a, b[3]: TYPE
  void Declaration() {
    const std::vector<std::string_view> parts = SplitTopLevel(rest_, ':');
    if (parts.size() < 2) return;
    std::string_view type = Trim(parts.back());
    type = type.substr(0, WordEnd(type, 0));
    for (std::string_view name : SplitTopLevel(parts[0], ',')) {
      const size_t bracket = name.find('[');
      Add(name.substr(0, bracket), type, OffsetOf(name), false);
    }
  }

  // target = value: a name the program does not know yet gets the type the
  // first value gives it.
  void Assignment(std::string_view text) {
    const size_t equals = FindTopLevelEquals(text);
    if (equals == std::string_view::npos) return;
    const std::string_view target = Trim(text.substr(0, equals));
    // The + 1 lets variables made by this very statement count as well. A known name keeps its
    // type, and a target that is not a bare name, such as a[1], creates nothing.
    if (!IsPlainName(target) || program_.VariableBefore(target, index_ + 1) != nullptr) return;
    const std::string_view value = SplitTopLevel(text.substr(equals + 1), ',')[0];
    // An empty type is stored too: the name then exists, and the type checks in check_names.cpp
    // pass over it.
    Add(target, AutomaticType(target, value), OffsetOf(target), true);
  }

  static size_t FindTopLevelEquals(std::string_view text) {
    const std::vector<std::string_view> parts = SplitTopLevel(text, '=');
    // The first part stops right before the first top-level "=", so its length is that position:
    // "a[b=1] = 2" gives 7.
    if (parts.size() < 2) return std::string_view::npos;
    return parts[0].size();
  }

  // FOR v = a TO b: a new counter is an INT.
  void CountedLoop() {
    std::string_view name = SplitTopLevel(rest_, ',')[0];
    name = SplitTopLevel(name, '=')[0];
    // A variable that already exists keeps its type as a counter; CheckCounter judges that type
    // later.
    if (program_.VariableBefore(Trim(name), index_ + 1) != nullptr) return;
    Add(name, "INT", OffsetOf(name), true);
  }

  // DECLARE name(p: TYPE, list[]: TYPE)
  void Parameters() {
    const size_t open = rest_.find('(');
    const size_t close = rest_.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return;
    if (Trim(rest_).starts_with('"')) return;
    for (std::string_view parameter : SplitTopLevel(rest_.substr(open + 1, close - open - 1), ',')) {
      const size_t colon = parameter.find(':');
      if (colon == std::string_view::npos) continue;
      std::string_view name = parameter.substr(0, colon);
      name = name.substr(0, name.find('['));
      std::string_view type = Trim(parameter.substr(colon + 1));
      Add(name, type.substr(0, WordEnd(type, 0)), OffsetOf(name), false);
    }
  }

  Program& program_;
  std::string_view rest_;
  size_t rest_offset_ = 0;
  size_t index_ = 0;
  size_t line_ = 0;
};

}  // namespace

// Needs the lines, tokens and statements filled in first, and has to run before checks that look
// up variables.
void CollectVariables(Program& program) { VariableCollector(program).Collect(); }

// Sorts by the value's first character, then by whether an operator character makes it an
// expression. An expression gives STRING when the target name holds "$" and FLOAT otherwise, never
// INT.
std::string AutomaticType(std::string_view target, std::string_view value) {
  value = Trim(value);
  if (value.empty()) return "";
  const bool text_name = target.find('$') != std::string_view::npos;
  const std::string_view expression = text_name ? "STRING" : "FLOAT";
  const char first = value[0];
  const size_t op = value.find_first_of(kOperatorCharacters);
  if (first == '(' || first == '@') return std::string(expression);
  if (first == '"') {
    const size_t close = value.find('"', 1);
    if (close == std::string_view::npos) return "STRING";
    // Only the first operator after the closing quote decides: "a"+"b" takes the expression type,
    // FLOAT for x and STRING for x$.
    const size_t after = value.find_first_of(kOperatorCharacters, close + 1);
    return after != std::string_view::npos && value[after] == '+' ? std::string(expression)
                                                                    : "STRING";
  }
  if (IsLetter(first)) {
    if (value.size() == 1) return text_name ? "STRING" : "INT";
    size_t found = op;
    const size_t open = value.find('[');
    const size_t close = value.find(']');
    // An operator inside an index does not count. For a target without "$", a[i+1] is searched
    // again after "]" and gives INT, while a[i+1]*2 finds the "*" and gives FLOAT.
    if (found != std::string_view::npos && open < found && found < close) {
      found = value.find_first_of(kOperatorCharacters, close + 1);
    }
    const size_t quote = value.find('"');
    const size_t second = quote == std::string_view::npos ? quote : value.find('"', quote + 1);
    if (second != std::string_view::npos && found != std::string_view::npos && quote < found &&
        found < second) {
      found = value.find_first_of(kOperatorCharacters, second + 1);
    }
    // The "(" is among the operator characters, so a call such as f(2) is an expression too.
    if (found != std::string_view::npos) return std::string(expression);
    return text_name ? "STRING" : "INT";
  }
  if (IsDigit(first) || first == '-' || first == '.') {
    // For x, 5 gives INT and 5.5 FLOAT; 5+1 is an expression, and so is -5, because its sign is an
    // operator character.
    if (op != std::string_view::npos) return std::string(expression);
    return value.find('.') != std::string_view::npos ? "FLOAT" : "INT";
  }
  return op != std::string_view::npos ? std::string(expression) : "";
}

}  // namespace linerun::tool::check
