// DATE$, TIME$ and TIMER.
#include <cstdio>

#include "core/command_handlers.h"
#include "core/interpreter.h"
#include "platform/system.h"

namespace linerun {
namespace {

constexpr int kSecondsPerDay = 86400;

}  // namespace

// Local date as month-day-year, e.g. 03-05-2004.
ArgBlock* commands::GetDateText(Interpreter& in, ArgBlock* block) {
  const platform::LocalClock now = platform::LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month, now.day, now.year);
  in.ReturnString(block, text, sizeof text);
  return block;
}

// Local time of day, e.g. 09:07:03.
ArgBlock* commands::GetTimeText(Interpreter& in, ArgBlock* block) {
  const platform::LocalClock now = platform::LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  in.ReturnString(block, text, sizeof text);
  return block;
}

// Seconds since the last midnight in UTC, whatever the local time zone.
ArgBlock* commands::GetDaySeconds(Interpreter& in, ArgBlock* block) {
  const int64_t seconds = platform::SecondsSinceEpoch() % kSecondsPerDay;
  in.ReturnFloat(block, static_cast<float>(static_cast<double>(seconds)));
  return block;
}

}  // namespace linerun
