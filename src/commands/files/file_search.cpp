// DIROPEN, DIRNEXT$, DIRCLOSE: listing the entries that match a wildcard
// pattern through a search the program holds by a handle.
#include <algorithm>
#include <new>
#include <vector>

#include "commands/files/file_finder.h"
#include "core/command_handlers.h"
#include "core/error_codes.h"
#include "core/interpreter.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

// The longest name handed to the program.
constexpr size_t kLongestEntryName = 255;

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

// The searches the program started and has not ended, kept by the area so
// that those it never ends go with the interpreter.
class FileSearchState : public AreaState {
 public:
  static constexpr AreaSlot kSlot = AreaSlot::FileSearches;
  FileSearchState() = default;
  FileSearchState(const FileSearchState&) = delete;
  FileSearchState& operator=(const FileSearchState&) = delete;
  ~FileSearchState() override {
    for (FileFinder* finder : live) delete finder;
  }
  std::vector<FileFinder*> live;
};

}  // namespace

ArgBlock* commands::StartFileSearch(Interpreter& in, ArgBlock* block) {
  ArgValue pattern;
  if (!in.GetArgValue(pattern, block, 0, STRING)) return nullptr;
  auto* finder = new (std::nothrow) FileFinder;
  if (finder == nullptr) return block;  // nothing stored, no result
  uint32_t handle = 0;
  if (pattern.text != nullptr && finder->StartSearch(pattern.text)) {
    handle = in.handles().Issue(HandleKind::FileSearch, finder);
  }
  if (handle == 0) {
    delete finder;
  } else {
    in.Area<FileSearchState>().live.push_back(finder);
  }
  in.ReturnInt(block, static_cast<int32_t>(handle));
  return block;
}

ArgBlock* commands::NextFileName(Interpreter& in, ArgBlock* block) {
  uint32_t handle = 0;
  if (!ReadSearchHandle(in, block, handle)) return nullptr;
  if (handle == 0) return block;
  // A handle never issued, or already ended, finds nothing.
  auto* finder = static_cast<FileFinder*>(in.handles().Resolve(handle, HandleKind::FileSearch));
  in.ReturnString(block, finder != nullptr ? finder->NextName() : "", kLongestEntryName);
  return block;
}

ArgBlock* commands::EndFileSearch(Interpreter& in, ArgBlock* block) {
  uint32_t handle = 0;
  if (!ReadSearchHandle(in, block, handle)) return nullptr;
  auto* finder = static_cast<FileFinder*>(in.handles().Release(handle, HandleKind::FileSearch));
  if (finder == nullptr) return block;
  auto& live = in.Area<FileSearchState>().live;
  live.erase(std::remove(live.begin(), live.end(), finder), live.end());
  delete finder;
  return block;
}

}  // namespace linerun
