#include "platform/alsa_library_linux.h"

#include <dlfcn.h>

namespace linerun::platform {
namespace {

// The library's run-time name: the soname of every ALSA since 1.0.
constexpr char kAlsaSoname[] = "libasound.so.2";

// The library stays loaded for the life of the process (it is never
// closed), so its functions stay valid for the player thread too.
bool Load(AlsaLibrary& alsa) {
  void* handle = dlopen(kAlsaSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  bool complete = true;
#define LINERUN_ALSA_LOOKUP(name)                                         \
  alsa.name = reinterpret_cast<decltype(alsa.name)>(dlsym(handle, #name)); \
  complete = complete && alsa.name != nullptr;
  LINERUN_ALSA_FUNCTIONS(LINERUN_ALSA_LOOKUP)
#undef LINERUN_ALSA_LOOKUP
  if (!complete) dlclose(handle);
  return complete;
}

}  // namespace

const AlsaLibrary* Alsa() {
  // A function-local static is initialised once, also when threads race.
  static const AlsaLibrary* const library = [] () -> const AlsaLibrary* {
    static AlsaLibrary alsa;
    return Load(alsa) ? &alsa : nullptr;
  }();
  return library;
}

}  // namespace linerun::platform
