#include "platform/sound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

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

// Writes the frames once; false when stopped or the device failed.
bool WriteFrames(snd_pcm_t* pcm, const PcmSound& sound, size_t frameBytes, const std::atomic<bool>& stop) {
  const size_t frames = sound.samples.size() / frameBytes;
  size_t done = 0;
  while (done < frames) {
    if (stop.load()) return false;
    const snd_pcm_uframes_t chunk = std::min<size_t>(kChunkFrames, frames - done);
    const snd_pcm_sframes_t written = snd_pcm_writei(pcm, sound.samples.data() + done * frameBytes, chunk);
    if (written < 0) {
      if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0) return false;
      continue;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// The sound library reports its own troubles (no device, no configuration)
// on standard error; a sound that cannot play is silent, so those go too.
void IgnoreLibraryMessages(const char*, int, const char*, int, const char*, ...) {}

void Play(const PcmSound& sound, bool loop, const std::atomic<bool>& stop) {
  static std::once_flag quiet;
  std::call_once(quiet, [] { snd_lib_error_set_handler(IgnoreLibraryMessages); });
  const snd_pcm_format_t format = FormatOf(sound.bitsPerSample);
  if (format == SND_PCM_FORMAT_UNKNOWN || sound.channels <= 0 || sound.rate <= 0) return;
  const size_t frameBytes = static_cast<size_t>(sound.channels) * static_cast<size_t>(sound.bitsPerSample / 8);
  snd_pcm_t* pcm = nullptr;
  if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return;
  if (snd_pcm_set_params(pcm, format, SND_PCM_ACCESS_RW_INTERLEAVED, static_cast<unsigned>(sound.channels),
                         static_cast<unsigned>(sound.rate), 1, kLatencyMicroseconds) == 0) {
    bool complete = true;
    do {
      complete = WriteFrames(pcm, sound, frameBytes, stop);
    } while (complete && loop);
    if (complete) {
      snd_pcm_drain(pcm);
    } else {
      snd_pcm_drop(pcm);
    }
  }
  snd_pcm_close(pcm);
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
  if (wait && !loop) {
    Play(sound, false, player.stop);
    return;
  }
  player.playing = true;
  player.worker = std::thread([&player, sound = std::move(sound), loop] {
    Play(sound, loop, player.stop);
    player.playing = false;
  });
}

void StopSound() {
  Player& player = ThePlayer();
  std::lock_guard lock(player.mutex);
  player.StopLocked();
}

bool SoundPlaying() { return ThePlayer().playing.load(); }

}  // namespace linerun::platform
