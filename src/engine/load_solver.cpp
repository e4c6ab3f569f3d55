#include "engine/load_solver.h"

#include <algorithm>
#include <boost/math/special_functions/erf.hpp>
#include <cmath>
#include <numbers>

#include "engine/boost_policy.h"

namespace zx::engine {
namespace {

// log(phi(beta) / Phi(beta)), with Mills' expansion of the lower tail where
// Phi(beta) underflows.
double LogHazard(double beta) {
  constexpr double kLogRootTwoPi = 0.91893853320467274178;
  if (beta < -8) {
    const double inverseSquare = 1 / (beta * beta);
    return std::log(-beta) - std::log1p(inverseSquare * (-1 + 3 * inverseSquare));
  }
  const double lowerTail = 0.5 * std::erfc(-beta / std::numbers::sqrt2);
  return -0.5 * beta * beta - kLogRootTwoPi - std::log(lowerTail);
}

// The beta where a decreasing function f of beta with derivative df crosses
// 0, by Newton's method from start, within a few hundredths.
template <typename Function, typename Derivative>
double SolveBeta(Function f, Derivative df, double start) {
  double beta = start;
  for (int i = 0; i < 12; ++i) {
    const double step = f(beta) / df(beta);
    beta -= std::clamp(step, -4.0, 4.0);
    if (std::fabs(step) < 0.01) break;
  }
  return beta;
}

}  // namespace

double ErlangBServersGuess(double load, double gos) {
  const double root = std::sqrt(load);
  const double logTarget = std::log(gos * root);
  // Deep in overload phi / Phi is about -beta, that is x = A (1 - B).
  if (gos * root > 8) return load * (1 - gos);
  const double start = gos * root > 0.5 ? -gos * root : std::sqrt(-2 * logTarget);
  const double beta = SolveBeta([&](double b) { return LogHazard(b) - logTarget; },
                                [&](double b) { return -b - std::exp(LogHazard(b)); }, start);
  return std::max(0.0, load + beta * root);
}

double ErlangCServersGuess(double load, double t, double target) {
  const double root = std::sqrt(load);
  const double logTarget = std::log(target);
  // log P = -log(1 + beta / h) - beta sqrt(A) t with h = phi / Phi.
  auto logDelay = [&](double b) {
    return -std::log1p(b * std::exp(-LogHazard(b))) - b * root * t - logTarget;
  };
  auto slope = [&](double b) {
    const double h = std::exp(LogHazard(b));
    const double r = b / h;
    // d r / d beta = 1 / h + beta (1 + r), from d(Phi / phi) / d beta = 1 + r.
    return -(1 / h + b * (1 + r)) / (1 + r) - root * t;
  };
  const double start = std::max(0.1, std::sqrt(std::max(0.0, -2 * logTarget)) - 1);
  const double beta = SolveBeta(logDelay, slope, start);
  return load + std::max(0.0, beta) * root;
}

double PoissonServersGuess(double load, double gos) {
  // The upper quantile z of the standard normal distribution at gos.
  const double z = std::numbers::sqrt2 * boost::math::erfc_inv(2 * gos, BoostPolicy());
  return std::max(0.0, load + z * std::sqrt(load) + (z * z - 1) / 6 + 0.5);
}

double EngsetServersGuess(double sources, double load, double gos) {
  const double others = sources - 1;
  const double p = load / sources;
  const double beta = load / (sources - load);
  const double mean = others * p;
  const double deviation = std::sqrt(mean * (1 - p));
  double guess = 0;
  if (gos * deviation > 8) {
    // n = beta (S - n) (1 - gos).
    const double carried = beta * (1 - gos);
    guess = carried * sources / (1 + carried);
  } else {
    const double logTarget = std::log(gos * deviation);
    const double start = gos * deviation > 0.5 ? -gos * deviation : std::sqrt(-2 * logTarget);
    const double b = SolveBeta([&](double x) { return LogHazard(x) - logTarget; },
                               [&](double x) { return -x - std::exp(LogHazard(x)); }, start);
    guess = mean + b * deviation;
  }
  return std::clamp(guess, 0.0, others);
}

}  // namespace zx::engine
