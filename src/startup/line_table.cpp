// Cutting the program text into lines, and the label pre-pass.
#include <strings.h>

#include <cstdlib>
#include <cstring>

#include "core/command_handlers.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

// Where the line starting at `line` ends: its LF, or the CR of a CR LF
// pair, or the text's terminator.
char* LineEnd(char* line) {
  char* end = line;
  while (*end != '\0' && *end != '\n') ++end;
  if (*end == '\n' && end > line && end[-1] == '\r') --end;
  return end;
}

// The first non-blank character of an executable line, or null for empty,
// blank and comment lines.
char* ExecutableStart(char* line, const char* end) {
  char* first = SkipBlanks(line);
  if (first >= end || *first == ';' || *first == '\'') return nullptr;
  return first;
}

// The start of the line after the one ending at `end`, or null at the text's end.
char* NextLine(char* end) {
  if (*end == '\r') ++end;
  return *end == '\n' ? end + 1 : nullptr;
}


}  // namespace

int32_t Interpreter::BuildLineTable() {
  uint32_t count = 0;
  for (char* line = programText; line != nullptr;) {
    char* end = LineEnd(line);
    if (ExecutableStart(line, end) != nullptr) ++count;
    line = NextLine(end);
  }
  if (count == 0) return 0;
  lineStarts = static_cast<char**>(std::calloc(count, sizeof(char*)));
  lineNumbers = static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t)));
  if (lineStarts == nullptr || lineNumbers == nullptr) {
    errorCode = kErrNoMemory;
    return 0;
  }
  uint32_t sourceLine = 0;
  for (char* line = programText; line != nullptr; ++sourceLine) {
    char* end = LineEnd(line);
    char* next = NextLine(end);
    *end = '\0';
    char* start = ExecutableStart(line, end);
    if (start != nullptr) {
      lineStarts[lineCount] = start;
      lineNumbers[lineCount] = sourceLine;
      ++lineCount;
    }
    line = next;
  }
  return 1;
}

uint32_t Interpreter::CurrentSourceLine() const {
  if (lineNumbers == nullptr || currentLine == 0 || currentLine > lineCount) return 0;
  return lineNumbers[currentLine - 1];
}

int32_t Interpreter::DeclareLabels() {
  ArgBlock* block = AllocateArgBlock(kMaxArgs);
  if (block == nullptr) {
    errorCode = kErrNoMemory;
    return 0;
  }
  for (currentLine = 0; currentLine < lineCount; ++currentLine) {
    if (!DeclareLabelOfLine(block, lineStarts[currentLine])) {
      ++currentLine;
      FreeArgBlock(block);
      return 0;
    }
  }
  FreeArgBlock(block);
  return 1;
}

// Declares the label or SUB a line names, if it names one.
bool Interpreter::DeclareLabelOfLine(ArgBlock* block, char* line) {
  const bool isCommand = static_cast<unsigned char>(line[0]) == kTokenByte;
  const int lineOpcode = LineOpcode(line);
  char* wordEnd;
  if (isCommand) {
    if (lineOpcode < 0) return true;
    wordEnd = line + kTokenLength;
  } else {
    wordEnd = std::strpbrk(line, " \t(");
    if (wordEnd == nullptr) {
      char* colon = std::strchr(line, ':');
      if (colon == nullptr) return true;
      wordEnd = colon + 1;
    }
  }
  const bool colonForm = wordEnd > line && wordEnd[-1] == ':' && !isCommand;
  const char savedWordEnd = *wordEnd;
  *wordEnd = '\0';
  // The pass compares the opcode's low eight bits only: the whole opcode
  // for every well-formed token, and the reading a malformed one has
  // always had here. 255 stands for no token.
  const int opcode = isCommand ? lineOpcode & 0xFF : 255;
  const bool declares = opcode == Opcode::OP_LABEL || opcode == Opcode::OP_SUB || strcasecmp(line, "label") == 0 ||
                        strcasecmp(line, "sub") == 0 || colonForm;
  *wordEnd = savedWordEnd;
  if (!declares) return true;

  char* name;
  char* nameEnd;
  if (colonForm) {
    name = line;
    nameEnd = wordEnd - 1;
  } else {
    name = SkipBlanks(wordEnd);
    nameEnd = name;
    while (*nameEnd != '\0' && !IsBlank(*nameEnd) && *nameEnd != '(') ++nameEnd;
  }
  const char savedNameEnd = *nameEnd;
  *nameEnd = '\0';
  block->argCount = 1;
  block->argText = name;
  const bool declared = commands::Label(*this, block) != nullptr && errorCode == 0;
  *nameEnd = savedNameEnd;
  // The run skips a name-colon line: nothing after its colon ever runs.
  if (colonForm) line[0] = '\0';
  return declared;
}

}  // namespace linerun
