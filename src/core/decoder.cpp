// The line decoder: one executable line into an ArgBlock.
#include "core/decoder.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

constexpr char kTokenChar = static_cast<char>(0xFF);
constexpr char kConstRefChar = static_cast<char>(0xFE);

// The operators an assignment's value is classified by.
bool IsValueOperator(char c) {
  return c == kConstRefChar || (c != '\0' && std::strchr("*+-<>|&=~^/(@%", c) != nullptr);
}

const char* FindValueOperator(const char* text) {
  for (; *text != '\0'; ++text) {
    if (IsValueOperator(*text)) return text;
  }
  return nullptr;
}

// The kind of an assignment's value, decided by its first character.
ArgKind ClassifyValue(const char* value) {
  const char first = value[0];
  if (first == kConstRefChar || first == '(') return ARG_EXPRESSION;
  if (first == '"') {
    const char* closing = std::strchr(value + 1, '"');
    if (closing == nullptr) return ARG_STRING;
    const char* op = FindValueOperator(closing + 1);
    // The search starts behind the closing quote, so "a-b" stays a string and "a" + B is an
    // expression. Any other first operator leaves it a string.
    return op != nullptr && *op == '+' ? ARG_EXPRESSION : ARG_STRING;
  }
  if (IsAsciiLetter(first) || first == kTokenChar) {
    if (value[1] == '\0') return ARG_NAME;
    const char* op = FindValueOperator(value);
    const char* open = std::strchr(value, '[');
    const char* close = std::strchr(value, ']');
    // An operator inside the first pair of brackets belongs to an index, so the search resumes
    // behind them: A[i+1] is a name, A[i+1]*2 an expression.
    if (op != nullptr && open != nullptr && close != nullptr && op > open && op < close) {
      op = FindValueOperator(close + 1);
    }
    const char* quote = std::strchr(value, '"');
    const char* secondQuote = quote ? std::strchr(quote + 1, '"') : nullptr;
    if (secondQuote != nullptr) {
      if (op == nullptr) return ARG_NAME;
      // An operator within the first quoted part is text, so the search goes on behind it.
      if (op > quote && op < secondQuote) op = FindValueOperator(secondQuote + 1);
    }
    return op != nullptr ? ARG_EXPRESSION : ARG_NAME;
  }
  const bool hasOperator = FindValueOperator(value) != nullptr;
  // The minus sign is itself an operator here, so 5 and .5 are numbers while -5 is an expression.
  if (IsDigit(first) || first == '-' || first == '.') return hasOperator ? ARG_EXPRESSION : ARG_NUMBER;
  return hasOperator ? ARG_EXPRESSION : ARG_OTHER;
}

// Copies text[0, length) into a slot; false when it does not fit.
bool FillSlot(char* slot, const char* text, size_t length) {
  if (length > static_cast<size_t>(kMaxArgLength)) return false;
  std::memcpy(slot, text, length);
  slot[length] = '\0';
  return true;
}

// A whole argument list written in parentheses loses them: "(a, b)" but
// not "(a), (b)" or "(a + 1) * 2, b". The closing parenthesis, or null
// when the list keeps its parentheses.
char* EnclosingParens(char* argText) {
  if (argText[0] != '(' || FindTopLevel(argText, ',', false, false) == nullptr) return nullptr;
  char* last = argText + std::strlen(argText) - 1;
  while (last > argText && IsWhiteSpace(*last)) --last;
  if (last == argText || *last != ')') return nullptr;
  const char* comma = std::strchr(argText + 1, ',');
  int depth = 0;
  for (const char* p = argText; p < comma; ++p) {
    if (*p == '(') ++depth;
    if (*p == ')') --depth;
  }
  return depth == 0 ? nullptr : last;
}

// The argument list without its enclosing parentheses, each made a blank,
// as the block's own copy: the program line stays as written, so that
// every decode of it reads the same text (a second strip of an already
// stripped list could strip again, and block scans read the line too).
// Null when memory runs out.
char* CopyWithoutParens(ArgBlock* block, const char* argText, const char* closing) {
  const size_t length = std::strlen(argText);
  if (block->argCopySize < length + 1) {
    auto* grown = static_cast<char*>(std::realloc(block->argCopy, length + 1));
    if (grown == nullptr) return nullptr;
    block->argCopy = grown;
    block->argCopySize = length + 1;
  }
  std::memcpy(block->argCopy, argText, length + 1);
  block->argCopy[0] = ' ';
  block->argCopy[closing - argText] = ' ';
  return SkipBlanks(block->argCopy);
}

}  // namespace

bool IsOperatorChar(char c) { return c != '\0' && std::strchr("%&*+-/<=>@^|~", c) != nullptr; }

char* FindTopLevel(char* text, char c, bool countBrackets, bool countParens) {
  bool quoted = false;
  int brackets = 0;
  int parens = 0;
  for (char* p = text; *p != '\0'; ++p) {
    // Tested before quotes and brackets are counted, so c itself never changes the state. A search
    // for a comma in "a,b",c returns the second one.
    if (*p == c && !quoted && brackets == 0 && parens == 0) return p;
    if (*p == c) continue;
    if (*p == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      if (countBrackets && *p == '[') ++brackets;
      if (countBrackets && *p == ']') --brackets;
      if (countParens && *p == '(') ++parens;
      if (countParens && *p == ')') --parens;
    }
  }
  return nullptr;
}

// Bytes are tested one at a time so that a short line is not read past its terminator. Second and
// third bytes 0xE1 and 0xE3 give 1 * 16 | 3 = 19.
int LineOpcode(const char* line) {
  if (static_cast<unsigned char>(line[0]) != kTokenByte) return -1;
  const auto high = static_cast<unsigned char>(line[1]);
  if (high == 0) return -1;
  const auto low = static_cast<unsigned char>(line[2]);
  if (low == 0) return -1;
  return static_cast<uint16_t>(((high - 0xE0) * 16) | (low - 0xE0));
}

int32_t Interpreter::DecodeLine(ArgBlock* block, char* line) {
  block->resultType = kNoResult;
  block->hints = nullptr;
  if (static_cast<unsigned char>(line[0]) == kTokenByte) return DecodeCommandLine(block, line);
  char* wordEnd = FirstWordEnd(line);
  char* equals = std::strchr(line, '=');
  if (equals == nullptr) return DecodeImplicitCall(block, line, wordEnd);
  return DecodeAssignment(block, line, equals);
}

bool Interpreter::DecodeFixedLine(ArgBlock* block, char* line) {
  const uint8_t before = errorCode;
  block->resultType = kNoResult;
  block->hints = nullptr;
  int32_t failed = 1;
  if (static_cast<unsigned char>(line[0]) == kTokenByte) {
    failed = DecodeCommandLine(block, line);
  } else if (char* equals = std::strchr(line, '='); equals != nullptr) {
    failed = DecodeAssignment(block, line, equals);
  }
  errorCode = before;
  return failed == 0;
}

int32_t Interpreter::DecodeCommandLine(ArgBlock* block, char* line) {
  const int opcode = LineOpcode(line);
  if (opcode < 0) {
    // A token cut short by the line end carries no command.
    errorCode = kErrGeneral;
    return 1;
  }
  block->opcode = static_cast<uint16_t>(opcode);
  char* argText = SkipBlanks(line + kTokenLength);
  block->argText = argText;
  if (*argText == '\0') {
    block->argCount = 0;
    return 0;
  }
  char* closing = opcode != Opcode::OP_IF && opcode != Opcode::OP_CASE ? EnclosingParens(argText) : nullptr;
  if (closing != nullptr) {
    argText = CopyWithoutParens(block, argText, closing);
    if (argText == nullptr) {
      errorCode = kErrNoMemory;
      return 1;
    }
  }
  block->argText = argText;
  // The walk ends a copy's text at the last slot's comma; the program line
  // itself is never changed.
  const bool ownCopy = closing != nullptr;

  bool quoted = false;
  int brackets = 0;
  int parens = 0;
  int count = 0;
  int length = 0;
  char* slot = block->args[0];
  block->kinds[0] = ARG_OTHER;
  for (char* p = argText;; ++p) {
    const char c = *p;
    if (length >= kMaxArgLength && c != '\0' && !(c == ',' && !quoted && brackets == 0 && parens == 0)) {
      // An argument longer than its slot is refused rather than cut: a cut
      // could drop a closing quote or parenthesis and change its meaning.
      errorCode = kErrGeneral;
      return 1;
    }
    slot[length++] = c;
    ArgKind& kind = block->kinds[count];
    if (!quoted && brackets == 0 && c == '(') {
      kind = ARG_EXPRESSION;
      ++parens;
      continue;
    }
    if (kind == ARG_OTHER && !quoted) {
      if (c == kConstRefChar) {
        kind = ARG_EXPRESSION;
        continue;
      }
      if (IsAsciiLetter(c) || c == kTokenChar) {
        kind = ARG_NAME;
        continue;
      }
      if (IsDigit(c) || c == '.') {
        kind = ARG_NUMBER;
        continue;
      }
    }
    if (c == '\0') {
      ++count;
      break;
    }
    if (c == '"') {
      if (!quoted && kind == ARG_OTHER) kind = ARG_STRING;
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '#') {
      if (brackets == 0 && kind == ARG_OTHER) kind = ARG_NAME;
    } else if (c == '(') {
      ++parens;
    } else if (c == ')') {
      --parens;
    } else if (c == '[') {
      ++brackets;
    } else if (c == ']') {
      --brackets;
    } else if (c == ',') {
      if (brackets == 0 && parens == 0) {
        slot[length - 1] = '\0';
        ++count;
        if (count == kMaxArgs) {
          // Everything after the last slot's comma is dropped.
          if (ownCopy) *p = '\0';
          break;
        }
        slot = block->args[count];
        length = 0;
        block->kinds[count] = ARG_OTHER;
      }
    } else if (IsOperatorChar(c) && brackets == 0) {
      kind = ARG_EXPRESSION;
    }
  }
  block->argCount = static_cast<uint16_t>(count);
  if (parens != 0) {
    errorCode = kErrUnbalancedParens;
    return 1;
  }
  return 0;
}

int32_t Interpreter::DecodeImplicitCall(ArgBlock* block, char* line, char* wordEnd) {
  if (!initialised) {
    errorCode = kErrGeneral;
    return 1;
  }
  const char saved = *wordEnd;
  *wordEnd = '\0';
  Symbol* routine = FindSymbol(line, nullptr, false);
  *wordEnd = saved;
  if (routine == nullptr || routine->type != LABEL_0) {
    errorCode = kErrGeneral;
    return 1;
  }
  // The rewritten line lives on the stack: the call handlers read only the
  // slots, which the nested decode fills before this frame ends.
  char callLine[kCallLineSize];
  const int opcode = routine->isLibraryFunction ? Opcode::OP_CALL_LIBRARY_FUNCTION : Opcode::OP_CALL_SUB;
  if (!WriteCallLine(line, wordEnd, opcode, callLine)) {
    // Refused rather than cut, so that no argument is silently lost.
    errorCode = kErrGeneral;
    return 1;
  }
  return DecodeLine(block, callLine);
}

bool WriteCallLine(char* line, char* wordEnd, int opcode, char* callLine) {
  std::memcpy(callLine, MakeToken(opcode).c_str(), kTokenLength);
  const char saved = *wordEnd;
  char* rest = wordEnd;
  while (IsWhiteSpace(*rest)) ++rest;
  if (*rest == '(') {
    ++rest;
    while (IsWhiteSpace(*rest)) ++rest;
  }
  const bool noArguments = *rest == ')' || *rest == '\0';
  *wordEnd = noArguments ? '\0' : ',';
  const size_t length = std::strlen(line);
  const bool fits = length <= static_cast<size_t>(kCallLineSize - kTokenLength - 1);
  if (fits) std::memcpy(callLine + kTokenLength, line, length + 1);
  *wordEnd = saved;
  if (!fits) return false;
  if (saved == '(') {
    char* last = callLine + kTokenLength + length - 1;
    while (last >= callLine + kTokenLength && IsWhiteSpace(*last)) --last;
    if (last >= callLine + kTokenLength && *last == ')') *last = ' ';
  }
  return true;
}

char* FirstWordEnd(char* line) {
  char* wordEnd = line;
  while (*wordEnd != '\0' && std::strchr(" =(\"\t", *wordEnd) == nullptr) ++wordEnd;
  return wordEnd;
}

// Splits at the = it is given, the first in the line, so A = B = C has target A and value B = C,
// which counts as an expression because of its operator. An empty side gives an empty slot.
int32_t Interpreter::DecodeAssignment(ArgBlock* block, char* line, char* equals) {
  block->opcode = Opcode::OP_ASSIGN;
  block->argText = line;
  const char* value = SkipBlanks(equals + 1);
  const char* valueEnd = value + std::strlen(value);
  while (valueEnd > value && IsBlank(valueEnd[-1])) --valueEnd;
  const char* target = SkipBlanks(line);
  const char* targetEnd = equals;
  while (targetEnd > target && IsWhiteSpace(targetEnd[-1])) --targetEnd;
  if (!FillSlot(block->args[0], target, static_cast<size_t>(targetEnd - target)) ||
      !FillSlot(block->args[1], value, static_cast<size_t>(valueEnd - value))) {
    errorCode = kErrGeneral;
    return 1;
  }
  block->argCount = 2;
  block->kinds[1] = ClassifyValue(block->args[1]);
  return 0;
}

}  // namespace linerun
