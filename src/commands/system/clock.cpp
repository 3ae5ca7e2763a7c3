// DATE$, TIME$ and TIMER.
#include <cstdio>

#include "core/error_codes.h"
#include "core/interpreter.h"
#include "platform/system.h"

namespace linerun {
namespace {

constexpr int kSecondsPerDay = 86400;

bool NoArguments(Interpreter& in, const ArgBlock* block) {
  if (block->argCount == 0) return true;
  in.errorCode = kErrArgumentCount;
  return false;
}

}  // namespace

// Local date as month-day-year, e.g. 03-05-2004.
ArgBlock* Interpreter::OP_GET_DATE_TEXT(ArgBlock* block) {
  if (!NoArguments(*this, block)) return nullptr;
  const platform::LocalClock now = platform::LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", now.month, now.day, now.year);
  ReturnString(block, text, sizeof text);
  return block;
}

// Local time of day, e.g. 09:07:03.
ArgBlock* Interpreter::OP_GET_TIME_TEXT(ArgBlock* block) {
  if (!NoArguments(*this, block)) return nullptr;
  const platform::LocalClock now = platform::LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  ReturnString(block, text, sizeof text);
  return block;
}

// Seconds since the last midnight in UTC, whatever the local time zone.
ArgBlock* Interpreter::OP_GET_DAY_SECONDS(ArgBlock* block) {
  if (!NoArguments(*this, block)) return nullptr;
  const int64_t seconds = platform::SecondsSinceEpoch() % kSecondsPerDay;
  ReturnFloat(block, static_cast<float>(static_cast<double>(seconds)));
  return block;
}

}  // namespace linerun
