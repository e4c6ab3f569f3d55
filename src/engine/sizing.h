#pragma once

// What every inverse of the engine shares: how a server count is asked for
// and what a sizing answers.
//
// Every function of the engine is pure. Arguments outside a model's domain
// throw std::invalid_argument whose what() is a sentence for the user, in
// lower case without a full stop ("the grade of service must lie between 0
// and 1"), ready to stand in an error row; no function throws anything else
// for any finite or infinite argument.

namespace zx::engine {

// A sizing's answer: the smallest whole count, or the real count at which the
// model's probability equals the grade of service exactly.
enum class ServerCount { kWhole, kFractional };

struct Sizing {
  double servers = 0;      // whole with ServerCount::kWhole, real with kFractional
  double probability = 0;  // the probability the grade of service applies to, at servers
};

}  // namespace zx::engine
