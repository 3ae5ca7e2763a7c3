// Shared libraries on Windows: the loader's own calls, and an assembly shim
// (call_shim_windows.S) for the calls, since the platform has one calling
// convention for every signature.
#include <windows.h>

#include <cstring>

#include "platform/libraries.h"

extern "C" void linerun_call_win64(void* function, const uint64_t* words, uint64_t count, uint64_t results[2]);

namespace linerun::platform {
namespace {

// One argument as the 8-byte word the convention passes: integers widened
// by sign, a float in the low 32 bits, a double or a pointer whole.
uint64_t WordOf(const CallSlot& slot) {
  uint64_t word = 0;
  switch (slot.type) {
    case SlotType::Int32: word = static_cast<uint64_t>(static_cast<int64_t>(slot.int32)); break;
    case SlotType::Float: std::memcpy(&word, &slot.single, sizeof slot.single); break;
    case SlotType::Double: std::memcpy(&word, &slot.number, sizeof slot.number); break;
    case SlotType::Pointer: std::memcpy(&word, &slot.pointer, sizeof slot.pointer); break;
  }
  return word;
}

// RAX holds integer and pointer results (only the declared width is
// meaningful), XMM0 floating-point ones.
void ReadResult(ResultType type, uint64_t word, uint64_t floatWord, CallResult& result) {
  switch (type) {
    case ResultType::None: break;
    case ResultType::UInt8: result.integer = static_cast<uint8_t>(word); break;
    case ResultType::UInt16: result.integer = static_cast<uint16_t>(word); break;
    case ResultType::Int32: result.integer = static_cast<int32_t>(word); break;
    case ResultType::UInt32: result.integer = static_cast<uint32_t>(word); break;
    case ResultType::Int64: result.integer = static_cast<int64_t>(word); break;
    case ResultType::Float: std::memcpy(&result.single, &floatWord, sizeof result.single); break;
    case ResultType::Double: std::memcpy(&result.number, &floatWord, sizeof result.number); break;
    case ResultType::Pointer: std::memcpy(&result.pointer, &word, sizeof result.pointer); break;
  }
}

HMODULE AsModule(Library* library) { return reinterpret_cast<HMODULE>(library); }

}  // namespace

Library* OpenLibrary(const char* name) { return reinterpret_cast<Library*>(LoadLibraryA(name)); }

void* FindExport(Library* library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(AsModule(library), name));
}

void CloseLibrary(Library* library) {
  if (library != nullptr) FreeLibrary(AsModule(library));
}

void ReleaseLoadedLibrary(const char* name) {
  // GetModuleHandleA takes no reference of its own.
  HMODULE module = GetModuleHandleA(name);
  if (module != nullptr) FreeLibrary(module);
}

bool CallFunction(void* function, const CallSlot* slots, size_t count, ResultType resultType,
                  CallResult& result) {
  result = CallResult{};
  if (function == nullptr || count > kMaxCallSlots) return false;
  uint64_t words[kMaxCallSlots] = {};
  for (size_t i = 0; i < count; ++i) words[i] = WordOf(slots[i]);
  uint64_t raw[2] = {};
  linerun_call_win64(function, words, count, raw);
  ReadResult(resultType, raw[0], raw[1], result);
  return true;
}

}  // namespace linerun::platform
