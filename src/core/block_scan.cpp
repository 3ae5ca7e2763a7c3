// The opcode of a program line and the forward scan for the end of a block.
// Both read the program text only, never the run's state, so what they find
// for a line holds for the whole run.
#include "core/block_scan.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "core/decoder.h"
#include "core/interpreter.h"
#include "core/reference_mode.h"
#include "core/verify_mismatch.h"

namespace linerun {
namespace {

// What one line means to the scan of a block.
enum class Role { kNone, kNests, kCloses, kEndsAtTop, kRefused };

// The single-line IF carries the THEN token somewhere in its text and
// opens no block.
bool IsSingleLineIf(const char* line) { return std::strstr(line, kThenToken.c_str()) != nullptr; }

// Whether a line without a token is the bare word (a type body's end, or a
// type wrongly opened inside one, written without its token).
bool LineIsWord(const char* line, const char* word) {
  const size_t length = std::strcspn(line, " \t=(\"");
  return length == std::strlen(word) && strncasecmp(line, word, length) == 0;
}

Role PairRole(int opcode, int opens, int closes) {
  if (opcode == opens) return Role::kNests;
  if (opcode == closes) return Role::kCloses;
  return Role::kNone;
}

Role RoleOf(BlockKind kind, int opcode, const char* line) {
  switch (kind) {
    case BlockKind::kIfFalse:
    case BlockKind::kElse:
      if (opcode == Opcode::OP_IF) return IsSingleLineIf(line) ? Role::kNone : Role::kNests;
      if (opcode == Opcode::OP_END_IF) return Role::kCloses;
      if (kind == BlockKind::kIfFalse && opcode == Opcode::OP_ELSE) return Role::kEndsAtTop;
      return Role::kNone;
    case BlockKind::kSelect: return PairRole(opcode, Opcode::OP_SELECT, Opcode::OP_END_SELECT);
    case BlockKind::kRepeat: return PairRole(opcode, Opcode::OP_BEGIN_REPEAT_LOOP, Opcode::OP_END_REPEAT_LOOP);
    case BlockKind::kWhile: return PairRole(opcode, Opcode::OP_BEGIN_WHILE_LOOP, Opcode::OP_END_WHILE_LOOP);
    case BlockKind::kType:
      if (opcode == Opcode::OP_END_TYPE || (opcode < 0 && LineIsWord(line, "ENDTYPE"))) return Role::kCloses;
      if (opcode == Opcode::OP_DEFINE_TYPE || (opcode < 0 && LineIsWord(line, "TYPE"))) return Role::kRefused;
      return Role::kNone;
  }
  return Role::kRefused;
}

}  // namespace

int Interpreter::LineOpcodeAt(uint32_t index) const { return LineOpcode(lineStarts[index]); }

void BlockEnds::Reset(uint32_t lineCount) {
  for (std::vector<int64_t>& ends : ends_) ends.clear();
  lineCount_ = lineCount;
  keeping_ = !ReferenceMode();
}

void BlockEnds::Keep(uint32_t opener, BlockKind kind, int64_t end) {
  if (!keeping_ || opener >= lineCount_) return;
  std::vector<int64_t>& ends = ends_[static_cast<size_t>(kind)];
  if (ends.empty()) ends.assign(lineCount_, kNotScanned);
  ends[opener] = end;
}

int64_t Interpreter::FindBlockEndOnce(uint32_t opener, BlockKind kind) const {
  const int64_t kept = blockEnds_.Kept(opener, kind);
  if (kept != BlockEnds::kNotScanned) {
    if constexpr (kVerifyKeptForms) {
      if (ScanForBlockEnd(opener, kind) != kept) VerifyMismatch("the end of the block at line index " + std::to_string(opener));
    }
    return kept;
  }
  const int64_t end = ScanForBlockEnd(opener, kind);
  blockEnds_.Keep(opener, kind, end);
  return end;
}

int64_t Interpreter::ScanForBlockEnd(uint32_t opener, BlockKind kind) const {
  int depth = 1;
  for (uint32_t index = opener + 1; index < lineCount; ++index) {
    switch (RoleOf(kind, LineOpcodeAt(index), lineStarts[index])) {
      case Role::kNests: ++depth; break;
      case Role::kCloses: --depth; break;
      case Role::kEndsAtTop:
        if (depth == 1) depth = 0;
        break;
      case Role::kRefused: return -1;
      case Role::kNone: break;
    }
    if (depth == 0) return index;
  }
  return -1;
}

}  // namespace linerun
