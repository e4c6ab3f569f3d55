#pragma once

// The Erlang B walk: the state of a group of circuits offered a load A, walked
// up from 0 circuits one circuit at a time. It carries the running term
// A^N / N! and the partial sum of the series, and at every count N gives the
// blocking B(N, A) and the loads of a group hunted in a fixed order (circuit 1
// first). The forward answer, the circuit table and the reverse test all
// restart it from 0 circuits and step it themselves.
//
// A caller drives it like this:
//   ErlangBWalk walk = ErlangBWalkStart(load);
//   for (;;) { ErlangBWalkStep(walk); ...read walk.circuits, walk.blocking... }
// A screen that shows the circuit table uses ErlangBTableWalk instead, which
// also knows when the table ends.

#include "fault/finite.h"

namespace zx {

struct ErlangBWalk {
  double load = 0;              // the offered load A in Erlangs, fixed for the walk
  double circuits = 0;          // N, always a whole number
  double term = 1;              // A^N / N!
  double partialSum = 1;        // the sum of A^k / k! for k = 0 ... N
  double blocking = 1;          // B(N, A) = term / partialSum
  double lostLoad = 0;          // blocking x A: what the N circuits do not carry
  double carriedLoad = 0;       // A - lostLoad: what the N circuits carry together
  double offeredToCircuit = 0;  // the load offered to circuit N alone (from the first step)
  double carriedByCircuit = 0;  // what circuit N carries by itself (from the first step)
};

// The walk of load at 0 circuits: everything is lost.
inline ErlangBWalk ErlangBWalkStart(double load) {
  ErlangBWalk walk;
  walk.load = load;
  walk.lostLoad = load;
  return walk;
}

// Moves the walk to one circuit more and sets every other field for the new
// count, each assignment rounded to a double in this order. Throws
// ArithmeticFault when a value leaves the double range (loads above about 709.78
// Erlangs, once the walk has gone far enough).
inline void ErlangBWalkStep(ErlangBWalk& walk) {
  walk.offeredToCircuit = walk.lostLoad;
  walk.circuits = 1 + walk.circuits;
  // The product is formed in the wider range so that only a quotient beyond the
  // double range overflows.
  walk.term = Finite(static_cast<long double>(walk.load) * walk.term / walk.circuits, "term");
  walk.partialSum = Finite(walk.term + walk.partialSum, "partial sum");
  walk.blocking = Finite(walk.term / walk.partialSum, "blocking");
  walk.lostLoad = Finite(walk.blocking * walk.load, "lost load");
  walk.carriedLoad = Finite(walk.load - walk.lostLoad, "carried load");
  walk.carriedByCircuit = Finite(walk.offeredToCircuit - walk.lostLoad, "carried by circuit");
}

}  // namespace zx
