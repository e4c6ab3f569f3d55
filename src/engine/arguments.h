#pragma once

// The argument checks of the engine (internal). Each throws
// std::invalid_argument with a sentence for the user when its value is out of
// range, and NaN never passes.

namespace zx::engine {

// The largest load and the largest server count of an inverse that the
// engine takes: a million times the largest trunk groups there are, and
// small enough that a whole count steps exactly in a double and that the
// evaluations near x = A, whose cost grows like sqrt(A), stay within a
// millisecond.
inline constexpr double kMaxLoad = 1e12;

// 0 <= load <= kMaxLoad Erlangs.
void RequireLoad(double load);
// 0 < load <= kMaxLoad Erlangs.
void RequirePositiveLoad(double load);
// servers >= 0, finite (real).
void RequireServers(double servers);
// 0 < servers <= kMaxLoad (real).
void RequirePositiveServers(double servers);
// 0 < gos < 1; what names the value in the message ("grade of service", "target").
void RequireProbability(double gos, const char* what = "grade of service");
// t >= 0 holding times, finite.
void RequireThreshold(double t);
// 0 <= retry < 1.
void RequireRetry(double retry);
// A whole number of sources > 0.
void RequireSources(double sources);
// A whole number of servers >= 0.
void RequireWholeServers(double servers);

}  // namespace zx::engine
