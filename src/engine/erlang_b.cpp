#include "engine/erlang_b.h"

namespace zx::engine {

double ErlangB(double, double) { return 0; }
double ErlangBCarriedLoad(double, double) { return 0; }
Sizing ErlangBServersNeeded(double, double, ServerCount) { return {}; }
double ErlangBMaxLoad(double, double) { return 0; }

}  // namespace zx::engine
