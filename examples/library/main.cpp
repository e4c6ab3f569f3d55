// A program on the installed Zephrolantimax library: the trunks a load needs
// under every model, what they give, the agents of a contact centre, the
// bandwidth of its calls, and an argument refused.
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
    // 300 calls in half an hour, 240 s each, 80 % answered within 20 s.
    zephrolantimax::StaffingRequest centre;
    centre.calls = 300;
    centre.ahtSeconds = 240;
    centre.serviceLevels = {{.percent = 80, .seconds = 20}};
    const zephrolantimax::Staffing staffed = zephrolantimax::AgentsNeeded(centre);
    std::cout << "300 calls at 240 s, 80/20: " << staffed.agents << " agents, service level "
              << staffed.measures->serviceLevels.front() << ", ASA " << staffed.measures->asa
              << " s\n";
    const zephrolantimax::CallBandwidth g729 = zephrolantimax::BandwidthPerCall({.codec = "g729"});
    std::cout << "g729 on ethernet: " << g729.kbpsPerCall << " kbit/s a call\n";
    erlangB.ServersNeeded(erlangs, 1.5);
  } catch (const zephrolantimax::InvalidArgument& refused) {
    std::cout << "refused (" << refused.Argument() << "): " << refused.what() << "\n";
    return 0;
  }
  return 1;
}
