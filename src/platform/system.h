#pragma once
// Clocks, starting other programs and the console stand-in for dialog
// boxes: the system services a program reaches through its commands.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace linerun::platform {

// The current moment broken down in the local time zone.
struct LocalClock {
  int year;
  int month;   // 1 to 12
  int day;     // 1 to 31
  int hour;    // 0 to 23
  int minute;
  int second;
};
LocalClock LocalNow();
// Whole seconds since 1970-01-01 00:00 UTC.
int64_t SecondsSinceEpoch();

// Starts an executable file with its arguments, or hands any other existing
// file (or a URL) to the desktop's opener, without waiting and without a
// shell in between. False when the file does not exist or nothing could be
// started.
bool StartDetached(const std::string& file, const std::vector<std::string>& arguments);

// Shows a dialog box with the buttons and the icon a message-box style asks
// for (the low four bits the buttons, 0x10 to 0x40 the icon, 0x100 to 0x300
// the default button) and gives the identifier of the button that closed
// it. 0 when the platform has no dialog boxes or none can be shown now:
// then the caller asks on the terminal.
int ShowDialogBox(std::string_view caption, std::string_view text, int32_t style);

// Shows caption and text on the controlling terminal, then writes the
// prompt and reads answer lines until `choose` gives a non-zero answer for
// one. End of input gives `fallback`. Without a terminal, caption and text
// go to standard error and the result is `fallback`.
int AskOnTerminal(std::string_view caption, std::string_view text, std::string_view prompt,
                  const std::function<int(std::string_view)>& choose, int fallback);

}  // namespace linerun::platform
