// Variables made and released while the program runs.
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/decoder.h"
#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"
#include "symbols/type_def.h"

namespace linerun {
namespace {

}  // namespace

// NEW type, count: an unnamed variable in no chain, reached only through
// the pointer left in SYSTEM_POINTER0.
ArgBlock* commands::NewObject(Interpreter& in, ArgBlock* block) {
  char word[kSlotSize];
  CopyText(word, SkipBlanks(block->args[0]), kSlotSize - 1);
  word[std::strcspn(word, " \t")] = '\0';
  if (std::strcmp(word, kIntFunctionToken.c_str()) == 0) std::strcpy(word, "INT");
  ArgValue count;
  if (!in.GetArgValue(count, block, 1, WANT_NUMBER)) return nullptr;
  char name[kSymbolNameSize];
  if (count.intValue <= 1) {
    std::strcpy(name, "temp");
  } else {
    std::snprintf(name, sizeof name, "temp[%d]", count.intValue);
  }
  const int builtIn = TypeFromName(word);
  const TypeDef* userType = builtIn < 0 ? FindTypeDef(in.userTypes, word) : nullptr;
  block->resultType = POINTER;
  if (builtIn < 0 && userType == nullptr) {
    in.PointAt(*in.sysPointer, nullptr);
    return block;
  }
  Symbol list{};
  const TypeCode type = builtIn >= 0 ? static_cast<TypeCode>(builtIn) : USER_0;
  Symbol* variable = in.CreateSymbol(name, type, 1, &list);
  if (variable == nullptr) return nullptr;
  variable->prev = nullptr;
  in.KeepUnnamed(variable);
  if (userType != nullptr && !in.DeclareInstances(variable, userType, 0)) return nullptr;
  const uint32_t address = in.handles().IssueAddress(variable->data);
  std::memcpy(in.sysPointer->data, &address, sizeof address);
  in.PointAt(*in.sysPointer, variable);
  return block;
}

// DISPOSE pointer: releases what it points at, named or unnamed, and leaves
// it pointing nowhere.
ArgBlock* commands::DeleteObject(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, POINTER)) return nullptr;
  Symbol* pointer = value.symbol;
  if (pointer == nullptr) return block;
  // This command's own lookups do not keep the target; a running command's
  // or an active call's do (ReleaseVariable refuses it with 21).
  in.DropOwnHolds();
  in.Hold(pointer);
  Symbol* target = in.LiveTarget(pointer);
  if (target != nullptr && !in.ReleaseVariable(target)) return nullptr;
  in.PointAt(*pointer, nullptr);
  if (pointer->data != nullptr) std::memset(pointer->data, 0, 4);
  return block;
}

ArgBlock* commands::DeleteVariables(Interpreter& in, ArgBlock* block) {
  for (int i = 0; i < block->argCount; ++i) {
    Symbol* variable = in.FindArg(block, i, true);
    if (variable == nullptr) return nullptr;
    in.DropOwnHolds();
    if (!in.ReleaseVariable(variable)) return nullptr;
  }
  return block;
}

}  // namespace linerun
