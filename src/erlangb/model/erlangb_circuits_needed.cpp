#include "erlangb/model/erlangb_circuits_needed.h"

#include <stdexcept>

#include "erlangb/model/erlangb_walk.h"

namespace zx {

ForwardResult ErlangBCircuitsNeeded(double load, double gos) {
  if (!(load > 0)) throw std::invalid_argument("the offered load must be above 0");
  if (!(gos > 0 && gos < 1))
    throw std::invalid_argument("the grade of service must lie between 0 and 1");
  ErlangBWalk walk = ErlangBWalkStart(load);
  // The blocking falls to 0 once the term underflows, so the walk always ends.
  do {
    ErlangBWalkStep(walk);
  } while (!(walk.blocking <= gos));
  return {walk.circuits, walk.carriedLoad, walk.blocking};
}

}  // namespace zx
