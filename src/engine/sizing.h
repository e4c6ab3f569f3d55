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
// ulps in practice).

namespace zx::engine {

// A sizing's answer: the smallest whole count, or the real count at which the
// model's probability equals the grade of service.
enum class ServerCount { kWhole, kFractional };

struct Sizing {
  double servers = 0;      // whole with ServerCount::kWhole, real with kFractional
  double probability = 0;  // the probability the grade of service applies to, at servers
};

}  // namespace zx::engine
