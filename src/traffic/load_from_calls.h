#pragma once

// The offered load of a count of calls: calls per day, times the share of them
// in the busy hour, times the holding time in minutes, gives the call-minutes
// of the busy hour; divided by 60 they give Erlangs
// (1 Erlang = 36 CCS = 60 call-minutes = 3600 call-seconds per hour).

#include "fault/run_time_fault.h"

namespace zx {

// calls in a period of `days` days, busyPercent of them in the busy hour, each
// held holdingMinutes on average (seconds / 60 when given in seconds). Every
// step is one double operation; throws ArithmeticFault when one is not finite.
inline double LoadFromCalls(double calls, double days, double busyPercent, double holdingMinutes) {
  const double share = Finite(busyPercent / 100, "busy-hour share");
  const double callsPerDay = Finite(calls / days, "calls per day");
  const double dailyMinutes = Finite(holdingMinutes * callsPerDay, "daily call-minutes");
  const double busyHourMinutes = Finite(share * dailyMinutes, "busy-hour call-minutes");
  return Finite(busyHourMinutes / 60, "load");
}

}  // namespace zx
