/*
 * Puts the network options of a call on a CLI11 subcommand and turns what was typed into call
 * settings. AddTo binds the options to members of the object, which must therefore stay in place
 * until the command line is parsed. Check then refuses combinations that no case could mend, and
 * Settings looks up the chosen names. CaseCall finally lays the numbers of a single case over a
 * copy of those shared settings.
 */
#include "cli/framework/call_options.h"

#include <CLI/CLI.hpp>

#include "cli/framework/command_table.h"
#include "text/escaped_text.h"

namespace zx {

namespace {

constexpr const Param* kCallParams[] = {&param::kCodecKbps, &param::kPtime};

constexpr std::string_view kCodecOption = "--codec";
constexpr std::string_view kLinkOption = "--link";

std::vector<std::string> CodecNames() {
  std::vector<std::string> names;
  for (const bandwidth::Codec& codec : bandwidth::Codecs()) names.emplace_back(codec.name);
  return names;
}

std::vector<std::string> LinkNames() {
  std::vector<std::string> names;
  for (const bandwidth::LinkLayer& layer : bandwidth::LinkLayers()) {
    names.emplace_back(layer.name);
  }
  return names;
}

}  // namespace

std::span<const Param* const> CallParams() { return kCallParams; }

void CallOptions::AddTo(CLI::App& sub, bool codecRequired) {
  // Kept so that Check can ask which options were really typed.
  app = &sub;
  std::string codecHelp = "the codec:";
  for (const bandwidth::Codec& known : bandwidth::Codecs()) {
    codecHelp += Joined({"\n  ", known.name, ": ", known.help});
  }
  // IsMember rejects unknown names during parsing; Check relies on this when it uses the result of
  // FindCodec without testing it.
  CLI::Option* codecOption = sub.add_option(std::string(kCodecOption), codec, codecHelp)
                                 ->check(CLI::IsMember(CodecNames()))
                                 ->type_name("NAME");
  if (codecRequired) codecOption->required();
  std::string linkHelp = "the link, its bytes per packet (default ethernet):";
  for (const bandwidth::LinkLayer& layer : bandwidth::LinkLayers()) {
    linkHelp += Joined({"\n  ", layer.name, ": ", layer.help});
  }
  sub.add_option(std::string(kLinkOption), link, linkHelp)
      ->check(CLI::IsMember(LinkNames()))
      ->type_name("LINK");
  sub.add_flag("--ipv6", ipv6, "IPv6 headers (60 bytes of RTP/UDP/IP, not 40)");
  sub.add_flag("--srtp", srtp, "SRTP: a 10-byte authentication tag on each packet");
  sub.add_flag("--crtp", crtp,
               "compressed RTP/UDP/IP headers, 2 bytes in place of 40 (only with --link ppp)");
}

bool CallOptions::Given() const { return !codec.empty(); }

void CallOptions::Check(const ParamSet& given) const {
  if (!Given()) {
    // Typed options are counted, since a value cannot tell: a link of "ethernet" may be the
    // default or may have been entered. The names must match those added in AddTo, because CLI11
    // throws when asked to count an option it does not know.
    for (const std::string_view name : {kLinkOption, std::string_view("--ipv6"),
                                        std::string_view("--srtp"), std::string_view("--crtp")}) {
      // The pointer is null as long as AddTo has not run; there are then no options to count.
      if (app != nullptr && app->count(std::string(name)) > 0) {
        throw UsageError(Joined({name, ": a call's network settings need --codec NAME"}));
      }
    }
    for (const Param* param : CallParams()) {
      if (given.Has(*param)) {
        throw UsageError(
            Joined({OptionName(*param), ": a call's network settings need --codec NAME"}));
      }
    }
    return;
  }
  if (crtp && link != "ppp") {
    throw UsageError(
        "--crtp is for point-to-point links (--link ppp): an Ethernet frame cannot shrink below "
        "its minimum");
  }
  // A rate of 0 in the codec table marks a codec without a fixed rate, so codec_kbps must supply
  // one.
  if (bandwidth::FindCodec(codec)->kbps == 0 && !given.Has(param::kCodecKbps)) {
    throw UsageError(Joined({codec, " has no rate of its own: give it with --codec-kbps"}));
  }
}

bandwidth::CallSettings CallOptions::Settings() const {
  bandwidth::CallSettings settings;
  settings.codec = bandwidth::FindCodec(codec);
  // Used without a test: a typed name has passed the check in AddTo, and the default link has to
  // be a name in the table too.
  settings.link = bandwidth::FindLinkLayer(link)->link;
  settings.ipv6 = ipv6;
  settings.srtp = srtp;
  settings.crtp = crtp;
  return settings;
}

std::vector<std::pair<std::string_view, bool>> CallOptions::Flags() const {
  return {{"ipv6", ipv6}, {"srtp", srtp}, {"crtp", crtp}};
}

// Works on a copy, so one case's numbers never leak into the next. A number the case lacks leaves
// the shared setting as it is.
bandwidth::CallSettings CaseCall(const bandwidth::CallSettings& shared, const CaseValues& c) {
  bandwidth::CallSettings call = shared;
  if (c.Has(param::kCodecKbps)) call.codecKbps = c.At(param::kCodecKbps);
  if (c.Has(param::kPtime)) call.ptime = c.At(param::kPtime);
  return call;
}

}  // namespace zx
