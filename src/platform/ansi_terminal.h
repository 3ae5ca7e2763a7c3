#pragma once
// What a terminal that understands ANSI escape sequences is sent for the
// screen commands, and how the bytes it sends for keys are read back as the
// language's key codes. Pure functions: the terminal itself is reached
// through terminal.h.
#include <cstddef>
#include <cstdint>

namespace linerun::platform::ansi {

// Room for the longest sequence written here, terminator included.
inline constexpr size_t kSequenceSize = 24;

// Blanks the screen and the scroll-back in the current colours, then homes
// the cursor.
inline constexpr char kClearScreen[] = "\x1b[2J\x1b[3J\x1b[H";
// Back to the terminal's own colours.
inline constexpr char kResetColors[] = "\x1b[0m";

// Moves the cursor to the 0-based cell (x, y); both must be at least 0.
// Returns the length written to out (kSequenceSize bytes).
size_t CursorSequence(int x, int y, char* out);

// Selects the colours of a console attribute: bits 0 to 3 the foreground
// (1 blue, 2 green, 4 red, 8 intensity), bits 4 to 7 the background. The
// bits above have no terminal colour and are ignored. Returns the length
// written to out (kSequenceSize bytes).
size_t ColorSequence(uint16_t attribute, char* out);

// One key as the language reports it: its character (0 for keys without
// one) and its virtual-key code (0 when it has none).
struct Key {
  uint8_t character;
  uint8_t virtualKey;
};

// Reads the key at the start of bytes and returns how many bytes it takes
// (0 only when length is 0). A sequence that names no key, or is cut short,
// is taken whole and gives a Key of two zeros.
size_t DecodeKey(const unsigned char* bytes, size_t length, Key& key);

// True when bytes end inside an escape sequence that more bytes may complete
// (a lone ESC included): the reader waits briefly for the rest.
bool EndsInsideSequence(const unsigned char* bytes, size_t length);

}  // namespace linerun::platform::ansi
