#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/sound.h"

namespace linerun {

// Reads a RIFF WAVE image holding uncompressed PCM (8, 16, 24 or 32 bits)
// into a sound; false for anything else or for a malformed image. A data
// chunk that claims more than the image holds is cut to what is there.
bool ParseWavImage(const uint8_t* image, size_t size, platform::PcmSound& sound);

}  // namespace linerun
