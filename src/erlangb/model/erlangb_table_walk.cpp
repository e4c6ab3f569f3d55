/*
 * Yields the circuit table row by row, testing the current row for the end before stepping on.
 */
#include "erlangb/model/erlangb_table_walk.h"

#include <stdexcept>

namespace zx {

ErlangBTableWalk::ErlangBTableWalk(double load, double gos)
    : walk(ErlangBWalkStart(load)), gosLimit(gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
}

bool ErlangBTableWalk::Next() {
  // The start at 0 circuits is not a row, so it is not tested. Returning without a step keeps the
  // last row in place and makes later calls return false too.
  if (walk.circuits > 0 && ErlangBTableComplete(walk, gosLimit)) return false;
  ErlangBWalkStep(walk);
  return true;
}

}  // namespace zx
