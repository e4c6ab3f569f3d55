#pragma once

// The Erlang B model of the screens: a group of circuits under lost calls
// cleared, walked up one circuit at a time. The walk, the circuit table that
// pulls its rows, the forward answer, the pass test and the reverse search
// all start from ErlangBWalkStart and step with ErlangBWalkStep, so the
// screens, their printouts and --classic give the same digits.

#include "fault/run_time_fault.h"
#include "traffic/forward_result.h"

namespace zx {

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

// The Erlang B circuit table: one row per circuit count from 1 up, ending with
// the first row whose blocking is below the grade of service used as a limit.
// The screen and the printout write each row as soon as it is computed, so
// they pull the rows one at a time:
//
//   ErlangBTableWalk table(load, gos);
//   while (table.Next()) {
//     const ErlangBWalk& row = table.Row();  // circuits, offeredToCircuit,
//     ...write the row...                    // carriedByCircuit, carriedLoad,
//     ...page break, if the page is full...  // blocking
//   }
//
// Next() applies the end test to the row before it and only then steps, so a
// page break taken in the loop body comes between writing a row and the end
// test, and a table whose last row fills a page still breaks the page.

// Whether the table ends with this row. The test is strict: a row whose
// blocking equals the limit is followed by one more.
inline bool ErlangBTableComplete(const ErlangBWalk& row, double gos) { return gos > row.blocking; }

class ErlangBTableWalk {
 public:
  // Requires load > 0 and 0 < gos < 1 (std::invalid_argument otherwise).
  ErlangBTableWalk(double load, double gos);

  // Steps to the next row and returns true, or returns false once the row
  // before ended the table. Throws ArithmeticFault when the walk overflows.
  bool Next();

  // The row of the last Next() that returned true.
  const ErlangBWalk& Row() const { return walk; }

 private:
  ErlangBWalk walk;
  double gosLimit;
};

// The forward Erlang B answer for a specific grade of service: the smallest
// number of circuits whose blocking meets it.

// Walks up from 1 circuit until the blocking is at most gos; a blocking equal
// to the grade of service meets it. Requires load > 0 and 0 < gos < 1
// (std::invalid_argument otherwise); throws ArithmeticFault when the walk
// overflows first.
ForwardResult ErlangBCircuitsNeeded(double load, double gos);

// The pass test of the Erlang B reverse search.

// Whether load meets gos on exactly `circuits` circuits: B(circuits, load) <= gos,
// a blocking equal to the grade of service passing. The walk runs from 1
// circuit up to the count (one step past it for a load that fails), so a count
// with a fractional part is never reached and every load fails for it.
// Requires a finite count (std::invalid_argument otherwise); throws
// ArithmeticFault when the walk overflows before it gets there.
bool ErlangBMeetsGos(double load, double gos, double circuits);

// The Erlang B reverse calculation: how much load a given number of circuits
// can be offered at a grade of service.

// The largest load on the 0.001 Erlang grid, at most 999.999, that meets gos
// on exactly `circuits` circuits (ErlangBMeetsGos), found by the staged search
// of traffic/staged_reverse_search.h. A load whose blocking equals gos passes.
// Requires a whole circuit count (RequireWholeCircuitCount). Throws ArithmeticFault when a
// candidate's walk overflows, which happens at every count on which 700 Erlangs meet gos (from 728
// circuits at 0.01).
double ErlangBReverseSearch(double gos, double circuits);

}  // namespace zx
