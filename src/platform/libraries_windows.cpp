// Shared libraries on Windows: the loader's own calls, and an assembly shim
// (call_shim_windows.S) for the calls, since the platform has one calling
// convention for every signature.
#include <windows.h>

#include <cstring>

#include "platform/libraries.h"
#include "platform/sandbox.h"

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

// Whether the address lies in an executable section of the module mapped
// around it. An export forwarded to another library resolves to an address
// there, so the module is the one holding the address, not the one asked.
// Where no loaded image holds the address, the loader cannot tell: it counts
// as a function, as it would have been called before exports had kinds.
bool InExecutableSection(const void* address) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          static_cast<LPCSTR>(address), &module)) {
    return true;
  }
  const auto* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return true;
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return true;
  const uintptr_t offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(base);
  const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++section) {
    const uintptr_t start = section->VirtualAddress;
    const uintptr_t size = section->Misc.VirtualSize != 0 ? section->Misc.VirtualSize : section->SizeOfRawData;
    if (offset >= start && offset - start < size) {
      return (section->Characteristics & IMAGE_SCN_MEM_EXECUTE) != 0;
    }
  }
  // In the image's headers: no code lives there.
  return false;
}

}  // namespace

Library* OpenLibrary(const char* name) {
  if (InSandbox()) return nullptr;
  return reinterpret_cast<Library*>(LoadLibraryA(name));
}

ExportKind KindOfExport(Library* library, const char* name) {
  if (library == nullptr || name == nullptr) return ExportKind::Missing;
  const void* address = reinterpret_cast<const void*>(GetProcAddress(AsModule(library), name));
  if (address == nullptr) return ExportKind::Missing;
  return InExecutableSection(address) ? ExportKind::Function : ExportKind::NotFunction;
}

void* FindExport(Library* library, const char* name) {
  if (KindOfExport(library, name) != ExportKind::Function) return nullptr;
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
