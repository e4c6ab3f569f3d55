#include "erlangc/model/erlangc_table_walk.h"

namespace zx {

ErlangCTableWalk::ErlangCTableWalk(double load, const TValues& thresholds)
    : walk_(ErlangCWalkStart(load)), thresholds_(thresholds) {}

bool ErlangCTableWalk::Next() {
  if (started_) {
    if (ErlangCTableComplete(row_)) return false;
    ErlangCWalkAdvance(walk_);
  }
  started_ = true;
  // Counts up to the load give no row.
  while (!(walk_.circuits > walk_.load)) ErlangCWalkAdvance(walk_);
  row_ = ErlangCWalkEvaluate(walk_, thresholds_);
  return true;
}

}  // namespace zx
