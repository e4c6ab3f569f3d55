#include "erlangc/model/erlangc_table_walk.h"

namespace zx {

ErlangCTableWalk::ErlangCTableWalk(double load, const TValues& thresholds)
    : walk(ErlangCWalkStart(load)), tValues(thresholds) {}

bool ErlangCTableWalk::Next() {
  if (started) {
    if (ErlangCTableComplete(row)) return false;
    ErlangCWalkAdvance(walk);
  }
  started = true;
  // Counts up to the load give no row.
  while (!(walk.circuits > walk.load)) ErlangCWalkAdvance(walk);
  row = ErlangCWalkEvaluate(walk, tValues);
  return true;
}

}  // namespace zx
