// Windows console: the screen buffer and the input event queue of the
// process's console. Calls on handles that are no console (a pipe, a file)
// fail and are ignored, so redirected programs print plain text.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "platform/terminal.h"

namespace linerun::platform {
namespace {

constexpr size_t kVirtualKeys = 256;
constexpr DWORD kEventsPerRead = 32;

bool typedKeys[kVirtualKeys];
// The first key-down event read since the last TakeKey, kept while
// KeyTypedSinceLastQuery reads the queue without taking keys.
bool keyWaiting = false;
ansi::Key waitingKey;

WORD originalAttribute = 0;
bool attributeChanged = false;

HANDLE Output() { return GetStdHandle(STD_OUTPUT_HANDLE); }
HANDLE Input() { return GetStdHandle(STD_INPUT_HANDLE); }

bool ScreenInfo(CONSOLE_SCREEN_BUFFER_INFO& info) { return GetConsoleScreenBufferInfo(Output(), &info) != 0; }

// What the program printed lands before the console is changed.
void FlushPrinted() { std::fflush(stdout); }

void RestoreAttributeAtExit() {
  std::fflush(stdout);
  if (attributeChanged) SetConsoleTextAttribute(Output(), originalAttribute);
}

// Keys that only change what other keys type. The console reports them as
// key events of their own (Shift before a capital letter, Ctrl before a
// control character); taken as the typed key they would hide the key that
// follows, and a terminal never reports them either.
bool IsModifierKey(WORD virtualKey) {
  switch (virtualKey) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_LSHIFT: case VK_RSHIFT: case VK_LCONTROL:
    case VK_RCONTROL: case VK_LMENU: case VK_RMENU: case VK_LWIN: case VK_RWIN: case VK_CAPITAL:
    case VK_NUMLOCK: case VK_SCROLL:
      return true;
    default:
      return false;
  }
}

// The key's character; Escape is its control character also where the
// console leaves the character out (some consoles report it as 0).
uint8_t CharacterOf(const KEY_EVENT_RECORD& key) {
  const uint8_t character = static_cast<uint8_t>(key.uChar.AsciiChar);
  return character == 0 && key.wVirtualKeyCode == VK_ESCAPE ? 27 : character;
}

// Moves every waiting input event out of the console's queue; key-down
// events but those of modifier keys mark their virtual key as typed, and
// the first one is kept for TakeKey. False when standard input is no
// console.
bool ReadWaitingEvents() {
  HANDLE input = Input();
  DWORD mode = 0;
  if (!GetConsoleMode(input, &mode)) return false;
  INPUT_RECORD events[kEventsPerRead];
  DWORD count = 0;
  while (WaitForSingleObject(input, 0) == WAIT_OBJECT_0 &&
         GetNumberOfConsoleInputEvents(input, &count) && count > 0 &&
         ReadConsoleInputA(input, events, kEventsPerRead, &count) && count > 0) {
    for (DWORD i = 0; i < count; ++i) {
      if (events[i].EventType != KEY_EVENT || !events[i].Event.KeyEvent.bKeyDown) continue;
      const KEY_EVENT_RECORD& key = events[i].Event.KeyEvent;
      if (IsModifierKey(key.wVirtualKeyCode)) continue;
      const uint8_t virtualKey = static_cast<uint8_t>(key.wVirtualKeyCode & 0xFF);
      typedKeys[virtualKey] = true;
      if (!keyWaiting) {
        waitingKey = {CharacterOf(key), virtualKey};
        keyWaiting = true;
      }
    }
  }
  return true;
}

}  // namespace

void MoveCursor(int x, int y) {
  if (x < 0 || y < 0) return;
  FlushPrinted();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!ScreenInfo(info) || x >= info.dwSize.X || y >= info.dwSize.Y) return;
  SetConsoleCursorPosition(Output(), COORD{static_cast<SHORT>(x), static_cast<SHORT>(y)});
}

void ClearScreen() {
  FlushPrinted();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!ScreenInfo(info)) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  DWORD written = 0;
  const COORD home{0, 0};
  FillConsoleOutputCharacterA(Output(), ' ', cells, home, &written);
  FillConsoleOutputAttribute(Output(), info.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(Output(), home);
}

void SetTextAttribute(uint16_t attribute) {
  FlushPrinted();
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (!ScreenInfo(info)) return;
  if (!attributeChanged) {
    originalAttribute = info.wAttributes;
    attributeChanged = true;
    std::atexit(RestoreAttributeAtExit);
  }
  SetConsoleTextAttribute(Output(), attribute);
}

bool TakeKey(ansi::Key& key) {
  if (!ReadWaitingEvents() || !keyWaiting) return false;
  key = waitingKey;
  keyWaiting = false;
  return true;
}

bool KeyTypedSinceLastQuery(int virtualKey) {
  if (virtualKey < 0 || virtualKey >= static_cast<int>(kVirtualKeys)) return false;
  ReadWaitingEvents();
  const bool typed = typedKeys[virtualKey];
  typedKeys[virtualKey] = false;
  return typed;
}

// Key reading reads input events and never changes the console's mode, so
// line input keeps its editing and echo: nothing to give back.
void RestoreTerminalMode() {}

}  // namespace linerun::platform
