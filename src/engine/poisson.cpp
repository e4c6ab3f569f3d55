#include "engine/poisson.h"

namespace zx::engine {

double PoissonBlocking(double, double) { return 0; }
Sizing PoissonServersNeeded(double, double, ServerCount) { return {}; }
double PoissonMaxLoad(double, double) { return 0; }

}  // namespace zx::engine
