/*
 * Converts program bytes between stored and plain form in place; each direction undoes the other
 * because swapping bits 3 and 4 twice restores them.
 */
#include "startup/scrambler.h"

namespace linerun {
namespace {

uint8_t SwapBits3And4(uint8_t b) {
  const uint8_t bit3 = (b >> 3) & 1;
  const uint8_t bit4 = (b >> 4) & 1;
  // 0x08 becomes 0x10 and back; 0x18 stays as it is.
  return static_cast<uint8_t>((b & ~0x18) | (bit3 << 4) | (bit4 << 3));
}

}  // namespace

void Unscramble(uint8_t* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = static_cast<uint8_t>(~SwapBits3And4(bytes[i]) ^ kProgramKey[i % 16]);
  }
}

void Scramble(uint8_t* bytes, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    bytes[i] = SwapBits3And4(static_cast<uint8_t>(~(bytes[i] ^ kProgramKey[i % 16])));
  }
}

}  // namespace linerun
