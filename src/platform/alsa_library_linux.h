#pragma once
// ALSA, loaded when the first sound plays rather than linked: a bound
// executable must start on a machine without the sound library, and there
// the sound commands behave as on a machine without a sound device. Only
// the library's declarations are used at build time.
#include <alsa/asoundlib.h>

namespace linerun::platform {

// Every ALSA function the player calls; X(name) for each.
#define LINERUN_ALSA_FUNCTIONS(X) \
  X(snd_lib_error_set_handler)    \
  X(snd_pcm_open)                 \
  X(snd_pcm_set_params)           \
  X(snd_pcm_writei)               \
  X(snd_pcm_recover)              \
  X(snd_pcm_drain)                \
  X(snd_pcm_drop)                 \
  X(snd_pcm_close)

// The loaded functions, named as in the library.
struct AlsaLibrary {
#define LINERUN_ALSA_POINTER(name) decltype(&::name) name = nullptr;
  LINERUN_ALSA_FUNCTIONS(LINERUN_ALSA_POINTER)
#undef LINERUN_ALSA_POINTER
};

// The library, loaded on the first call and kept for the life of the
// process; null when it or one of its functions cannot be found (the
// answer is remembered too).
const AlsaLibrary* Alsa();

}  // namespace linerun::platform
