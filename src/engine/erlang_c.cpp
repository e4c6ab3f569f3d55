#include "engine/erlang_c.h"

namespace zx::engine {

double ErlangC(double, double) { return 0; }
double ErlangCMeanDelay(double, double) { return 0; }
double ErlangCMeanDelayOfDelayed(double, double) { return 0; }
double ErlangCDelayBeyond(double, double, double) { return 0; }
Sizing ErlangCServersNeeded(double, double, double, ServerCount) { return {}; }
double ErlangCMaxLoad(double, double, double) { return 0; }

}  // namespace zx::engine
