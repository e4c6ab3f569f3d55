#include "engine/arguments.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace zx::engine {

void RequireLoad(double load) {
  if (!(load >= 0 && load <= kMaxLoad))
    throw std::invalid_argument("the offered load must be at least 0 and at most 1e9 Erlangs");
}

void RequirePositiveLoad(double load) {
  if (!(load > 0 && load <= kMaxLoad))
    throw std::invalid_argument("the offered load must be above 0 and at most 1e9 Erlangs");
}

void RequireServers(double servers) {
  if (!(servers >= 0 && std::isfinite(servers)))
    throw std::invalid_argument("the number of servers must be a finite number, at least 0");
}

void RequirePositiveServers(double servers) {
  if (!(servers > 0 && servers <= kMaxLoad))
    throw std::invalid_argument("the number of servers must be above 0 and at most 1e9");
}

void RequireBoundedServers(double servers) {
  if (!(servers >= 0 && servers <= kMaxLoad))
    throw std::invalid_argument("the number of servers must be at least 0 and at most 1e9");
}

void RequireProbability(double gos, const char* what) {
  if (!(gos >= kSmallestProbability && gos < 1))
    throw std::invalid_argument(std::string("the ") + what +
                                " must lie between 0 and 1 (at least 1e-300)");
}

void RequireThreshold(double t) {
  if (!(t >= 0 && std::isfinite(t)))
    throw std::invalid_argument(
        "the delay threshold must be a finite number of holding times, at least 0");
}

void RequireRetry(double retry) {
  if (!(retry >= 0 && retry < 1))
    throw std::invalid_argument(
        "the share of blocked calls that retry must be at least 0 % and below 100 %");
}

void RequireSources(double sources) {
  if (!(sources >= 1 && sources <= kMaxSources && std::floor(sources) == sources))
    throw std::invalid_argument("the number of sources must be a whole number from 1 to 1e9");
}

void RequireWholeServers(double servers) {
  if (!(servers >= 0 && std::isfinite(servers) && std::floor(servers) == servers))
    throw std::invalid_argument("the number of servers must be a whole number, at least 0");
}

}  // namespace zx::engine
