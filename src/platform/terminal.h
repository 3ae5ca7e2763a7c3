#pragma once
// The text screen and the keyboard of the terminal the program runs in.
// Screen calls act only when standard output is a terminal; key calls only
// when standard input is one. Otherwise they do nothing and report no key.
#include <cstdint>

#include "platform/ansi_terminal.h"

namespace linerun::platform {

// Places the cursor at the 0-based cell (x, y). A cell outside the screen
// leaves the cursor where it is.
void MoveCursor(int x, int y);
// Blanks the screen and its scroll-back in the current colours and puts the
// cursor in the top-left cell.
void ClearScreen();
// Sets the colours of the text printed from now on (a console attribute).
void SetTextAttribute(uint16_t attribute);

// Takes the first key typed since the last call and discards the others;
// false at once when no key is waiting. The first call switches the
// terminal to reading single keys without echo; the terminal's own mode
// comes back at exit (also on every signal that ends the process) and
// whenever a line is read from standard input.
bool TakeKey(ansi::Key& key);
// True when the key with this virtual-key code has been typed since the
// previous question about it. Keys that TakeKey discards count as typed.
bool KeyTypedSinceLastQuery(int virtualKey);
// Gives the terminal back its own mode (line editing and echo) if key
// reading had changed it; the next key call changes it again.
void RestoreTerminalMode();

}  // namespace linerun::platform
