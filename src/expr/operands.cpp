// Reading one operand of a group from the working text.
#include <cstdlib>
#include <cstring>

#include "core/clib.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/opcodes.h"
#include "expr/evaluator.h"

namespace linerun::expr {
namespace {

bool IsTokenByte(char c) { return static_cast<unsigned char>(c) == kTokenByte; }
bool IsConstRefByte(char c) { return static_cast<unsigned char>(c) == kConstRefByte; }

}  // namespace

// Characters of an @name: no white space, no control characters and no
// punctuation except "_"; bytes above ASCII belong to the name.
bool IsNamedValueChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte <= ' ' || byte == 127) return false;
  return c == '_' || !IsAsciiPunctuation(c);
}

// An identifier runs to the first slot reference or operator character
// outside square brackets, and never past a ")".
char* IdentifierEnd(char* start) {
  int brackets = 0;
  char* p = start;
  for (; *p != '\0' && *p != ')'; ++p) {
    if (*p == '[') {
      ++brackets;
    } else if (*p == ']') {
      if (brackets > 0) --brackets;
    } else if (brackets == 0 && (IsSlotByte(*p) || std::strchr("+-*/&|^=~<>,%", *p) != nullptr)) {
      break;
    }
  }
  return p;
}

char* TrimTrailingBlanks(char* start, char* end) {
  while (end > start && IsBlank(end[-1])) --end;
  return end;
}

bool StartsOperand(char c) {
  return c == '"' || c == '#' || c == '@' || IsAsciiLetter(c) || IsTokenByte(c) || IsConstRefByte(c) ||
         (IsSlotByte(c) && c != kEmptyGroupByte);
}

char* Evaluator::ReadOperand(char* at, Operand& out) {
  const char c = *at;
  if (c == '"') return ReadStringLiteral(at, out);
  if (IsConstRefByte(c)) return ReadConstantReference(at, out);
  if (IsAsciiLetter(c) || IsTokenByte(c) || c == '#') return ReadIdentifier(at, out);
  if (c == '@') return ReadNamedValue(at, out);
  if (IsSlotByte(c)) return ReadSlotReference(at, out);
  return ReadNumberLiteral(at, out);
}

char* Evaluator::ReadStringLiteral(char* at, Operand& out) {
  char* closing = std::strchr(at + 1, '"');
  if (closing == nullptr) return FailAt(kErrGeneral);
  out.kind = OperandKind::kString;
  if (!AssignText(out.text, at + 1, static_cast<size_t>(closing - at - 1))) return FailAt(kErrNoMemory);
  // Blanked so that no later search for ")" or "(" sees its characters.
  std::memset(at, ' ', static_cast<size_t>(closing - at + 1));
  return closing + 1;
}

char* Evaluator::ReadConstantReference(char* at, Operand& out) {
  const auto high = static_cast<unsigned char>(at[1]);
  if (high == 0) return FailAt(kErrGeneral);
  const auto low = static_cast<unsigned char>(at[2]);
  if (low == 0) return FailAt(kErrGeneral);
  const int entry = (high & 31) * 16 + (low - kHalfBase);
  // Two bytes can encode entries the table does not have.
  if (entry < 0 || entry >= kConstTableSize) return FailAt(kErrGeneral);
  out.kind = OperandKind::kNumber;
  out.value = interpreter_.constTable[entry];
  return at + 3;
}

char* Evaluator::ReadNamedValue(char* at, Operand& out) {
  char* end = at + 1;
  char* key = frame_.nameKey;
  size_t length = 0;
  for (; IsNamedValueChar(*end); ++end) key[length++] = ToUpperAscii(*end);
  key[length] = '\0';
  int32_t value = 0;
  if (!interpreter_.namedConsts.Get(key, value)) {
    interpreter_.NoteFailingName(key);
    return FailAt(kErrUndefinedNamedValue);
  }
  out.kind = OperandKind::kNumber;
  out.value = static_cast<uint32_t>(value);
  return end;
}

char* Evaluator::ReadSlotReference(char* at, Operand& out) {
  const int slot = static_cast<unsigned char>(at[1]);
  if (at[0] == kNumberSlotByte) {
    const double* value = NumberSlot(slot);
    if (value == nullptr) return FailAt(kErrGeneral);
    out.kind = OperandKind::kNumber;
    out.value = *value;
    return at + 2;
  }
  const StrBuf* slotText = StringSlot(slot);
  if (slotText == nullptr) return FailAt(kErrGeneral);
  const char* text = slotText->text();
  out.kind = at[0] == kNameSlotByte ? OperandKind::kName : OperandKind::kString;
  if (out.kind == OperandKind::kName && text[0] == '-') {
    out.negated = true;
    ++text;
  }
  if (!AssignText(out.text, text, std::strlen(text))) return FailAt(kErrNoMemory);
  return at + 2;
}

// Decimal digits followed by "." (or a leading "."): a fraction, with any
// exponent. &H and 0x: hexadecimal. Anything else: a decimal integer,
// whatever follows the digits (so 1e3 is 1 and then a name e3, and 010 is 10).
char* ReadNumberText(char* at, double& value) {
  char* digitsEnd = at;
  while (IsDigit(*digitsEnd)) ++digitsEnd;
  char* end = nullptr;
  if (*digitsEnd == '.' || *at == '.') {
    value = std::strtod(at, &end);
    return end > at ? end : at + 1;  // a lone "." reads as 0
  }
  if (*at == '&') {
    at[0] = '0';
    if (at[1] != '\0') at[1] = 'x';
  }
  if (at[1] == 'x') {
    value = Strtoul32(at, &end, 0);
    return end > at ? end : at + 1;
  }
  digitsEnd = at;
  while (IsDigit(*digitsEnd)) ++digitsEnd;
  value = static_cast<double>(Atoi64(at));
  return digitsEnd > at ? digitsEnd : at + 1;
}

char* Evaluator::ReadNumberLiteral(char* at, Operand& out) {
  out.kind = OperandKind::kNumber;
  return ReadNumberText(at, out.value);
}

char* Evaluator::ReadIdentifier(char* at, Operand& out) {
  char* end = IdentifierEnd(at);
  if (IsSlotByte(*end)) return RunCall(at, end, out);
  // Blanks before an operator are no part of the name.
  char* nameEnd = TrimTrailingBlanks(at, end);
  out.kind = OperandKind::kName;
  if (!AssignText(out.text, at, static_cast<size_t>(nameEnd - at))) return FailAt(kErrNoMemory);
  return end;
}

}  // namespace linerun::expr
