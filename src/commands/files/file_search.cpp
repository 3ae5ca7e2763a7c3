// DIROPEN, DIRNEXT$, DIRCLOSE: listing the entries that match a wildcard
// pattern through a search the program holds by a handle.
#include <algorithm>
#include <new>

#include "commands/files/file_finder.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The longest name handed to the program.
constexpr size_t kLongestEntryName = 255;

bool HasOneArgument(Interpreter& in, const ArgBlock* block) {
  if (block->argCount == 1) return true;
  in.errorCode = kErrArgumentCount;
  return false;
}

// A search handle is an INT or a UINT value.
bool ReadSearchHandle(Interpreter& in, ArgBlock* block, uint32_t& handle) {
  ArgValue value;
  if (!in.GetArgValue(value, block, 0, WANT_ANY)) return false;
  if (value.type != INT && value.type != UINT) {
    in.errorCode = kErrWrongType;
    return false;
  }
  handle = static_cast<uint32_t>(value.intValue);
  return true;
}

}  // namespace

Interpreter::FileSearchPool::~FileSearchPool() {
  for (FileFinder* finder : live) delete finder;
}

ArgBlock* Interpreter::OP_START_FILE_SEARCH(ArgBlock* block) {
  ArgValue pattern;
  if (!HasOneArgument(*this, block) || !GetArgValue(pattern, block, 0, STRING)) return nullptr;
  auto* finder = new (std::nothrow) FileFinder;
  if (finder == nullptr) return block;  // nothing stored, no result
  uint32_t handle = 0;
  if (pattern.text != nullptr && finder->StartSearch(pattern.text)) {
    handle = handles_.Issue(HandleKind::FileSearch, finder);
  }
  if (handle == 0) {
    delete finder;
  } else {
    fileSearches_.live.push_back(finder);
  }
  ReturnInt(block, static_cast<int32_t>(handle));
  return block;
}

ArgBlock* Interpreter::OP_NEXT_FILE_NAME(ArgBlock* block) {
  uint32_t handle = 0;
  if (!HasOneArgument(*this, block) || !ReadSearchHandle(*this, block, handle)) return nullptr;
  if (handle == 0) return block;
  // A handle never issued, or already ended, finds nothing.
  auto* finder = static_cast<FileFinder*>(handles_.Resolve(handle, HandleKind::FileSearch));
  ReturnString(block, finder != nullptr ? finder->NextName() : "", kLongestEntryName);
  return block;
}

ArgBlock* Interpreter::OP_END_FILE_SEARCH(ArgBlock* block) {
  uint32_t handle = 0;
  if (!HasOneArgument(*this, block) || !ReadSearchHandle(*this, block, handle)) return nullptr;
  auto* finder = static_cast<FileFinder*>(handles_.Release(handle, HandleKind::FileSearch));
  if (finder == nullptr) return block;
  auto& live = fileSearches_.live;
  live.erase(std::remove(live.begin(), live.end(), finder), live.end());
  delete finder;
  return block;
}

}  // namespace linerun
