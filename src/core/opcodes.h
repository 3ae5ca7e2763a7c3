#pragma once
#include <cstddef>
#include <cstdint>

namespace linerun {

// Opcode numbers, from the one table of commands (opcodes.def).
enum Opcode : uint16_t {
#define OPCODE(number, name, ...) name = number,
#include "core/opcodes.def"
#undef OPCODE
};

// Opcodes 0..248 may carry a command; 249 and the token values 250..255 never do.
inline constexpr uint16_t kHandlerSlots = 250;
inline constexpr uint16_t kLastDispatchableOpcode = 248;

// A command token is the byte 255 followed by the opcode in two halves.
inline constexpr unsigned char kTokenByte = 0xFF;
// A constant reference is the byte 254 followed by the entry in two halves.
inline constexpr unsigned char kConstRefByte = 0xFE;
inline constexpr unsigned char kHalfBase = 0xE0;

inline constexpr int kConstTableSize = 498;
// Largest entry a constant reference can encode ((31 * 16) + 15).
inline constexpr int kMaxConstReference = 511;

}  // namespace linerun

namespace linerun {

inline constexpr size_t kTokenLength = 3;

// A command token as a zero-terminated text, for building lines and for
// searching them byte-wise.
struct TokenText {
  char bytes[kTokenLength + 1];
  constexpr const char* c_str() const { return bytes; }
};

constexpr TokenText MakeToken(int opcode) {
  return {{static_cast<char>(kTokenByte), static_cast<char>(kHalfBase + opcode / 16),
           static_cast<char>(kHalfBase + opcode % 16), '\0'}};
}

// The tokens other commands look for inside lines: THEN and ELSE of a
// single-line IF, and the integer-part function standing for the type INT.
inline constexpr TokenText kThenToken = MakeToken(OP_THEN);
inline constexpr TokenText kElseToken = MakeToken(OP_ELSE);
inline constexpr TokenText kIntFunctionToken = MakeToken(OP_TRUNCATE_TO_INT);

}  // namespace linerun
