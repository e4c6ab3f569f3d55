#pragma once

// The finite lines' reference (test code only): the M/M/N/K+M chain with
// redials in 50 decimal digits, for the engine's tests and for those of the
// commands built on it.

#include <vector>

#include "engine/test_reference.h"

namespace zx::engine::reference {

struct FiniteLinesValues {
  Real blocking, pWait, abandon, meanWait, serviceLevel, asa, occupancy, lostShare, totalOffered;
  Real shortAbandon;  // hung up within the answer time
};

// An independent reference in 50 digits, in rates per handling time: the
// chain on 0..K summed state by state; a waiting caller's stages followed one
// by one, by first-step analysis for the chance to be answered and the wait
// of the answered, and by uniformisation (positive terms) for the chance to
// be answered within the time.
inline FiniteLinesValues ChainReference(const Real& load, double r, int agents, int lines,
                                        double tau) {
  std::vector<Real> p{1};
  for (int k = 1; k <= lines; ++k) {
    const Real death = k <= agents ? Real(k) : Real(agents) + Real(k - agents) * r;
    p.push_back(p.back() * load / death);
  }
  Real total = 0;
  for (const Real& x : p) total += x;
  for (Real& x : p) x /= total;
  const int places = lines - agents;  // waiting places j = 0..places-1 admit
  // A caller at position n (n - 1 ahead) leaves it at rate N + n r, moving
  // ahead at rate N + (n - 1) r, otherwise hanging up.
  auto leave = [&](int n) { return Real(agents) + Real(n) * r; };
  auto ahead = [&](int n) { return Real(agents) + Real(n - 1) * r; };
  std::vector<Real> answered(places + 1), answeredWait(places + 1), within(places + 1),
      hungUp(places + 1);
  answered[0] = 1;
  for (int n = 1; n <= places; ++n) {
    const Real move = ahead(n) / leave(n);
    answered[n] = move * answered[n - 1];
    answeredWait[n] = move * (answered[n - 1] / leave(n) + answeredWait[n - 1]);
  }
  if (places > 0) {
    const Real uniform = leave(places);
    const Real mean = uniform * Real(tau);
    std::vector<Real> h(places + 1);  // P(answered within k jumps) from position n
    std::vector<Real> g(places + 1);  // P(hung up within k jumps) from position n
    h[0] = 1;
    Real poisson = exp(-mean);
    Real poissonSum = 0;
    const Real tiny("1e-45");
    for (int k = 0; poissonSum < 1 - tiny; ++k) {
      for (int n = 1; n <= places; ++n) {
        within[n] += poisson * h[n];
        hungUp[n] += poisson * g[n];
      }
      poissonSum += poisson;
      for (int n = places; n >= 1; --n) {
        h[n] = ahead(n) / uniform * h[n - 1] + (1 - leave(n) / uniform) * h[n];
        g[n] = ahead(n) / uniform * g[n - 1] + r / uniform + (1 - leave(n) / uniform) * g[n];
      }
      poisson *= mean / Real(k + 1);
    }
  }
  FiniteLinesValues m;
  m.blocking = p[lines];
  Real queue = 0, answeredAll = 0, answeredWaitAll = 0, withinAll = 0;
  for (int k = 0; k < agents; ++k) {
    answeredAll += p[k];
    withinAll += p[k];
  }
  for (int j = 0; j <= places; ++j) queue += Real(j) * p[agents + j];
  for (int j = 0; j < places; ++j) {
    const Real& pj = p[agents + j];
    m.pWait += pj;
    answeredAll += pj * answered[j + 1];
    answeredWaitAll += pj * answeredWait[j + 1];
    withinAll += pj * within[j + 1];
    m.shortAbandon += pj * hungUp[j + 1];
  }
  m.abandon = r * queue / load;
  m.meanWait = queue / load;
  m.serviceLevel = withinAll;
  m.asa = answeredWaitAll / answeredAll;
  m.occupancy = load * answeredAll / agents;
  return m;
}

// With redials: the attempts' load by 130 halvings of [A0, A0 / (1 - R)].
inline FiniteLinesValues RedialReference(double fresh, double r, double redial, int agents,
                                         int lines, double tau) {
  Real lower = fresh;
  Real upper = Real(fresh) / (1 - Real(redial));
  if (redial > 0) {
    for (int i = 0; i < 130; ++i) {
      const Real middle = (lower + upper) / 2;
      const FiniteLinesValues m = ChainReference(middle, r, agents, lines, 0);
      if (fresh + redial * middle * (m.blocking + m.abandon) - middle > 0) {
        lower = middle;
      } else {
        upper = middle;
      }
    }
  }
  const Real load = (lower + upper) / 2;
  FiniteLinesValues m = ChainReference(load, r, agents, lines, tau);
  m.totalOffered = load;
  m.lostShare = (1 - Real(redial)) * (m.blocking + m.abandon) * load / Real(fresh);
  return m;
}

}  // namespace zx::engine::reference
