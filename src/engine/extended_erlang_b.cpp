#include "engine/extended_erlang_b.h"

namespace zx::engine {

ExtendedErlangBResult ExtendedErlangB(double, double, double) { return {}; }
Sizing ExtendedErlangBServersNeeded(double, double, double, ServerCount) { return {}; }
double ExtendedErlangBMaxLoad(double, double, double) { return 0; }

}  // namespace zx::engine
