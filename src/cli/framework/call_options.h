#pragma once

// What a call takes on the network, as the command line gives it: the codec
// (--codec NAME), the link (--link) and the headers (--ipv6, --srtp,
// --crtp), the same for every case of a command line, and the numbers
// --ptime and --codec-kbps, swept like the others (lists, ranges, input file
// columns). The bandwidth command and the commands of the models whose
// circuits are trunk channels take them from here (bandwidth/call_bandwidth.h
// computes what they give).

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bandwidth/call_bandwidth.h"
#include "cli/framework/parameter.h"

namespace CLI {  // NOLINT(readability-identifier-naming): CLI11's own
class App;
}  // namespace CLI

namespace zx {

namespace param {

inline constexpr Param kCodecKbps{
    "codec_kbps", &kPositive, "the codec's rate in kbit/s, in place of its own (needed for opus)"};
inline constexpr Param kPtime{
    "ptime", &kPositive,
    "the packetisation time in ms (default 20; 30 for g723.1 and for ilbc at 13.33 kbit/s)"};

}  // namespace param

// The numbers of a call a case may give: codec_kbps, ptime.
std::span<const Param* const> CallParams();

// The options of a call on one subcommand.
class CallOptions {
 public:
  // Adds --codec (required when codecRequired), --link, --ipv6, --srtp and
  // --crtp to sub.
  void AddTo(CLI::App& sub, bool codecRequired);

  // Whether --codec was given.
  bool Given() const;
  // Throws UsageError for what no case could change: an option of a call
  // without --codec, or a number of one (given) without it; --crtp on a link
  // other than ppp; a codec without a rate of its own and no codec_kbps.
  void Check(const ParamSet& given) const;

  // The settings every case shares: codec, link and headers.
  bandwidth::CallSettings Settings() const;

  const std::string& CodecName() const { return codec; }
  const std::string& LinkName() const { return link; }
  // The header flags by their column names, each with whether it is set.
  std::vector<std::pair<std::string_view, bool>> Flags() const;

 private:
  std::string codec;
  std::string link = "ethernet";
  bool ipv6 = false;
  bool srtp = false;
  bool crtp = false;
  CLI::App* app = nullptr;
};

// The settings of one case: those every case shares with the case's
// codec_kbps and ptime.
bandwidth::CallSettings CaseCall(const bandwidth::CallSettings& shared, const CaseValues& c);

}  // namespace zx
