#pragma once

// The argument checks of the engine (internal). Each throws
// std::invalid_argument with a sentence for the user when its value is out of
// range, and NaN never passes.

namespace zx::engine {

// The largest load, and the largest server count of an inverse or of Extended
// Erlang B, that the engine takes: a thousand times the largest trunk groups
// there are. The evaluations near x = A cost of the order of sqrt(A) (2 ms at
// 1e9 Erlangs at worst), and from about 1e11 Erlangs on Boost's series give up.
inline constexpr double kMaxLoad = 1e9;
// The smallest grade of service or target: the sizings step with terms that
// must stay normal doubles.
inline constexpr double kSmallestProbability = 1e-300;
// The most sources Engset takes: the engine's one bound, as its cost does not
// grow with the sources.
inline constexpr double kMaxSources = kMaxLoad;

// 0 <= load <= kMaxLoad Erlangs.
void RequireLoad(double load);
// 0 < load <= kMaxLoad Erlangs.
void RequirePositiveLoad(double load);
// servers >= 0, finite (real).
void RequireServers(double servers);
// 0 < servers <= kMaxLoad (real).
void RequirePositiveServers(double servers);
// 0 <= servers <= kMaxLoad (real).
void RequireBoundedServers(double servers);
// kSmallestProbability <= gos < 1; what names the value in the message
// ("grade of service", "target").
void RequireProbability(double gos, const char* what = "grade of service");
// t >= 0 holding times, finite.
void RequireThreshold(double t);
// 0 <= retry < 1.
void RequireRetry(double retry);
// A whole number of sources from 1 to kMaxSources.
void RequireSources(double sources);
// A whole number of servers >= 0.
void RequireWholeServers(double servers);

}  // namespace zx::engine
