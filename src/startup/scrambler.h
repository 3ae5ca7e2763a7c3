#pragma once
#include <cstddef>
#include <cstdint>

namespace linerun {

// The key shared by the engine and the build tool. The key index restarts
// at 0 every 16 bytes, counted from the first byte of the program.
inline constexpr uint8_t kProgramKey[16] = {0x5A, 0xC3, 0x17, 0xE9, 0x2B, 0x84, 0xD0, 0x6F,
                                            0x39, 0xA1, 0x7C, 0x0E, 0xF2, 0x48, 0xB5, 0x63};

// Stored to plain, in place: swap bits 3 and 4, complement, XOR with the key.
void Unscramble(uint8_t* bytes, size_t length);
// The inverse, applied by the build tool: XOR with the key, complement, swap bits 3 and 4.
void Scramble(uint8_t* bytes, size_t length);

}  // namespace linerun
