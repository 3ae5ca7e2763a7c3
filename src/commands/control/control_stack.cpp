// The control stack and the forward scan for the end of a block.
#include "commands/control/control_stack.h"

#include <cstring>

#include "core/decoder.h"
#include "core/interpreter.h"

namespace linerun {
namespace {

// The single-line IF carries the THEN token somewhere in its text.
bool IsSingleLineIf(const char* line) { return std::strstr(line, kThenToken.c_str()) != nullptr; }

}  // namespace

bool Interpreter::PushControl(int32_t entry) {
  if (controlStack == nullptr || controlTop >= kControlStackEntries) return false;
  controlStack[controlTop++] = entry;
  return true;
}

int32_t Interpreter::PopControl() {
  if (controlStack == nullptr || controlTop == 0) return 0;
  return controlStack[--controlTop];
}

int Interpreter::LineOpcodeAt(uint32_t index) const {
  const char* line = lineStarts[index];
  if (static_cast<unsigned char>(line[0]) != kTokenByte) return -1;
  return TokenOpcode(line);
}

// Finds the line that ends the block opened at currentLine, counting
// nesting by opcode; -1 when the program ends first.
int64_t Interpreter::ScanForBlockEnd(int scanKind) const {
  int depth = 1;
  for (uint32_t index = currentLine + 1; index < lineCount; ++index) {
    const int opcode = LineOpcodeAt(index);
    if (opcode < 0) continue;
    switch (scanKind) {
      case kScanIfFalse:
      case kScanElse:
        if (opcode == Opcode::OP_IF && !IsSingleLineIf(lineStarts[index])) ++depth;
        if (opcode == Opcode::OP_END_IF) --depth;
        if (scanKind == kScanIfFalse && opcode == Opcode::OP_ELSE && depth == 1) depth = 0;
        break;
      case kScanSelect:
        if (opcode == Opcode::OP_SELECT) ++depth;
        if (opcode == Opcode::OP_END_SELECT) --depth;
        break;
      case kScanRepeat:
        if (opcode == Opcode::OP_BEGIN_REPEAT_LOOP) ++depth;
        if (opcode == Opcode::OP_END_REPEAT_LOOP) --depth;
        break;
      case kScanWhile:
        if (opcode == Opcode::OP_BEGIN_WHILE_LOOP) ++depth;
        if (opcode == Opcode::OP_END_WHILE_LOOP) --depth;
        break;
      default:
        return -1;
    }
    if (depth == 0) return index;
  }
  return -1;
}

}  // namespace linerun
