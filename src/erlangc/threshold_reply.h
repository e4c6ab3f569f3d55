#pragma once

// How the replies of the Erlang C threshold fields are read. These fields
// take replies of at most five characters; the optional ones end the entry on
// an empty reply or a 0, so they must not mistake the calculator's key P (whose
// value is 0) for that, and they take only replies that begin with a decimal
// point or a digit.
//
// The replies E and P are dealt with by the entry field before these rules are
// applied; a P seen here is the calculator's key coming back after it closed.

#include <cstddef>
#include <string_view>

namespace zx {

// The longest reply a threshold or a reverse target field takes.
inline constexpr std::size_t kLongestThresholdReply = 5;

bool ReplyTooLong(std::string_view reply);
// "P" or "p": the calculator was opened; the question is asked again.
bool IsCalculatorReply(std::string_view reply);
// The first character is a decimal point or a digit.
bool BeginsWithPointOrDigit(std::string_view reply);

enum class ThresholdVerdict {
  kRefused,   // asked again
  kEnds,      // an optional threshold left out: the entry ends here
  kAccepted,  // the reply's value is the threshold
};

// The verdict on a reply for threshold `index` (0 for the first, which is
// required) when the threshold before it is `previous`. Thresholds rise
// strictly and lie below 10; the first lies above 0.
ThresholdVerdict ExamineThreshold(std::string_view reply, int index, double previous);

// The multiple t of the reverse calculation: 0 <= t < 10, the reply not empty
// and beginning with a point or a digit.
bool AcceptReverseMultiple(std::string_view reply);
// The target probability of the reverse calculation: 0 < target < 1.
bool AcceptReverseTarget(std::string_view reply);

}  // namespace zx
