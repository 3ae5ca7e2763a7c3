/*
 * Walks the chunks of a RIFF WAVE image held in memory, taking the sample layout from the fmt
 * chunk and the samples from the data chunk that follows it, and skipping chunks of other kinds.
 * The format has to come first, because the sample bytes are cut to whole frames by it. On failure
 * the sound may already carry format fields.
 */
#include "commands/system/wav_image.h"

#include <algorithm>
#include <cstring>

namespace linerun {
namespace {

constexpr uint16_t kPcmFormat = 1;
constexpr size_t kChunkHeader = 8;
constexpr size_t kFormatChunkSize = 16;

uint32_t Le32(const uint8_t* at) {
  return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 | static_cast<uint32_t>(at[2]) << 16 |
         static_cast<uint32_t>(at[3]) << 24;
}
uint16_t Le16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

bool ReadFormat(const uint8_t* chunk, size_t size, platform::PcmSound& sound) {
  if (size < kFormatChunkSize || Le16(chunk) != kPcmFormat) return false;
  sound.channels = Le16(chunk + 2);
  // Capped before the cast so that the rate fits an int.
  sound.rate = static_cast<int>(std::min<uint32_t>(Le32(chunk + 4), 1000000));
  sound.bitsPerSample = Le16(chunk + 14);
  const int bits = sound.bitsPerSample;
  return sound.channels > 0 && sound.rate > 0 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

}  // namespace

bool ParseWavImage(const uint8_t* image, size_t size, platform::PcmSound& sound) {
  sound = {};
  if (image == nullptr || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool haveFormat = false;
  size_t at = 12;
  // at never passes size, so the unsigned subtraction cannot wrap; the check on next below keeps
  // it so.
  while (size - at >= kChunkHeader) {
    const uint8_t* chunk = image + at;
    const size_t body = std::min<size_t>(Le32(chunk + 4), size - at - kChunkHeader);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (!ReadFormat(chunk + kChunkHeader, body, sound)) return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return false;
      // ReadFormat has made sure this is not zero. With 2 channels of 16 bits a frame is 4 bytes,
      // so a body of 10 bytes gives 8.
      const size_t frameBytes = static_cast<size_t>(sound.channels) * static_cast<size_t>(sound.bitsPerSample / 8);
      const size_t whole = body - body % frameBytes;
      sound.samples.assign(chunk + kChunkHeader, chunk + kChunkHeader + whole);
      return true;
    }
    // Chunks are padded to an even length.
    const size_t next = kChunkHeader + body + (body & 1);
    if (next > size - at) break;
    at += next;
  }
  return false;
}

}  // namespace linerun
