#include "engine/engset.h"

namespace zx::engine {

EngsetResult Engset(double, double, double) { return {}; }
Sizing EngsetServersNeeded(double, double, double) { return {}; }
double EngsetMaxLoad(double, double, double) { return 0; }

}  // namespace zx::engine
