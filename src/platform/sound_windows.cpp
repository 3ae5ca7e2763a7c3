// Sounds on Windows through the wave-out device: the samples are handed to
// the device in one buffer, looped by the device itself, and a stop resets
// it. Nothing here needs a thread of its own.
#include <windows.h>
#include <mmsystem.h>
#include <mmreg.h>

#include <mutex>

#include "platform/sandbox.h"
#include "platform/sound.h"

// mmsystem.h names its own PlaySound as a macro.
#undef PlaySound

namespace linerun::platform {
namespace {

// The extensible format's sub-type for PCM samples (the headers' own
// constant needs a library of its own).
constexpr GUID kPcmSubType = {0x00000001, 0x0000, 0x0010, {0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// How often a sound the program waits for is asked whether it has ended.
constexpr DWORD kPollMs = 10;

struct Player {
  std::mutex mutex;
  HWAVEOUT device = nullptr;
  WAVEHDR header{};
  std::vector<uint8_t> samples;  // the buffer the device reads from

  void StopLocked() {
    if (device == nullptr) return;
    waveOutReset(device);
    waveOutUnprepareHeader(device, &header, sizeof header);
    waveOutClose(device);
    device = nullptr;
    samples.clear();
  }

  // The device marks the header done from a thread of its own.
  bool PlayingLocked() const {
    return device != nullptr && (*static_cast<const volatile DWORD*>(&header.dwFlags) & WHDR_DONE) == 0;
  }
};

Player& ThePlayer() {
  static Player player;
  return player;
}

// 8 and 16 bits in one or two channels are the classic format; anything
// wider takes the extensible one.
WAVEFORMATEXTENSIBLE FormatOf(const PcmSound& sound) {
  WAVEFORMATEXTENSIBLE format{};
  WAVEFORMATEX& basic = format.Format;
  basic.nChannels = static_cast<WORD>(sound.channels);
  basic.nSamplesPerSec = static_cast<DWORD>(sound.rate);
  basic.wBitsPerSample = static_cast<WORD>(sound.bitsPerSample);
  basic.nBlockAlign = static_cast<WORD>(sound.channels * (sound.bitsPerSample / 8));
  basic.nAvgBytesPerSec = basic.nSamplesPerSec * basic.nBlockAlign;
  if (sound.bitsPerSample <= 16 && sound.channels <= 2) {
    basic.wFormatTag = WAVE_FORMAT_PCM;
    return format;
  }
  basic.wFormatTag = WAVE_FORMAT_EXTENSIBLE;
  basic.cbSize = sizeof format - sizeof basic;
  format.Samples.wValidBitsPerSample = basic.wBitsPerSample;
  format.dwChannelMask = 0;
  format.SubFormat = kPcmSubType;
  return format;
}

bool Playable(const PcmSound& sound) {
  const int bits = sound.bitsPerSample;
  return (bits == 8 || bits == 16 || bits == 24 || bits == 32) && sound.channels > 0 && sound.channels <= 8 &&
         sound.rate > 0 && !sound.samples.empty() && sound.samples.size() <= MAXDWORD;
}

}  // namespace

void PlaySound(PcmSound sound, bool wait, bool loop) {
  if (InSandbox()) return;
  Player& player = ThePlayer();
  std::unique_lock lock(player.mutex);
  player.StopLocked();
  if (!Playable(sound)) return;
  const WAVEFORMATEXTENSIBLE format = FormatOf(sound);
  if (waveOutOpen(&player.device, WAVE_MAPPER, &format.Format, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) {
    player.device = nullptr;
    return;
  }
  player.samples = std::move(sound.samples);
  player.header = WAVEHDR{};
  player.header.lpData = reinterpret_cast<LPSTR>(player.samples.data());
  player.header.dwBufferLength = static_cast<DWORD>(player.samples.size());
  if (loop) {
    player.header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    player.header.dwLoops = MAXDWORD;
  }
  if (waveOutPrepareHeader(player.device, &player.header, sizeof player.header) != MMSYSERR_NOERROR ||
      waveOutWrite(player.device, &player.header, sizeof player.header) != MMSYSERR_NOERROR) {
    player.StopLocked();
    return;
  }
  if (!wait || loop) return;
  while (player.PlayingLocked()) Sleep(kPollMs);
  player.StopLocked();
}

void StopSound() {
  Player& player = ThePlayer();
  std::lock_guard lock(player.mutex);
  player.StopLocked();
}

bool SoundPlaying() {
  Player& player = ThePlayer();
  std::lock_guard lock(player.mutex);
  return player.PlayingLocked();
}

}  // namespace linerun::platform
