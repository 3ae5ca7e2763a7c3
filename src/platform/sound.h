#pragma once
// Playing PCM sounds on the default audio device. One sound plays at a
// time: starting another or stopping ends the one playing.
#include <cstdint>
#include <vector>

namespace linerun::platform {

struct PcmSound {
  int channels = 0;
  int rate = 0;             // frames per second
  int bitsPerSample = 0;    // 8 (unsigned), 16, 24 or 32 (signed, little-endian)
  std::vector<uint8_t> samples;  // interleaved frames
};

// Plays the sound, stopping any sound playing first. With `wait` the call
// returns when it has played (a looping sound never waits); otherwise a
// player thread plays it. Failures of the device are silent.
void PlaySound(PcmSound sound, bool wait, bool loop);
// Ends the sound playing (if any) and waits for its player thread.
void StopSound();
// Whether a player thread is still playing.
bool SoundPlaying();

}  // namespace linerun::platform
