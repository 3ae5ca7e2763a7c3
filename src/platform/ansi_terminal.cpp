#include "platform/ansi_terminal.h"

#include <cstdio>
#include <string_view>

#include "core/constants.h"

namespace linerun::platform::ansi {
namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kDel = 0x7F;

// The virtual key codes are the ones programs compare with, by name, from
// the table of named constants.
consteval uint8_t KeyCode(std::string_view name) { return static_cast<uint8_t>(NamedConstantValue(name)); }
constexpr uint8_t VK_BACK = KeyCode("VK_BACK"), VK_TAB = KeyCode("VK_TAB"), VK_RETURN = KeyCode("VK_RETURN");
constexpr uint8_t VK_ESCAPE = KeyCode("VK_ESCAPE"), VK_SPACE = KeyCode("VK_SPACE");
constexpr uint8_t VK_PRIOR = KeyCode("VK_PRIOR"), VK_NEXT = KeyCode("VK_NEXT"), VK_END = KeyCode("VK_END");
constexpr uint8_t VK_HOME = KeyCode("VK_HOME"), VK_LEFT = KeyCode("VK_LEFT"), VK_UP = KeyCode("VK_UP");
constexpr uint8_t VK_RIGHT = KeyCode("VK_RIGHT"), VK_DOWN = KeyCode("VK_DOWN");
constexpr uint8_t VK_INSERT = KeyCode("VK_INSERT"), VK_DELETE = KeyCode("VK_DELETE"), VK_F1 = KeyCode("VK_F1");
// Function keys are read as F1 plus their offset.
static_assert(KeyCode("VK_F12") == VK_F1 + 11);

// The console's colour bits are blue 1, green 2, red 4; the terminal's
// colour numbers are red 1, green 2, blue 4.
int TerminalColor(int consoleColor) {
  return ((consoleColor & 4) ? 1 : 0) | (consoleColor & 2) | ((consoleColor & 1) ? 4 : 0);
}

// Virtual keys of the printable characters that are neither letters nor
// digits, as the keys of a US keyboard layout carry them.
struct PunctuationKey {
  char character;
  uint8_t virtualKey;
};
constexpr PunctuationKey kPunctuation[] = {
    {'!', '1'},  {'@', '2'},  {'#', '3'},  {'$', '4'},  {'%', '5'},  {'^', '6'},  {'&', '7'},
    {'*', '8'},  {'(', '9'},  {')', '0'},  {';', 0xBA}, {':', 0xBA}, {'=', 0xBB}, {'+', 0xBB},
    {',', 0xBC}, {'<', 0xBC}, {'-', 0xBD}, {'_', 0xBD}, {'.', 0xBE}, {'>', 0xBE}, {'/', 0xBF},
    {'?', 0xBF}, {'`', 0xC0}, {'~', 0xC0}, {'[', 0xDB}, {'{', 0xDB}, {'\\', 0xDC}, {'|', 0xDC},
    {']', 0xDD}, {'}', 0xDD}, {'\'', 0xDE}, {'"', 0xDE},
};

uint8_t PrintableVirtualKey(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  for (const PunctuationKey& entry : kPunctuation) {
    if (static_cast<unsigned char>(entry.character) == c) return entry.virtualKey;
  }
  return 0;
}

Key ControlKey(unsigned char c) {
  switch (c) {
    case 0: return {0, VK_SPACE};  // Ctrl+Space
    case 8: case kDel: return {8, VK_BACK};
    case 9: return {9, VK_TAB};
    case 10: case 13: return {13, VK_RETURN};
    default: break;
  }
  // Ctrl+A to Ctrl+Z keep their control character, as the console gives it.
  if (c <= 26) return {c, static_cast<uint8_t>('@' + c)};
  return {c, 0};
}

// Keys named by the final byte of "ESC [ ... X" or "ESC O X".
Key LetterSequenceKey(unsigned char final) {
  switch (final) {
    case 'A': return {0, VK_UP};
    case 'B': return {0, VK_DOWN};
    case 'C': return {0, VK_RIGHT};
    case 'D': return {0, VK_LEFT};
    case 'H': return {0, VK_HOME};
    case 'F': return {0, VK_END};
    case 'P': case 'Q': case 'R': case 'S': return {0, static_cast<uint8_t>(VK_F1 + final - 'P')};
    case 'M': return {13, VK_RETURN};  // keypad Enter
    case 'Z': return {9, VK_TAB};      // Shift+Tab
    default: return {0, 0};
  }
}

// Keys named by the number of "ESC [ n ~".
Key TildeSequenceKey(int number) {
  switch (number) {
    case 1: case 7: return {0, VK_HOME};
    case 2: return {0, VK_INSERT};
    case 3: return {0, VK_DELETE};
    case 4: case 8: return {0, VK_END};
    case 5: return {0, VK_PRIOR};
    case 6: return {0, VK_NEXT};
    default: break;
  }
  // F1 to F12 are 11-15, 17-21, 23-24: the gaps are historical.
  if (number >= 11 && number <= 15) return {0, static_cast<uint8_t>(VK_F1 + number - 11)};
  if (number >= 17 && number <= 21) return {0, static_cast<uint8_t>(VK_F1 + 5 + number - 17)};
  if (number >= 23 && number <= 24) return {0, static_cast<uint8_t>(VK_F1 + 10 + number - 23)};
  return {0, 0};
}

struct Decoded {
  size_t length;
  Key key;
  bool incomplete;  // the bytes ended before the sequence did
};

// "ESC [ params final"; bytes[0..1] are ESC [.
Decoded DecodeControlSequence(const unsigned char* bytes, size_t length) {
  if (length < 3) return {length, {0, 0}, true};
  if (bytes[2] == '[') {  // the Linux console's F1 to F5: ESC [ [ A..E
    if (length < 4) return {length, {0, 0}, true};
    const unsigned char final = bytes[3];
    const Key key = final >= 'A' && final <= 'E' ? Key{0, static_cast<uint8_t>(VK_F1 + final - 'A')} : Key{0, 0};
    return {4, key, false};
  }
  int number = 0;
  bool inFirstNumber = true;
  for (size_t i = 2; i < length; ++i) {
    const unsigned char c = bytes[i];
    if (c >= '0' && c <= '9') {
      if (inFirstNumber && number < 1000) number = number * 10 + (c - '0');
    } else if (c >= 0x20 && c <= 0x3F) {
      inFirstNumber = false;  // ';' and what follows are modifiers, ignored
    } else if (c >= 0x40 && c <= 0x7E) {
      return {i + 1, c == '~' ? TildeSequenceKey(number) : LetterSequenceKey(c), false};
    } else {
      return {i, {0, 0}, false};  // broken off: drop what was read
    }
  }
  return {length, {0, 0}, true};
}

Decoded DecodeEscape(const unsigned char* bytes, size_t length) {
  if (length == 1) return {1, {VK_ESCAPE, VK_ESCAPE}, true};
  if (bytes[1] == '[') return DecodeControlSequence(bytes, length);
  if (bytes[1] == 'O') {
    if (length < 3) return {length, {0, 0}, true};
    return {3, LetterSequenceKey(bytes[2]), false};
  }
  return {1, {VK_ESCAPE, VK_ESCAPE}, false};
}

// A character typed beyond ASCII arrives as UTF-8; it is reported as its
// 8-bit character when it has one (Latin-1), else as a key without one.
Decoded DecodeMultiByte(const unsigned char* bytes, size_t length) {
  const unsigned char lead = bytes[0];
  const size_t count = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4                                ? 4
                                                                                     : 1;
  uint32_t codePoint = lead & (0x7F >> count);
  if (count == 1 || length < count) return {1, {lead, 0}, false};
  for (size_t i = 1; i < count; ++i) {
    if ((bytes[i] & 0xC0) != 0x80) return {1, {lead, 0}, false};
    codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
  }
  return {count, {static_cast<uint8_t>(codePoint < 0x100 ? codePoint : 0), 0}, false};
}

Decoded Decode(const unsigned char* bytes, size_t length) {
  const unsigned char c = bytes[0];
  if (c == kEsc) return DecodeEscape(bytes, length);
  if (c >= 0x80) return DecodeMultiByte(bytes, length);
  if (c < 0x20 || c == kDel) return {1, ControlKey(c), false};
  return {1, {c, PrintableVirtualKey(c)}, false};
}

}  // namespace

size_t CursorSequence(int x, int y, char* out) {
  const int written = std::snprintf(out, kSequenceSize, "\x1b[%d;%dH", y + 1, x + 1);
  return written > 0 ? static_cast<size_t>(written) : 0;
}

size_t ColorSequence(uint16_t attribute, char* out) {
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x0F;
  const int foregroundCode = ((foreground & 8) ? 90 : 30) + TerminalColor(foreground);
  const int backgroundCode = ((background & 8) ? 100 : 40) + TerminalColor(background);
  const int written = std::snprintf(out, kSequenceSize, "\x1b[0;%d;%dm", foregroundCode, backgroundCode);
  return written > 0 ? static_cast<size_t>(written) : 0;
}

size_t DecodeKey(const unsigned char* bytes, size_t length, Key& key) {
  key = {0, 0};
  if (length == 0) return 0;
  const Decoded decoded = Decode(bytes, length);
  key = decoded.key;
  return decoded.length;
}

bool EndsInsideSequence(const unsigned char* bytes, size_t length) {
  size_t at = 0;
  while (at < length) {
    const Decoded decoded = Decode(bytes + at, length - at);
    if (decoded.incomplete) return true;
    at += decoded.length;
  }
  return false;
}

}  // namespace linerun::platform::ansi
