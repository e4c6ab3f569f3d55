/*
 * Checks the inputs while the walk is being constructed, before e^load is taken, then hands out
 * one evaluated row per call.
 */
#include "poisson/model/poisson_table_walk.h"

#include <stdexcept>

#include "fault/run_time_fault.h"
#include "poisson/model/poisson_resolution.h"

namespace zx {

PoissonWalk PoissonCheckedStart(double load, double gos) {
  // Written as a negated comparison so that NaN, which compares false, is refused as well.
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
  CheckPoissonGosResolved(gos);
  return PoissonWalkStart(load);
}

void ThrowPoissonWalkStuck() {
  throw ArithmeticFault("the blocking is stuck above the grade of service");
}

PoissonTableWalk::PoissonTableWalk(double load, double gos)
    : walk(PoissonCheckedStart(load, gos)), gosLimit(gos) {}

bool PoissonTableWalk::Next() {
  if (started) {
    // Testing only now lets the row that meets gos be handed out before the table ends.
    if (PoissonTableComplete(walk, gosLimit)) return false;
    PoissonWalkAdvance(walk);
  }
  started = true;
  PoissonWalkEvaluate(walk);
  return true;
}

}  // namespace zx
