// Blocks: every opener needs its closer within the same SUB, closers need
// an opener, NEXT names its variable, and a SUB ends in RETURN on every path.
#include <optional>
#include <string>

#include "linerun/check_model.h"
#include "linerun/keywords.h"

namespace linerun::tool::check {
namespace {

struct BlockKind {
  Opcode opener;
  Opcode closer;
  std::string_view name;
  std::string_view closer_name;
  Severity unclosed;  // the engine stops on a missing closer, except for FOR
  Severity stray;     // END IF and END TYPE do nothing when they run
};

// Each opener and each closer appears once, so the address of an entry identifies its kind; Close
// compares those pointers.
constexpr BlockKind kBlockKinds[] = {
    {OP_IF, OP_END_IF, "IF", "END IF", Severity::Error, Severity::Warning},
    {OP_BEGIN_WHILE_LOOP, OP_END_WHILE_LOOP, "WHILE", "WEND", Severity::Error, Severity::Error},
    {OP_BEGIN_REPEAT_LOOP, OP_END_REPEAT_LOOP, "DO", "LOOP UNTIL", Severity::Error,
     Severity::Error},
    {OP_BEGIN_COUNTED_LOOP, OP_END_COUNTED_LOOP, "FOR", "NEXT", Severity::Warning,
     Severity::Error},
    {OP_SELECT, OP_END_SELECT, "SELECT", "END SELECT", Severity::Error, Severity::Error},
    {OP_DEFINE_TYPE, OP_END_TYPE, "TYPE", "END TYPE", Severity::Error, Severity::Warning},
};

// Lines that belong inside a block of another kind.
struct MiddleKind {
  // A middle line is accepted only when the innermost open block was started by `opener`.
  Opcode opcode;
  Opcode opener;
  std::string_view name;
};

constexpr MiddleKind kMiddleKinds[] = {
    {OP_ELSE, OP_IF, "ELSE"},
    {OP_CASE, OP_SELECT, "CASE"},
    {OP_CASE_ELSE, OP_SELECT, "CASE ELSE"},
};

// Lines after which the next line does not run.
constexpr Opcode kTerminators[] = {OP_RETURN, OP_END_PROGRAM, OP_GOTO, OP_JUMP};

const BlockKind* OpenedBy(Opcode opcode) {
  for (const BlockKind& kind : kBlockKinds) {
    if (kind.opener == opcode) return &kind;
  }
  return nullptr;
}

const BlockKind* ClosedBy(Opcode opcode) {
  for (const BlockKind& kind : kBlockKinds) {
    if (kind.closer == opcode) return &kind;
  }
  return nullptr;
}

const MiddleKind* MiddleOf(Opcode opcode) {
  for (const MiddleKind& kind : kMiddleKinds) {
    if (kind.opcode == opcode) return &kind;
  }
  return nullptr;
}

// "WHILE 1" is left only by a jump or a RETURN.
bool IsAlwaysTrue(std::string_view condition) {
  // Compares the text and evaluates nothing, so WHILE 2 counts as a loop that can end by its
  // condition.
  return condition == "1" || EqualsIgnoreCase(condition, "@TRUE");
}

bool IsTerminator(const Statement& statement) {
  if (!statement.opcode) return false;
  for (Opcode opcode : kTerminators) {
    if (*statement.opcode == opcode) return true;
  }
  return false;
}

// One open block, and whether the end of its current branch can be reached
// (`last_falls`) or of any earlier branch (`any_falls`).
struct Frame {
  // A branch that ends at ELSE or a later CASE is folded into `any_falls`, and `last_falls` starts
  // afresh for the next one. It starts true because an empty body is simply run through.
  const BlockKind* kind = nullptr;  // null for the body of a SUB or the main program
  size_t statement = 0;
  std::string variable;  // of a FOR
  bool last_falls = true;
  bool any_falls = false;
  bool has_default = false;  // ELSE or CASE ELSE seen
  bool in_branch = false;    // a CASE line seen
  bool branch_has_statement = false;
};

// Walks the statements once with a stack of open blocks. The bottom frame stands for the SUB or
// main program and is never popped, so stack_.back() is valid everywhere. When a block closes,
// whether it can be run through is handed to the frame below, until EndRegion reads the answer for
// the whole body.
class BlockChecker {
 public:
  BlockChecker(const Program& program, Findings& findings)
      : program_(program), findings_(findings) {}

  void Run() {
    for (size_t i = 0; i < program_.statements.size(); ++i) {
      const Statement& statement = program_.statements[i];
      // Statements behind THEN or ELSE on one line run only on a condition, so IF X THEN RETURN
      // must not count as ending the path.
      if (statement.after_then_or_else) continue;
      if (statement.opcode == OP_SUB) {
        // Called before region_sub_ changes, because the report still has to name the SUB that is
        // ending.
        EndRegion(i);
        region_sub_ = i;
        continue;
      }
      Visit(i);
    }
    EndRegion(program_.statements.size());
  }

 private:
  const Statement& At(size_t index) const { return program_.statements[index]; }

  void Report(size_t statement, Severity severity, std::string message) {
    const Statement& at = At(statement);
    findings_.push_back({at.line, at.begin, severity, std::move(message)});
  }

  std::string LineOf(size_t statement) const {
    return std::to_string(program_.lines[At(statement).line].number);
  }

  std::string VariableOf(size_t statement) const {
    // Takes the text up to the first comma, equals sign or blank: both "I=1" and "I,1,10" give
    // "I". An empty rest gives an empty name, which Close treats as a NEXT without its variable.
    std::string_view rest = program_.RestOf(At(statement));
    const size_t end = rest.find_first_of(",= \t");
    return std::string(Trim(rest.substr(0, end)));
  }

  bool IsSingleLineIf(const Statement& statement) const {
    // Tokens left over after the IF statement mean that its branches stand on the same line, so it
    // opens no block and needs no END IF.
    return statement.opcode == OP_IF && statement.last < program_.TokensOf(statement).size();
  }

  void Visit(size_t index) {
    const Statement& statement = At(index);
    // A keyword used as an assigned name or as a label is no block line and is handled as a plain
    // statement.
    if (statement.opcode && !IsSingleLineIf(statement) && !statement.assigns_keyword &&
        !statement.keyword_label) {
      if (const BlockKind* kind = OpenedBy(*statement.opcode)) return Open(index, kind);
      if (const BlockKind* kind = ClosedBy(*statement.opcode)) return Close(index, kind);
      if (const MiddleKind* kind = MiddleOf(*statement.opcode)) return Middle(index, *kind);
    }
    Frame& top = stack_.back();
    // Only the latest statement counts: a line after GOTO or RETURN makes the end reachable again,
    // since it may be reached through a label.
    top.last_falls = !IsTerminator(statement);
    top.branch_has_statement = true;
    last_statement_ = index;
  }

  // The enclosing frame is left as it is; Close updates it once it is known whether the block can
  // be run through.
  void Open(size_t index, const BlockKind* kind) {
    Frame frame;
    frame.kind = kind;
    frame.statement = index;
    if (kind->opener == OP_BEGIN_COUNTED_LOOP) frame.variable = VariableOf(index);
    stack_.push_back(frame);
    last_statement_ = index;
  }

  void Middle(size_t index, const MiddleKind& kind) {
    last_statement_ = index;
    Frame& top = stack_.back();
    if (top.kind == nullptr || top.kind->opener != kind.opener) {
      const BlockKind* owner = OpenedBy(kind.opener);
      Report(index, Severity::Error,
             std::string(kind.name) + " outside a " + std::string(owner->name) + " block");
      return;
    }
    if (kind.opcode == OP_ELSE) {
      top.any_falls = top.any_falls || top.last_falls;
      top.has_default = true;
      top.last_falls = true;
      return;
    }
    // CASE lines with nothing between them share one branch, so a branch ends only if it held a
    // statement. With CASE 1, CASE 2, RETURN, CASE ELSE, RETURN, the second CASE changes nothing,
    // CASE ELSE folds in a false `last_falls`, and the last RETURN makes it false again, so the
    // line after END SELECT is not reached from the block.
    if (top.in_branch && top.branch_has_statement) {
      top.any_falls = top.any_falls || top.last_falls;
      top.branch_has_statement = false;
      top.last_falls = true;
    }
    top.in_branch = true;
    if (kind.opcode == OP_CASE_ELSE) top.has_default = true;
  }

  void Close(size_t index, const BlockKind* kind) {
    last_statement_ = index;
    std::string variable;
    if (kind->closer == OP_END_COUNTED_LOOP) {
      variable = VariableOf(index);
      if (variable.empty()) Report(index, Severity::Error, "NEXT needs the variable of its FOR");
    }
    size_t match = stack_.size();
    // Searches from the innermost block outwards and stops above index 0, the body frame, which
    // has no kind. A NEXT without a variable takes the innermost FOR.
    for (size_t i = stack_.size(); i-- > 1;) {
      if (stack_[i].kind == kind &&
          (variable.empty() || EqualsIgnoreCase(stack_[i].variable, variable))) {
        match = i;
        break;
      }
    }
    if (match == stack_.size()) {
      std::string closer(kind->closer_name);
      if (!variable.empty()) closer = "NEXT " + variable;
      Report(index, kind->stray,
             closer + " without " + std::string(kind->name) +
                 (variable.empty() ? "" : " " + variable) + ": nothing open to close");
      // A stray closer pops nothing and counts as a plain statement, so one mistake does not upset
      // the blocks around it.
      Frame& top = stack_.back();
      top.last_falls = true;
      top.branch_has_statement = true;
      return;
    }
    // Whatever was opened inside the matched block is still unclosed. For FOR I, IF, NEXT I, the
    // IF is reported and dropped, and then the FOR closes normally.
    while (stack_.size() > match + 1) {
      ReportUnclosed(stack_.back(), " before line " + LineOf(index));
      stack_.pop_back();
    }
    const bool falls = Falls(stack_.back(), index);
    stack_.pop_back();
    stack_.back().last_falls = falls;
    stack_.back().branch_has_statement = true;
  }

  // Whether the line after a closed block can be reached from inside it.
  bool Falls(const Frame& frame, size_t closer) const {
    // An IF without ELSE, or a SELECT without CASE ELSE, can be passed with no branch taken. A
    // WHILE can be left by its condition whatever its body does, unless that is always true. A DO
    // tests at the end, so the end of its body must be reachable and its condition not constantly
    // false.
    switch (frame.kind->opener) {
      case OP_IF:
        return frame.any_falls || frame.last_falls || !frame.has_default;
      case OP_SELECT:
        return frame.any_falls || (frame.in_branch && frame.last_falls) || !frame.has_default;
      case OP_BEGIN_WHILE_LOOP:
        return !IsAlwaysTrue(program_.RestOf(At(frame.statement)));
      case OP_BEGIN_REPEAT_LOOP: {
        const std::string_view condition = program_.RestOf(At(closer));
        return frame.last_falls && condition != "0" && !EqualsIgnoreCase(condition, "@FALSE");
      }
      default:
        return true;
    }
  }

  // Needs a frame with a kind, so it must not be given the bottom one. `where` brings its own
  // leading space.
  void ReportUnclosed(const Frame& frame, const std::string& where) {
    std::string message;
    if (frame.kind->opener == OP_BEGIN_COUNTED_LOOP) {
      message = "FOR " + frame.variable + " has no NEXT " + frame.variable + where +
                ": its body runs once";
    } else {
      message = std::string(frame.kind->name) + " has no " + std::string(frame.kind->closer_name) +
                where;
    }
    Report(frame.statement, frame.kind->unclosed, message);
  }

  // A SUB line or the end of the text ends the body before it.
  void EndRegion(size_t next) {
    // `next` is the index of the following SUB line, or the number of statements at the end of the
    // text; it is used as an index only in the first case.
    const std::string where = next < program_.statements.size()
                                  ? " before SUB " + SubName(next)
                                  : std::string(" before the end of the program");
    while (stack_.size() > 1) {
      ReportUnclosed(stack_.back(), where);
      stack_.pop_back();
    }
    // Blocks dropped as unclosed pass nothing down, so this is the state of the body from before
    // the outermost of them opened.
    const bool falls = stack_.back().last_falls;
    if (falls && region_sub_) {
      // A SUB with no statements is reported at its own SUB line.
      const size_t at = last_statement_.value_or(*region_sub_);
      const std::string into = next < program_.statements.size()
                                   ? "into SUB " + SubName(next)
                                   : std::string("past the end of the program, which ends there");
      Report(at, Severity::Warning,
             "SUB " + SubName(*region_sub_) + " can run on " + into + " without RETURN");
    } else if (falls && !region_sub_ && last_statement_ && next < program_.statements.size()) {
      Report(*last_statement_, Severity::Warning,
             "the main program runs on into SUB " + SubName(next) + ": end it with END");
    }
    // Each body starts with a fresh bottom frame, so no open block or path state carries over into
    // the next SUB.
    stack_.assign(1, Frame{});
    last_statement_.reset();
  }

  std::string SubName(size_t index) const {
    std::string_view rest = program_.RestOf(At(index));
    return std::string(rest.substr(0, rest.find_first_of(" \t(")));
  }

  const Program& program_;
  Findings& findings_;
  std::vector<Frame> stack_ = {Frame{}};
  // Index of the SUB line whose body is being read; empty while in the main program.
  std::optional<size_t> region_sub_;
  std::optional<size_t> last_statement_;
};

}  // namespace

void CheckBlocks(const Program& program, Findings& findings) {
  BlockChecker(program, findings).Run();
}

}  // namespace linerun::tool::check
