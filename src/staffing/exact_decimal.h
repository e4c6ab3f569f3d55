#pragma once

// Exact arithmetic on the numbers a planner types: a target met exactly in
// decimals (40 Erlangs on 46 agents against a cap of 70 %, 112 agents at
// 10.4 % shrinkage) is met, where binary floating point would round it to
// either side. A typed number reaches staffing as the double nearest to its
// text; the shortest text that reads back as that double is the text typed
// (for any text of up to 15 significant digits), and its decimal value is
// taken as the value meant.

#include <boost/multiprecision/cpp_int.hpp>
#include <string>

namespace zx::staffing {

using Rational = boost::multiprecision::cpp_rational;

// The shortest text that reads back as x ("0.1", "1e300", "1e-5"); x finite.
std::string ShortestText(double x);

// The decimal value of x's shortest text, exactly: 0.1 is 1/10. x finite.
Rational TypedValue(double x);

// The smallest whole number at least q, as a double (q >= 0, at most 2^53).
double CeilingOf(const Rational& q);

}  // namespace zx::staffing
