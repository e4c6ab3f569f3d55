#include "erlangc/threshold_reply.h"

#include "shell/reply_value.h"

namespace zx {

namespace {

constexpr double kThresholdCeiling = 10;  // a threshold of 10 or more is refused

}  // namespace

bool ReplyTooLong(std::string_view reply) { return reply.size() > kLongestThresholdReply; }

bool IsCalculatorReply(std::string_view reply) { return reply == "P" || reply == "p"; }

bool BeginsWithPointOrDigit(std::string_view reply) {
  if (reply.empty()) return false;
  const char first = reply.front();
  return first == '.' || (first >= '0' && first <= '9');
}

ThresholdVerdict ExamineThreshold(std::string_view reply, int index, double previous) {
  if (ReplyTooLong(reply)) return ThresholdVerdict::kRefused;
  if (index == 0) {
    // The first threshold is required: the calculator's P, like any other
    // reply of value 0, is simply asked again.
    const double t = ReplyValue(reply);
    return t > 0 && t < kThresholdCeiling ? ThresholdVerdict::kAccepted
                                          : ThresholdVerdict::kRefused;
  }
  if (IsCalculatorReply(reply)) return ThresholdVerdict::kRefused;
  if (reply.empty() || reply == "0") return ThresholdVerdict::kEnds;
  if (!BeginsWithPointOrDigit(reply)) return ThresholdVerdict::kRefused;
  const double t = ReplyValue(reply);
  // "00", "." and "0.0" are 0 as well and leave the threshold out.
  if (t == 0) return ThresholdVerdict::kEnds;
  if (!(t > previous)) return ThresholdVerdict::kRefused;
  if (t >= kThresholdCeiling) return ThresholdVerdict::kRefused;
  return ThresholdVerdict::kAccepted;
}

bool AcceptReverseMultiple(std::string_view reply) {
  if (ReplyTooLong(reply)) return false;
  // The empty reply and the calculator's P are refused here too.
  if (!BeginsWithPointOrDigit(reply)) return false;
  const double t = ReplyValue(reply);
  return t >= 0 && t < kThresholdCeiling;
}

bool AcceptReverseTarget(std::string_view reply) {
  if (ReplyTooLong(reply)) return false;
  const double target = ReplyValue(reply);
  return target > 0 && target < 1;
}

}  // namespace zx
