/*
 * Converts in single steps, each checked under its own name, so a failure points to the step that
 * caused it.
 */
#include "traffic/load_from_calls.h"

#include "fault/finite.h"

namespace zx {

double LoadFromCalls(double calls, double days, double busyPercent, double holdingMinutes) {
  const double share = Finite(busyPercent / 100, "busy-hour share");
  const double callsPerDay = Finite(calls / days, "calls per day");
  const double dailyMinutes = Finite(holdingMinutes * callsPerDay, "daily call-minutes");
  // With 1000 calls a day, 15 % busy and 4 minutes each: 0.15 * 4000 = 600 call-minutes, 10
  // Erlangs.
  const double busyHourMinutes = Finite(share * dailyMinutes, "busy-hour call-minutes");
  return Finite(busyHourMinutes / 60, "load");
}

}  // namespace zx
