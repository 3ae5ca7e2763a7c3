// Calling a declared library function, and releasing a library.
#include <cstdint>
#include <cstring>

#include "commands/external/library_arguments.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/cell.h"
#include "core/interpreter.h"
#include "platform/libraries.h"

namespace linerun {
namespace {

using platform::ResultType;

// The longest library name handed to the loader; a declaration refuses longer ones.
constexpr size_t kMaxLibraryNameLength = kLibraryNameSize - 1;

ResultType ResultTypeFor(int32_t returnType) {
  switch (returnType) {
    case STRING: case POINTER: return ResultType::Pointer;
    case CHAR: return ResultType::UInt8;
    case WORD: return ResultType::UInt16;
    case INT: return ResultType::Int32;
    case UINT: return ResultType::UInt32;
    case FLOAT: return ResultType::Float;
    case DOUBLE: return ResultType::Double;
    case INT64: case UINT64: return ResultType::Int64;
    default: return ResultType::None;
  }
}

// Leaves the result in the scratch symbol of the declared type; a result
// type without one stores nothing.
void StoreResult(Interpreter& in, ArgBlock* block, int32_t returnType, const platform::CallResult& result) {
  switch (returnType) {
    case STRING:
      // A null text leaves the scratch string as it was.
      if (result.pointer != nullptr) in.ReturnString(block, static_cast<const char*>(result.pointer), SIZE_MAX);
      break;
    case CHAR: case INT: case WORD: case UINT:
      PutValue(in.sysInt->data, static_cast<int32_t>(result.integer));
      break;
    case FLOAT: PutValue(in.sysFloat->data, result.single); break;
    case DOUBLE: PutValue(in.sysDouble->data, result.number); break;
    case INT64: case UINT64: PutValue(in.sysInt64->data, result.integer); break;
    case POINTER:
      // The address enters the handle table; the cell names no variable.
      PutValue(in.sysPointer->data, result.pointer != nullptr ? in.handles().IssueAddress(result.pointer) : 0u);
      in.sysPointer->target = nullptr;
      break;
    default:
      break;
  }
  block->resultType = returnType;
}

const char* ExportNameOf(const Symbol& function) {
  return function.data != nullptr ? reinterpret_cast<const char*>(function.data) : function.name;
}

}  // namespace

ArgBlock* commands::CallLibraryFunction(Interpreter& in, ArgBlock* block) {
  Symbol* function = in.FindArg(block, 0, true);
  if (function == nullptr) {
    if (in.errorCode == 0) in.errorCode = kErrUnknownName;
    return nullptr;
  }
  if (function->type != LABEL_0 || !function->isLibraryFunction) {
    in.errorCode = kErrWrongType;
    return nullptr;
  }
  if (function->paramCount != 0 && block->argCount - 1 != function->paramCount) {
    in.errorCode = kErrArgumentCount;
    return nullptr;
  }
  platform::Library* library = platform::OpenLibrary(function->libraryName);
  if (library == nullptr) {
    in.errorCode = kErrLibraryNotLoaded;
    return nullptr;
  }
  // From here on every path gives the call's reference back.
  void* entry = platform::FindExport(library, ExportNameOf(*function));
  LibraryCallFrame frame;
  if (entry == nullptr) {
    in.errorCode = kErrFunctionNotFound;
  } else {
    const Symbol* templates = function->params != nullptr ? function->params->next : nullptr;
    if (PrepareLibraryArguments(in, block, templates, frame) == 0) {
      platform::CallResult result;
      const ResultType resultType = ResultTypeFor(function->returnType);
      if (platform::CallFunction(entry, frame.slots, frame.count, resultType, result)) {
        StoreResult(in, block, function->returnType, result);
      } else {
        in.errorCode = kErrCannotPass;
      }
    }
  }
  for (const StructBlock& structure : frame.structs) structure.CopyBack(in.handles());
  platform::CloseLibrary(library);
  return in.errorCode != 0 ? nullptr : block;
}

ArgBlock* commands::ReleaseLibrary(Interpreter& in, ArgBlock* block) {
  ArgValue name;
  if (!in.GetArgValue(name, block, 0, STRING)) return nullptr;
  // No declaration loads a library by a longer name (nor by the missing
  // text of a MEMORY variable without a block), so none is loaded by it.
  if (name.text != nullptr && std::strlen(name.text) <= kMaxLibraryNameLength) {
    platform::ReleaseLoadedLibrary(name.text);
  }
  return block;
}

}  // namespace linerun
