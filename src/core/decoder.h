#pragma once

namespace linerun {

// The first c in text outside double quotes and, on request, outside square
// brackets and parentheses; null when there is none.
char* FindTopLevel(char* text, char c, bool countBrackets, bool countParens);

// The opcode of the command token a line starts with; -1 when the line
// starts with no token, or with one cut short by the end of the line. The
// one reader of a line's opcode: the decoder, the block scans, the label
// pass and calls inside expressions all ask here.
int LineOpcode(const char* line);

// Bytes a line rewritten as a call command may take, its terminator included.
inline constexpr int kCallLineSize = 255;
// A line that calls a routine by its name alone, `NAME args` (the name
// ending at wordEnd), written as the line of the call command `opcode`
// with the name as its first argument: what decoding the line decodes in
// its place. False when it does not fit in kCallLineSize bytes. The line
// is left as it was.
bool WriteCallLine(char* line, char* wordEnd, int opcode, char* callLine);
// Where a line's first word ends, as decoding finds it.
char* FirstWordEnd(char* line);

// Characters that make an argument an expression.
bool IsOperatorChar(char c);

inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// Blanks and the line and page breaks, as isspace in the C locale without
// its locale lookup: what may stand around an argument.
inline bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
inline bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline char* SkipBlanks(char* text) {
  while (IsBlank(*text)) ++text;
  return text;
}

}  // namespace linerun
