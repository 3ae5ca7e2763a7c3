// IF and SELECT, shared by their handlers and by the kept forms of their
// lines: one logic, whose parts (the condition's value, the statement a
// single-line IF runs, the test of one CASE) come either from the line's
// text or from what was kept of it.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/interpreter.h"

namespace linerun {

// A single-line IF runs its statement from a private copy of this size;
// a longer statement is refused.
inline constexpr size_t kStatementSize = 1024;
// A selection tests "selector=case" built in one argument slot.
inline constexpr size_t kCaseTestSize = kSlotSize;

// What an IF line's text says. Views into the text it was read from.
struct IfText {
  // A statement a single-line IF may run, leading white space skipped.
  struct Statement {
    bool present = false;
    bool fits = true;  // shorter than kStatementSize
    std::string_view text;
  };
  bool singleLine = false;  // the THEN token stands in the line
  bool conditionFits = true;
  std::string_view condition;  // up to THEN, never past a top-level comma
  Statement whenTrue;
  Statement whenFalse;
};
IfText ReadIfText(char* argText);

class IfParts {
 public:
  // The condition's value; errorCode set when it fails.
  virtual double EvaluateCondition(Interpreter& in) = 0;
  // Runs the chosen statement of a single-line IF through the IF's block,
  // as a line of its own (the holds the IF took given back first).
  virtual ArgBlock* RunStatement(Interpreter& in, ArgBlock* block, const IfText::Statement& statement) = 0;

 protected:
  ~IfParts() = default;
};
ArgBlock* RunIf(Interpreter& in, ArgBlock* block, const IfText& text, IfParts& parts);

class CaseTests {
 public:
  // Whether the selector equals the case written on line `caseLine`;
  // errorCode set when the test fails.
  virtual double Test(Interpreter& in, uint32_t caseLine) = 0;

 protected:
  ~CaseTests() = default;
};
// The lines of a selection its run looks at, in order: its CASE and CASE
// ELSE lines (those of nested selections left out) and, after each run of
// them, the first other line, where a matched case's body starts. Fixed
// text, so a kept form lists them once.
struct CaseLine {
  enum class Kind : uint8_t { kCase, kCaseElse, kBody };
  uint32_t index;
  Kind kind;
};
struct CaseLines {
  int64_t selectLine = -1;  // the SELECT line they were listed for
  std::vector<CaseLine> lines;
};
// Lists the case lines of the selection on line `selectLine` into `cases`
// ahead of its run, as its run lists them; false (nothing listed) when it
// has no end.
bool ListSelectCases(const Interpreter& in, uint32_t selectLine, CaseLines& cases);
// Runs the SELECT on the current line; `kept`, when given, keeps its case
// lines from one run to the next.
ArgBlock* RunSelect(Interpreter& in, ArgBlock* block, CaseTests& tests, CaseLines* kept = nullptr);

// A CASE line's text after its token: what the selector is compared with.
inline const char* CaseText(const Interpreter& in, uint32_t caseLine) { return in.lineStarts[caseLine] + kTokenLength; }

}  // namespace linerun
