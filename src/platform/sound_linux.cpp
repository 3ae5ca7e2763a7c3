#include "platform/sound.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "platform/alsa_library_linux.h"
#include "platform/sandbox.h"

namespace linerun::platform {
namespace {

constexpr unsigned kLatencyMicroseconds = 200000;
// Frames written at a time, so that a stop request is seen quickly.
constexpr snd_pcm_uframes_t kChunkFrames = 1024;

snd_pcm_format_t FormatOf(int bits) {
  switch (bits) {
    case 8: return SND_PCM_FORMAT_U8;
    case 16: return SND_PCM_FORMAT_S16_LE;
    case 24: return SND_PCM_FORMAT_S24_3LE;
    case 32: return SND_PCM_FORMAT_S32_LE;
    default: return SND_PCM_FORMAT_UNKNOWN;
  }
}

// Bytes of one frame (a sample for every channel); 0 when the format is
// not one the device is asked for.
size_t FrameBytes(const PcmSound& sound) {
  if (FormatOf(sound.bitsPerSample) == SND_PCM_FORMAT_UNKNOWN || sound.channels <= 0 || sound.rate <= 0) return 0;
  return static_cast<size_t>(sound.channels) * static_cast<size_t>(sound.bitsPerSample / 8);
}

// Whether the sound holds at least one whole frame: anything less has
// nothing to play, and is finished as soon as it starts.
bool HasFrames(const PcmSound& sound) {
  const size_t frameBytes = FrameBytes(sound);
  return frameBytes != 0 && sound.samples.size() >= frameBytes;
}

// Writes the frames once; false when stopped or the device failed.
bool WriteFrames(const AlsaLibrary& alsa, snd_pcm_t* pcm, const PcmSound& sound, size_t frameBytes,
                 const std::atomic<bool>& stop) {
  const size_t frames = sound.samples.size() / frameBytes;
  size_t done = 0;
  while (done < frames) {
    if (stop.load()) return false;
    const snd_pcm_uframes_t chunk = std::min<size_t>(kChunkFrames, frames - done);
    const snd_pcm_sframes_t written = alsa.snd_pcm_writei(pcm, sound.samples.data() + done * frameBytes, chunk);
    if (written < 0) {
      if (alsa.snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// The sound library reports its own troubles (no device, no configuration)
// on standard error; a sound that cannot play is silent, so those go too.
void IgnoreLibraryMessages(const char*, int, const char*, int, const char*, ...) {}

// Plays a sound that has frames (HasFrames) on a loaded library.
void Play(const AlsaLibrary& alsa, const PcmSound& sound, bool loop, const std::atomic<bool>& stop) {
  static std::once_flag quiet;
  std::call_once(quiet, [&alsa] { alsa.snd_lib_error_set_handler(IgnoreLibraryMessages); });
  const snd_pcm_format_t format = FormatOf(sound.bitsPerSample);
  const size_t frameBytes = FrameBytes(sound);
  snd_pcm_t* pcm = nullptr;
  if (alsa.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  if (alsa.snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound.channels),
                         static_cast<unsigned>(sound.rate), 1, kLatencyMicroseconds) == 0) {
    bool complete = true;
    do {
      complete = WriteFrames(alsa, pcm, sound, frameBytes, stop);
    } while (complete && loop);
    if (complete) {
      alsa.snd_pcm_drain(pcm);
    } else {
      alsa.snd_pcm_drop(pcm);
    }
  }
  alsa.snd_pcm_close(pcm);
}

// The one player of the process: the audio device is shared by the whole
// program, so the sound playing belongs to it rather than to a caller.
struct Player {
  std::mutex mutex;
  std::thread worker;
  std::atomic<bool> stop{false};
  std::atomic<bool> playing{false};

  void StopLocked() {
    stop = true;
    if (worker.joinable()) worker.join();
    stop = false;
  }
};

Player& ThePlayer() {
  static Player player;
  return player;
}

}  // namespace

void PlaySound(PcmSound sound, bool wait, bool loop) {
  if (InSandbox()) return;
  Player& player = ThePlayer();
  std::lock_guard lock(player.mutex);
  player.StopLocked();
  // Without the sound library there is no device; without a frame there is
  // nothing to play (and a loop of nothing would never end). Either way the
  // sound has finished.
  const AlsaLibrary* alsa = HasFrames(sound) ? Alsa() : nullptr;
  if (alsa == nullptr) return;
  if (wait && !loop) {
    Play(*alsa, sound, false, player.stop);
    return;
  }
  player.playing = true;
  // The player takes no signals (it inherits the mask it starts with): a
  // signal that ends the program is handled on the program's own thread,
  // which knows whether its output is being written (ending_signals_linux.cpp).
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  player.worker = std::thread([&player, alsa, sound = std::move(sound), loop] {
    Play(*alsa, sound, loop, player.stop);
    player.playing = false;
  });
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void StopSound() {
  Player& player = ThePlayer();
  std::lock_guard lock(player.mutex);
  player.StopLocked();
}

bool SoundPlaying() { return ThePlayer().playing.load(); }

}  // namespace linerun::platform
