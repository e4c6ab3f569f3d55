#pragma once

// The argument checks of the engine (internal). Each throws
// std::invalid_argument with a sentence for the user when its value is out of
// range, and NaN never passes.

#include <string>

namespace zx::engine {

// The engine's one bound: the largest load, and the largest count of
// circuits, agents, lines and sources, that every model and command takes: a
// thousand times the largest trunk groups there are. The evaluations near x = A cost of the order
// of sqrt(A) (2 ms at 1e9 Erlangs at worst), and from about 1e11 Erlangs on Boost's series give up.
inline constexpr double kMaxLoad = 1e9;
// The smallest grade of service or target: the sizings step with terms that
// must stay normal doubles.
inline constexpr double kSmallestProbability = 1e-300;
// The most sources Engset takes: the engine's one bound, as its cost does not
// grow with the sources.
inline constexpr double kMaxSources = kMaxLoad;

// A bound as messages and help write it: a power of ten as "1e9", another
// number in its shortest text.
std::string BoundText(double bound);

// Why a model's own value is refused, or the empty text: a whole number of
// sources from 1 to kMaxSources; a retry percentage from 0 to below 100; a
// delay threshold t, finite and at least 0.
std::string SourcesRefusal(double sources);
std::string RetryPercentRefusal(double percent);
std::string ThresholdRefusal(double t);

// Why a value of the arguments every model shares is refused, or the empty
// text: a probability (a grade of service or target) above 0 and below 1; a
// load above 0 and at most kMaxLoad Erlangs; a count of circuits from 0 (or
// above 0) to kMaxLoad, real or whole (whole from 1).
std::string ProbabilityRefusal(double value);
std::string LoadRefusal(double value);
std::string CountRefusal(double value);
std::string PositiveCountRefusal(double value);
std::string WholeCountRefusal(double value);
std::string WholePositiveCountRefusal(double value);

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
