// MSGBOX: a dialog box where the platform has them; otherwise the box is
// drawn as a question on the terminal, answered by the first letter of a
// button.
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/platform.h"
#include "platform/system.h"
#include "symbols/arg_value.h"

namespace linerun {
namespace {

constexpr int32_t kDefaultStyle = 0x30;  // an OK button with the exclamation icon
constexpr int32_t kButtonSetMask = 0x0F;
constexpr int32_t kDefaultButtonMask = 0x300;
constexpr int32_t kDefaultButtonShift = 8;

struct Button {
  const char* label;
  int id;
};

enum ButtonId : int { kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

struct ButtonSet {
  std::array<Button, 3> buttons;
  int count;
};

// By the low four bits of the style; other values show a lone OK.
constexpr std::array<ButtonSet, 6> kButtonSets{{
    {{{{"OK", kOk}}}, 1},
    {{{{"OK", kOk}, {"Cancel", kCancel}}}, 2},
    {{{{"Abort", kAbort}, {"Retry", kRetry}, {"Ignore", kIgnore}}}, 3},
    {{{{"Yes", kYes}, {"No", kNo}, {"Cancel", kCancel}}}, 3},
    {{{{"Yes", kYes}, {"No", kNo}}}, 2},
    {{{{"Retry", kRetry}, {"Cancel", kCancel}}}, 2},
}};

const ButtonSet& ButtonsOfStyle(int32_t style) {
  const size_t set = static_cast<size_t>(style & kButtonSetMask);
  return set < kButtonSets.size() ? kButtonSets[set] : kButtonSets[0];
}

// The button chosen by the default-button bits; one beyond the set falls
// back to the first, as a box cannot focus a button it does not have.
int DefaultButton(const ButtonSet& set, int32_t style) {
  const int index = (style & kDefaultButtonMask) >> kDefaultButtonShift;
  return set.buttons[static_cast<size_t>(index < set.count ? index : 0)].id;
}

std::string PromptOf(const ButtonSet& set) {
  std::string prompt;
  for (int i = 0; i < set.count; ++i) {
    const std::string_view label = set.buttons[static_cast<size_t>(i)].label;
    if (i > 0) prompt += " / ";
    // Appended piece by piece: GCC 12 warns (-Wrestrict) wrongly about a
    // literal added in front of a temporary string.
    prompt.append("[").append(label.substr(0, 1)).append("]").append(label.substr(1));
  }
  return prompt + "? ";
}

// The button whose first letter the answer is (blanks around it allowed);
// 0 to ask again.
int ButtonOfAnswer(const ButtonSet& set, std::string_view answer) {
  while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.front()))) answer.remove_prefix(1);
  while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back()))) answer.remove_suffix(1);
  if (answer.size() != 1) return 0;
  const int letter = std::toupper(static_cast<unsigned char>(answer.front()));
  for (int i = 0; i < set.count; ++i) {
    const Button& button = set.buttons[static_cast<size_t>(i)];
    if (button.label[0] == letter) return button.id;
  }
  return 0;
}

}  // namespace

ArgBlock* commands::ShowMessageBox(Interpreter& in, ArgBlock* block) {
  ArgValue value;
  // The owner window: read for its errors only, a terminal has no windows.
  if (!in.GetArgValue(value, block, 0, WANT_HANDLE)) return nullptr;
  if (!in.GetArgValue(value, block, 1, STRING)) return nullptr;
  const std::string text = value.text != nullptr ? value.text : "";
  if (!in.GetArgValue(value, block, 2, STRING)) return nullptr;
  const std::string caption = value.text != nullptr ? value.text : "";
  int32_t style = kDefaultStyle;
  // A style that cannot be read stops the run before anything is shown.
  if (block->argCount == 4) {
    if (!in.GetArgValue(value, block, 3, WANT_NUMBER)) return nullptr;
    style = value.intValue;
  }
  const ButtonSet& set = ButtonsOfStyle(style);
  platform::FlushStandardOutput();
  const int shown = platform::ShowDialogBox(caption, text, style);
  if (shown != 0) {
    in.ReturnInt(block, shown);
    return block;
  }
  const int answer = platform::AskOnTerminal(
      caption, text, PromptOf(set), [&set](std::string_view line) { return ButtonOfAnswer(set, line); },
      DefaultButton(set, style));
  in.ReturnInt(block, answer);
  return block;
}

}  // namespace linerun
