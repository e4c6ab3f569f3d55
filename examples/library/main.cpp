// A program on the installed Zephrolantimax library: the trunks a load needs
// under every model, what they give, and an argument refused.
//
//   size_trunks [ERLANGS [GOS]]   (default 2000 Erlangs at 0.01)

#include <zephrolantimax/zephrolantimax.h>

#include <cstdlib>
#include <iostream>
#include <vector>

int main(int argc, char** argv) {
  const double erlangs = argc > 1 ? std::strtod(argv[1], nullptr) : 2000;
  const double gos = argc > 2 ? std::strtod(argv[2], nullptr) : 0.01;
  std::cout.precision(15);
  std::cout << "zephrolantimax " << ZEPHROLANTIMAX_VERSION << "\n";
  try {
    const zephrolantimax::Model& erlangB = zephrolantimax::FindModel("erlang-b");
    const zephrolantimax::Sizing whole = erlangB.ServersNeeded(erlangs, gos);
    const zephrolantimax::Sizing real =
        erlangB.ServersNeeded(erlangs, gos, {}, zephrolantimax::ServerCount::kFractional);
    std::cout << erlangs << " E at " << gos << ": " << whole.servers << " circuits (blocking "
              << whole.probability << "), " << real.servers << " as a real count\n";
    std::cout << "B(10, 10) = " << erlangB.Probability(10, 10) << "\n";
    // Engset's one parameter: its sources.
    const std::vector<double> sources = {20};
    const zephrolantimax::Model& engset = zephrolantimax::FindModel("engset");
    const std::vector<double> results = engset.Results(12, 8, sources);
    for (std::size_t i = 0; i < results.size(); ++i) {
      std::cout << "engset " << engset.ResultNames()[i] << " = " << results[i] << "\n";
    }
    erlangB.ServersNeeded(erlangs, 1.5);
  } catch (const zephrolantimax::InvalidArgument& refused) {
    std::cout << "refused (" << refused.Argument() << "): " << refused.what() << "\n";
    return 0;
  }
  return 1;
}
