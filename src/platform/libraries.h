#pragma once
// Shared libraries: loading them, finding their exported functions, calling
// those with typed argument slots, and releasing them again.
#include <cstddef>
#include <cstdint>

namespace linerun::platform {

// A loaded library; each successful OpenLibrary holds one reference to it.
struct Library;

// Loads the library or adds a reference to it; null when it cannot be loaded.
Library* OpenLibrary(const char* name);
// What an exported name is (names compared exactly). Calling anything but
// a function (a variable such as `environ`) would run its bytes as code.
enum class ExportKind : uint8_t { Missing, Function, NotFunction };
ExportKind KindOfExport(Library* library, const char* name);
// The address of an exported function, else null (also for an export that
// is no function).
void* FindExport(Library* library, const char* name);
// Drops the reference one OpenLibrary took. Accepts null.
void CloseLibrary(Library* library);
// When a library of that name is loaded, drops one reference to it (not
// one taken by this call); nothing happens otherwise.
void ReleaseLoadedLibrary(const char* name);

// How one argument travels to the called function.
enum class SlotType : uint8_t { Int32, Float, Double, Pointer };

struct CallSlot {
  SlotType type;
  union {
    int32_t int32;
    float single;
    double number;
    void* pointer;
  };
};

// How the function's result is read.
enum class ResultType : uint8_t { None, UInt8, UInt16, Int32, UInt32, Int64, Float, Double, Pointer };

struct CallResult {
  int64_t integer;  // the integer types, widened as their type says
  float single;
  double number;
  void* pointer;
};

// The most arguments one call passes.
inline constexpr size_t kMaxCallSlots = 24;

// Calls function with the slots in order, in the platform's C calling
// convention, and reads its result. False (nothing called) when the call
// cannot be prepared, for example with more than kMaxCallSlots slots.
bool CallFunction(void* function, const CallSlot* slots, size_t count, ResultType resultType,
                  CallResult& result);

}  // namespace linerun::platform
