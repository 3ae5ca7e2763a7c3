// Shared libraries on Linux: the dynamic loader, and libffi for the calls.
#include <dlfcn.h>
#include <elf.h>
#include <ffi.h>
#include <link.h>

#include <cstring>

#include "platform/libraries.h"
#include "platform/sandbox.h"

namespace linerun::platform {
namespace {

ffi_type* SlotFfiType(SlotType type) {
  switch (type) {
    case SlotType::Int32: return &ffi_type_sint32;
    case SlotType::Float: return &ffi_type_float;
    case SlotType::Double: return &ffi_type_double;
    case SlotType::Pointer: return &ffi_type_pointer;
  }
  return &ffi_type_void;
}

ffi_type* ResultFfiType(ResultType type) {
  switch (type) {
    case ResultType::None: return &ffi_type_void;
    case ResultType::UInt8: return &ffi_type_uint8;
    case ResultType::UInt16: return &ffi_type_uint16;
    case ResultType::Int32: return &ffi_type_sint32;
    case ResultType::UInt32: return &ffi_type_uint32;
    case ResultType::Int64: return &ffi_type_sint64;
    case ResultType::Float: return &ffi_type_float;
    case ResultType::Double: return &ffi_type_double;
    case ResultType::Pointer: return &ffi_type_pointer;
  }
  return &ffi_type_void;
}

// libffi reads each argument from the address of its value.
void* SlotValue(const CallSlot& slot) {
  switch (slot.type) {
    case SlotType::Int32: return const_cast<int32_t*>(&slot.int32);
    case SlotType::Float: return const_cast<float*>(&slot.single);
    case SlotType::Double: return const_cast<double*>(&slot.number);
    case SlotType::Pointer: return const_cast<void**>(&slot.pointer);
  }
  return nullptr;
}

// libffi widens integer results narrower than a register to a whole ffi_arg;
// the value is read back at the width the function declared.
void ReadResult(ResultType type, const unsigned char* raw, CallResult& result) {
  ffi_arg word;
  std::memcpy(&word, raw, sizeof word);
  switch (type) {
    case ResultType::None: break;
    case ResultType::UInt8: result.integer = static_cast<uint8_t>(word); break;
    case ResultType::UInt16: result.integer = static_cast<uint16_t>(word); break;
    case ResultType::Int32: result.integer = static_cast<int32_t>(word); break;
    case ResultType::UInt32: result.integer = static_cast<uint32_t>(word); break;
    case ResultType::Int64: result.integer = static_cast<int64_t>(word); break;
    case ResultType::Float: std::memcpy(&result.single, raw, sizeof result.single); break;
    case ResultType::Double: std::memcpy(&result.number, raw, sizeof result.number); break;
    case ResultType::Pointer: std::memcpy(&result.pointer, raw, sizeof result.pointer); break;
  }
}

}  // namespace

Library* OpenLibrary(const char* name) {
  if (InSandbox()) return nullptr;
  return static_cast<Library*>(dlopen(name, RTLD_NOW | RTLD_LOCAL));
}

namespace {

// The export's address and kind. The loader's symbol entry at that address
// tells data from code. An indirect function (chosen by the loader, as many
// of the C library's are) resolves to code that is no export of its own, so
// only an entry found at the very address and typed as data refuses a name.
void* LookUpExport(Library* library, const char* name, ExportKind& kind) {
  kind = ExportKind::Missing;
  if (library == nullptr) return nullptr;
  void* address = dlsym(library, name);
  if (address == nullptr) return nullptr;
  kind = ExportKind::Function;
  Dl_info info;
  void* found = nullptr;
  // An address in no loaded object (a thread's own variable) is no code.
  if (dladdr1(address, &info, &found, RTLD_DL_SYMENT) == 0) {
    kind = ExportKind::NotFunction;
    return address;
  }
  if (found == nullptr || info.dli_saddr != address) return address;
  const int type = ELF64_ST_TYPE(static_cast<const ElfW(Sym)*>(found)->st_info);
  if (type == STT_OBJECT || type == STT_TLS || type == STT_COMMON) kind = ExportKind::NotFunction;
  return address;
}

}  // namespace

ExportKind KindOfExport(Library* library, const char* name) {
  ExportKind kind;
  LookUpExport(library, name, kind);
  return kind;
}

void* FindExport(Library* library, const char* name) {
  ExportKind kind;
  void* address = LookUpExport(library, name, kind);
  return kind == ExportKind::Function ? address : nullptr;
}

void CloseLibrary(Library* library) {
  if (library != nullptr) dlclose(library);
}

void ReleaseLoadedLibrary(const char* name) {
  // The probe itself takes a reference: give that back, then the one asked for.
  void* probe = dlopen(name, RTLD_NOLOAD | RTLD_LAZY);
  if (probe == nullptr) return;
  dlclose(probe);
  dlclose(probe);
}

bool CallFunction(void* function, const CallSlot* slots, size_t count, ResultType resultType,
                  CallResult& result) {
  result = CallResult{};
  if (function == nullptr || count > kMaxCallSlots) return false;
  ffi_type* types[kMaxCallSlots];
  void* values[kMaxCallSlots];
  for (size_t i = 0; i < count; ++i) {
    types[i] = SlotFfiType(slots[i].type);
    values[i] = SlotValue(slots[i]);
  }
  ffi_cif cif;
  if (ffi_prep_cif(&cif, FFI_DEFAULT_ABI, static_cast<unsigned>(count), ResultFfiType(resultType), types) !=
      FFI_OK) {
    return false;
  }
  alignas(16) unsigned char raw[16] = {};
  ffi_call(&cif, reinterpret_cast<void (*)()>(function), raw, values);
  ReadResult(resultType, raw, result);
  return true;
}

}  // namespace linerun::platform
