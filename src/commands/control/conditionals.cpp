// Two-way conditionals and multi-way selection.
#include <cstring>

#include "core/command_handlers.h"
#include "core/control_frames.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

// A single-line IF runs its statement from a private copy of this size;
// a longer statement is refused.
constexpr size_t kStatementSize = 1024;
// A selection tests "selector=case" built in one argument slot.
constexpr size_t kCaseTestSize = kSlotSize;

// The condition of an IF: its argument text up to `end` (the THEN token,
// or the end of the line) and never past the first top-level comma, as the
// line's first argument would hold it.
bool CopyConditionText(Interpreter& in, const ArgBlock* block, const char* end, char* out, size_t size) {
  const char* start = block->argText;
  char* comma = FindTopLevel(block->argText, ',', true, true);
  if (comma != nullptr && comma < end) end = comma;
  const size_t length = static_cast<size_t>(end - start);
  if (length >= size) {
    in.errorCode = kErrGeneral;
    return false;
  }
  std::memcpy(out, start, length);
  out[length] = '\0';
  return true;
}

// IF cond THEN statement [ELSE statement]: the chosen statement runs as a
// line of its own through the same block, so a jump, an end, a return or
// an error in it acts as it would on its own line.
ArgBlock* RunSingleLineIf(Interpreter& in, ArgBlock* block, const char* thenToken) {
  char condition[kSlotSize];
  if (!CopyConditionText(in, block, thenToken, condition, sizeof condition)) return nullptr;
  const double value = in.Evaluate(condition);
  if (in.errorCode != 0) return nullptr;
  const char* elseToken = std::strstr(thenToken + kTokenLength, kElseToken.c_str());
  const char* start;
  const char* end;
  if (value != 0.0) {
    start = thenToken + kTokenLength;
    end = elseToken != nullptr ? elseToken : start + std::strlen(start);
  } else if (elseToken != nullptr) {
    start = elseToken + kTokenLength;
    end = start + std::strlen(start);
  } else {
    return block;
  }
  while (start < end && IsWhiteSpace(*start)) ++start;
  const size_t length = static_cast<size_t>(end - start);
  char statement[kStatementSize];
  if (length >= sizeof statement) {
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  std::memcpy(statement, start, length);
  statement[length] = '\0';
  if (length == 0) return block;
  // The condition is read: what it looked up may go (IF x THEN ERASE x).
  return in.RunText(statement, block, {.dropOwnHolds = true});
}

}  // namespace

ArgBlock* commands::If(Interpreter& in, ArgBlock* block) {
  const char* thenToken = std::strstr(block->argText, kThenToken.c_str());
  if (thenToken != nullptr) return RunSingleLineIf(in, block, thenToken);
  char condition[kSlotSize];
  if (!CopyConditionText(in, block, block->argText + std::strlen(block->argText), condition, sizeof condition)) {
    return nullptr;
  }
  const double value = in.Evaluate(condition);
  if (in.errorCode != 0) return nullptr;
  if (value != 0.0) return block;
  const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kIfFalse);
  if (end < 0) {
    in.errorCode = kErrNoEndIf;
    return nullptr;
  }
  in.currentLine = static_cast<uint32_t>(end);
  return block;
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

ArgBlock* commands::Select(Interpreter& in, ArgBlock* block) {
  const int64_t end = in.FindBlockEnd(in.currentLine, BlockKind::kSelect);
  if (end < 0) {
    in.errorCode = kErrNoEndSelect;
    return nullptr;
  }
  if (!in.PushFrame(static_cast<int32_t>(end), kSelectMark)) {
    in.errorCode = kErrControlStackFull;
    return nullptr;
  }
  // Each case is tested as the expression "selector=case text".
  char selector[kCaseTestSize];
  CopyText(selector, block->argCount > 0 ? block->args[0] : "", kCaseTestSize - 1);
  const size_t selectorLength = std::strlen(selector);
  // The selection's own lines: a nested selection is passed over whole.
  // Before a case matches, each CASE is tested in turn and a CASE ELSE is
  // remembered; once one has matched, the first line of its body (any line
  // that is no case) is where the run goes on.
  double matched = 0.0;
  int64_t defaultLine = -1;
  for (uint32_t index = in.currentLine + 1; index < static_cast<uint32_t>(end); ++index) {
    const int opcode = in.LineOpcodeAt(index);
    if (opcode == Opcode::OP_CASE) {
      if (matched != 0.0) continue;
      const char* caseText = in.lineStarts[index] + kTokenLength;
      char test[kCaseTestSize];
      if (selectorLength + 1 + std::strlen(caseText) >= sizeof test) {
        in.errorCode = kErrGeneral;
        return nullptr;
      }
      std::memcpy(test, selector, selectorLength);
      test[selectorLength] = '=';
      std::strcpy(test + selectorLength + 1, caseText);
      matched = in.Evaluate(test);
      if (in.errorCode != 0) return nullptr;
    } else if (opcode == Opcode::OP_CASE_ELSE) {
      if (matched == 0.0) defaultLine = index;
    } else if (matched != 0.0) {
      in.currentLine = index - 1;
      return block;
    } else if (opcode == Opcode::OP_SELECT) {
      const int64_t nestedEnd = in.FindBlockEnd(index, BlockKind::kSelect);
      if (nestedEnd < 0) break;
      index = static_cast<uint32_t>(nestedEnd);
    }
  }
  if (matched == 0.0 && defaultLine >= 0) in.currentLine = static_cast<uint32_t>(defaultLine);
  return block;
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
