// Commands that introduce names: variable declarations, user types, labels.
#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/command_handlers.h"
#include "core/decoder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"
#include "symbols/type_def.h"

namespace linerun {
namespace {

// A type whose members nest deeper than this is refused: a type that
// contains itself would otherwise recurse without end.
constexpr int kMaxTypeNesting = 32;

// The type word after the last argument's colon, cut at its first blank;
// null when the last argument has no colon.
char* TypeWordOf(ArgBlock* block, char*& typeEnd) {
  char* colon = std::strchr(block->args[block->argCount - 1], ':');
  if (colon == nullptr) return nullptr;
  char* word = SkipBlanks(colon + 1);
  typeEnd = word;
  while (*typeEnd != '\0' && !IsBlank(*typeEnd)) ++typeEnd;
  return word;
}

// Declares every name of a declaration line into `list` (null: the current
// chain), all with the type written after the last argument's colon.
bool DeclareNames(Interpreter& in, ArgBlock* block, Symbol* list, int depth) {
  if (block->argCount == 0) {
    in.errorCode = kErrGeneral;
    return false;
  }
  char* typeEnd = nullptr;
  char* typeWord = TypeWordOf(block, typeEnd);
  if (typeWord == nullptr) {
    in.errorCode = kErrGeneral;
    return false;
  }
  const char savedTypeEnd = *typeEnd;
  *typeEnd = '\0';
  const int builtIn = TypeFromName(typeWord);
  const TypeDef* userType = builtIn < 0 ? FindTypeDef(in.userTypes, typeWord) : nullptr;
  *typeEnd = savedTypeEnd;
  if (builtIn < 0 && userType == nullptr) {
    in.errorCode = kErrUndefinedType;
    return false;
  }
  for (int i = 0; i < block->argCount; ++i) {
    char* name = block->args[i];
    char* colon = std::strchr(name, ':');
    const char savedColon = colon != nullptr ? *colon : '\0';
    if (colon != nullptr) *colon = '\0';
    const TypeCode type = builtIn >= 0 ? static_cast<TypeCode>(builtIn) : USER_0;
    Symbol* symbol = in.CreateSymbol(name, type, 1, list);
    if (colon != nullptr) *colon = savedColon;
    if (symbol != nullptr && userType != nullptr && !in.DeclareInstances(symbol, userType, depth)) {
      return false;
    }
  }
  return in.errorCode == 0;
}

}  // namespace

const TypeDef* FindTypeDef(const TypeDef* first, const char* name) {
  for (const TypeDef* type = first; type != nullptr; type = type->next) {
    if (strcasecmp(type->name, name) == 0) return type;
  }
  return nullptr;
}

Symbol* Interpreter::InstanceAt(const unsigned char* cell) const {
  if (cell == nullptr) return nullptr;
  uint32_t handle;
  std::memcpy(&handle, cell, sizeof handle);
  return static_cast<Symbol*>(handles_.Resolve(handle, HandleKind::Instance));
}

ArgBlock* commands::DeclareVariables(Interpreter& in, ArgBlock* block) {
  return DeclareNames(in, block, nullptr, 0) ? block : nullptr;
}

// Gives each element of a new user-type variable its own instance: a head
// record followed by the members its type's body declares.
bool Interpreter::DeclareInstances(Symbol* symbol, const TypeDef* type, int depth) {
  if (depth >= kMaxTypeNesting) {
    errorCode = kErrBadTypeBody;
    return false;
  }
  symbol->packing = type->packing;
  unsigned char* cells = symbol->hasBlock ? symbol->base : symbol->data;
  ArgBlock* body = AcquireArgBlock();
  if (body == nullptr) {
    errorCode = kErrNoMemory;
    return false;
  }
  bool ok = true;
  for (uint32_t element = 0; ok && element < symbol->count; ++element) {
    auto* head = NewRecord();
    const uint32_t handle = head != nullptr ? handles_.Issue(HandleKind::Instance, head) : 0;
    if (handle == 0) {
      FreeRecord(head);
      errorCode = kErrNoMemory;
      ok = false;
      break;
    }
    std::memcpy(cells + 4 * element, &handle, sizeof handle);
    for (uint32_t line = type->firstLine; ok && line <= type->lastLine && line < lineCount; ++line) {
      const bool isDeclaration = LineOpcodeAt(line) == Opcode::OP_DECLARE_VARIABLES &&
                                 DecodeLineAt(line, body) == 0 && body->argCount > 0;
      if (!isDeclaration) {
        errorCode = kErrGeneral;
        ok = false;
      } else {
        ok = DeclareNames(*this, body, head, depth + 1);
      }
    }
  }
  ReleaseArgBlock(body);
  return ok;
}

ArgBlock* commands::DefineType(Interpreter& in, ArgBlock* block) {
  const int64_t found = in.FindBlockEnd(in.currentLine, BlockKind::kType);
  if (found < 0) {
    in.errorCode = kErrBadTypeBody;
    return nullptr;
  }
  const auto end = static_cast<uint32_t>(found);
  int32_t packing = kDefaultPacking;
  if (block->argCount == 2) {
    ArgValue value;
    if (!in.GetArgValue(value, block, 1, INT)) return nullptr;
    packing = value.intValue;
  }
  auto* type = static_cast<TypeDef*>(std::calloc(1, sizeof(TypeDef)));
  if (type == nullptr) {
    in.errorCode = kErrNoMemory;
    return nullptr;
  }
  const char* name = SkipBlanks(block->args[0]);
  const size_t length = std::min(std::strcspn(name, " \t"), static_cast<size_t>(kMaxTypeDefNameLength));
  std::memcpy(type->name, name, length);
  type->firstLine = in.currentLine + 1;
  type->lastLine = end - 1;
  type->packing = packing;
  TypeDef** link = &in.userTypes;
  TypeDef* previous = nullptr;
  while (*link != nullptr) {
    previous = *link;
    link = &(*link)->next;
  }
  type->prev = previous;
  *link = type;
  in.currentLine = end;
  return block;
}

// Labels and SUB entries. The first definition of a name wins, so a
// repeated label is no error; a name held by anything else is.
ArgBlock* commands::Label(Interpreter& in, ArgBlock* block) {
  uint8_t failure = 0;
  Symbol* existing = in.ProbeSymbol(block->argText, false, failure);
  if (existing != nullptr) {
    if (existing->type == LABEL_0) return block;
    in.errorCode = kErrGeneral;
    return nullptr;
  }
  Symbol* label = in.CreateSymbol(block->argText, LABEL_0, 0, nullptr);
  if (label == nullptr) return nullptr;
  label->line = static_cast<int32_t>(in.currentLine);
  return block;
}

}  // namespace linerun
