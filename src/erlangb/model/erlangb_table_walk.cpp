#include "erlangb/model/erlangb_table_walk.h"

#include <stdexcept>

namespace zx {

ErlangBTableWalk::ErlangBTableWalk(double load, double gos)
    : walk_(ErlangBWalkStart(load)), gos_(gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
}

bool ErlangBTableWalk::Next() {
  if (walk_.circuits > 0 && ErlangBTableComplete(walk_, gos_)) return false;
  ErlangBWalkStep(walk_);
  return true;
}

}  // namespace zx
