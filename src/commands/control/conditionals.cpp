// Two-way conditionals and multi-way selection.
#include <cstring>

#include "commands/control/conditionals.h"

#include "core/command_handlers.h"
#include "core/control_frames.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

IfText::Statement ReadStatement(const char* start, const char* end) {
  while (start < end && IsWhiteSpace(*start)) ++start;
  IfText::Statement statement;
  statement.present = true;
  statement.text = std::string_view(start, static_cast<size_t>(end - start));
  statement.fits = statement.text.size() < kStatementSize;
  return statement;
}

// The parts of an IF read from its text on every run.
class TextIfParts final : public IfParts {
 public:
  explicit TextIfParts(const IfText& text) : text_(text) {}
  double EvaluateCondition(Interpreter& in) override {
    char condition[kSlotSize];
    std::memcpy(condition, text_.condition.data(), text_.condition.size());
    condition[text_.condition.size()] = '\0';
    return in.Evaluate(condition);
  }
  ArgBlock* RunStatement(Interpreter& in, ArgBlock* block, const IfText::Statement& statement) override {
    char copy[kStatementSize];
    std::memcpy(copy, statement.text.data(), statement.text.size());
    copy[statement.text.size()] = '\0';
    return in.RunText(copy, block, {.dropOwnHolds = true});
  }

 private:
  const IfText& text_;
};

// Each case tested as the expression "selector=case text", built anew.
class TextCaseTests final : public CaseTests {
 public:
  explicit TextCaseTests(const ArgBlock* block) {
    CopyText(selector_, block->argCount > 0 ? block->args[0] : "", kCaseTestSize - 1);
    selectorLength_ = std::strlen(selector_);
  }
  double Test(Interpreter& in, uint32_t caseLine) override {
    const char* caseText = CaseText(in, caseLine);
    char test[kCaseTestSize];
    if (selectorLength_ + 1 + std::strlen(caseText) >= sizeof test) {
      in.errorCode = kErrGeneral;
      return 0;
    }
    std::memcpy(test, selector_, selectorLength_);
    test[selectorLength_] = '=';
    std::strcpy(test + selectorLength_ + 1, caseText);
    return in.Evaluate(test);
  }

 private:
  char selector_[kCaseTestSize];
  size_t selectorLength_ = 0;
};

}  // namespace

IfText ReadIfText(char* argText) {
  IfText text;
  const char* thenToken = std::strstr(argText, kThenToken.c_str());
  text.singleLine = thenToken != nullptr;
  const char* end = thenToken != nullptr ? thenToken : argText + std::strlen(argText);
  const char* comma = FindTopLevel(argText, ',', true, true);
  if (comma != nullptr && comma < end) end = comma;
  text.condition = std::string_view(argText, static_cast<size_t>(end - argText));
  text.conditionFits = text.condition.size() < kSlotSize;
  if (!text.singleLine) return text;
  const char* afterThen = thenToken + kTokenLength;
  const char* elseToken = std::strstr(afterThen, kElseToken.c_str());
  text.whenTrue = ReadStatement(afterThen, elseToken != nullptr ? elseToken : afterThen + std::strlen(afterThen));
  if (elseToken != nullptr) {
    const char* afterElse = elseToken + kTokenLength;
    text.whenFalse = ReadStatement(afterElse, afterElse + std::strlen(afterElse));
  }
  return text;
}

// A block IF whose condition fails goes on after its top-level ELSE or its
// END IF. IF cond THEN statement [ELSE statement]: the chosen statement
// runs as a line of its own through the same block, so a jump, an end, a
// return or an error in it acts as it would on its own line.
ArgBlock* RunIf(Interpreter& in, ArgBlock* block, const IfText& text, IfParts& parts) {
  if (!text.conditionFits) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  const double value = parts.EvaluateCondition(in);
  if (in.errorCode != 0) return nullptr;
  if (!text.singleLine) {
    if (value != 0.0) return block;
    const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kIfFalse);
    if (end < 0) {
      in.errorCode = kErrNoEndIf;
      return nullptr;
    }
    in.currentLine = static_cast<uint32_t>(end);
    return block;
  }
  const IfText::Statement& statement = value != 0.0 ? text.whenTrue : text.whenFalse;
  if (!statement.present) return block;
  if (!statement.fits) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  if (statement.text.empty()) return block;
  // The condition is read: what it looked up may go (IF x THEN ERASE x).
  return parts.RunStatement(in, block, statement);
}

ArgBlock* commands::If(Interpreter& in, ArgBlock* block) {
  const IfText text = ReadIfText(block->argText);
  TextIfParts parts(text);
  return RunIf(in, block, text, parts);
}

ArgBlock* commands::Else(Interpreter& in, ArgBlock* block) {
  const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kElse);
  if (end < 0) {
    in.errorCode = kErrElseWithoutEndIf;
    return nullptr;
  }
  in.currentLine = static_cast<uint32_t>(end);
  return block;
}

// The selection's own lines: a nested selection is passed over whole.
// Before a case matches, each CASE is tested in turn and a CASE ELSE is
// remembered; once one has matched, the first line of its body (any line
// that is no case) is where the run goes on.
namespace {

void ListCaseLines(const Interpreter& in, uint32_t selectLine, int64_t end, std::vector<CaseLine>& lines) {
  lines.clear();
  bool afterCase = false;
  for (uint32_t index = selectLine + 1; index < static_cast<uint32_t>(end); ++index) {
    const int opcode = in.LineOpcodeAt(index);
    if (opcode == Opcode::OP_CASE || opcode == Opcode::OP_CASE_ELSE) {
      lines.push_back({index, opcode == Opcode::OP_CASE ? CaseLine::Kind::kCase : CaseLine::Kind::kCaseElse});
      afterCase = true;
      continue;
    }
    if (afterCase) lines.push_back({index, CaseLine::Kind::kBody});
    afterCase = false;
    // A selection nested in the cases is passed over, cases and all.
    if (opcode == Opcode::OP_SELECT) {
      const int64_t nestedEnd = in.FindBlockEnd(index, BlockKind::kSelect);
      if (nestedEnd < 0) break;
      index = static_cast<uint32_t>(nestedEnd);
    }
  }
}

}  // namespace

bool ListSelectCases(const Interpreter& in, uint32_t selectLine, CaseLines& cases) {
  const int64_t end = in.FindBlockEnd(selectLine, BlockKind::kSelect);
  if (end < 0) return false;
  ListCaseLines(in, selectLine, end, cases.lines);
  cases.selectLine = selectLine;
  return true;
}

ArgBlock* RunSelect(Interpreter& in, ArgBlock* block, CaseTests& tests, CaseLines* kept) {
  const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kSelect);
  if (end < 0) {
    in.errorCode = kErrNoEndSelect;
    return nullptr;
  }
  if (!in.PushFrame(static_cast<int32_t>(end), kSelectMark)) {
    in.errorCode = kErrControlStackFull;
    return nullptr;
  }
  CaseLines listed;
  CaseLines& cases = kept != nullptr ? *kept : listed;
  if (cases.selectLine != static_cast<int64_t>(in.currentLine)) {
    ListCaseLines(in, in.currentLine, end, cases.lines);
    cases.selectLine = in.currentLine;
  }
  // The first case that holds runs from the first line after it that is
  // no case; with none, CASE ELSE, the last one met, runs.
  double matched = 0.0;
  int64_t defaultLine = -1;
  for (const CaseLine& line : cases.lines) {
    switch (line.kind) {
      case CaseLine::Kind::kCase:
        if (matched != 0.0) continue;
        matched = tests.Test(in, line.index);
        if (in.errorCode != 0) return nullptr;
        break;
      case CaseLine::Kind::kCaseElse:
        if (matched == 0.0) defaultLine = line.index;
        break;
      case CaseLine::Kind::kBody:
        if (matched != 0.0) {
          in.currentLine = line.index - 1;
          return block;
        }
        break;
    }
  }
  if (matched == 0.0 && defaultLine >= 0) in.currentLine = static_cast<uint32_t>(defaultLine);
  return block;
}

ArgBlock* commands::Select(Interpreter& in, ArgBlock* block) {
  TextCaseTests tests(block);
  return RunSelect(in, block, tests);
}

// A case line reached by running ends the previous case's body: leave the
// selection, continuing after its END SELECT.
ArgBlock* commands::Case(Interpreter& in, ArgBlock* block) {
  if (in.PopControl() != kSelectMark) {
    in.errorCode = kErrCaseOutsideSelect;
    return nullptr;
  }
  in.currentLine = static_cast<uint32_t>(in.PopControl());
  return block;
}

ArgBlock* commands::EndSelect(Interpreter& in, ArgBlock* block) {
  if (in.PopControl() != kSelectMark) {
    in.errorCode = kErrEndSelectOutsideSelect;
    return nullptr;
  }
  in.PopControl();
  return block;
}

}  // namespace linerun
