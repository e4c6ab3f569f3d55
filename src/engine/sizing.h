#pragma once

// What every model of the engine shares: its domain, its errors, how a server
// count is asked for and what a sizing answers.
//
// Every function of the engine is pure and thread-safe. Loads are in Erlangs,
// from 0 to 1e9 (a thousand times the largest trunk groups); grades of
// service and targets lie in [1e-300, 1); the inverses take server counts up
// to 1e9. An argument outside a model's domain (NaN included) throws
// std::invalid_argument whose what() is a sentence for the user, in lower
// case without a full stop ("the grade of service must lie between 0 and 1
// (at least 1e-300)"), ready to stand in an error row.
//
// Accuracy: every probability to a relative error of at most 1e-12 (a few
// 1e-15 in practice) where it is at least 1e-300, and below 1e-300 where the
// exact value is; whole counts exactly the smallest that meet the grade of
// service (a count whose exact probability lies within 1e-12 of it may fall
// either side); real counts and loads within 1e-12 of the exact root (a few
// ulps in practice). A reverse load A is a double whose probability, as the
// engine computes it, meets the grade of service while that of the next
// double up does not (the computed probability need not be monotone at the
// scale of an ulp, so this local rule is the contract), and 0 when the exact
// largest load is below the smallest double. Probabilities lie in [0, 1],
// carried loads in [0, min(load, servers)], and a server carries at most
// 1 Erlang, by the form of each computation, not by a clamp. Each of these
// holds for the arguments as given: where one ulp of an argument moves the
// exact value by more than 1e-12 (Extended Erlang B with retries within 1e-6
// of 100 % at 1e8 Erlangs: 4.5e-8), the values at neighbouring doubles differ
// by as much.

namespace zx::engine {

// A sizing's answer: the smallest whole count, or the real count at which the
// model's probability equals the grade of service.
enum class ServerCount { kWhole, kFractional };

struct Sizing {
  double servers = 0;      // whole with ServerCount::kWhole, real with kFractional
  double probability = 0;  // the probability the grade of service applies to, at servers
};

}  // namespace zx::engine
