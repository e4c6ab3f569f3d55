#include "poisson/model/poisson_circuits_needed.h"

#include "poisson/model/poisson_table_walk.h"

namespace zx {

ForwardResult PoissonCircuitsNeeded(double load, double gos) {
  // The same walk and end test as the table, whose last row is the answer.
  PoissonWalk walk = PoissonCheckedStart(load, gos);
  for (PoissonWalkEvaluate(walk); !PoissonTableComplete(walk, gos); PoissonWalkEvaluate(walk)) {
    PoissonWalkAdvance(walk);
  }
  return {walk.circuits, walk.carriedLoad, walk.blocking};
}

}  // namespace zx
