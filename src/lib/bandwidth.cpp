// The library's bandwidth per call: the public settings by name, answered by
// the program's own bandwidth of a call.

#include "zephrolantimax/bandwidth.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "bandwidth/call_bandwidth.h"

namespace zephrolantimax {

namespace {

namespace internal = zx::bandwidth;

// Works for codecs and links alike, since it needs only a name member in the row. The separator
// goes in front of each name but the first, so an empty list gives an empty text.
template <typename Row>
std::string NamesOf(std::span<const Row> rows) {
  std::string names;
  for (const Row& row : rows) names += (names.empty() ? "" : ", ") + std::string(row.name);
  return names;
}

// Resolves the two names to table rows and copies the rest unchanged. The codec is looked up
// before the link, so a request wrong in both is refused for its codec.
internal::CallSettings InternalSettings(const CallSettings& settings) {
  const internal::Codec* codec = internal::FindCodec(settings.codec);
  if (codec == nullptr) {
    throw InvalidArgument(
        "codec",
        settings.codec.empty()
            ? "codec: a codec is needed (the codecs are " + NamesOf(internal::Codecs()) + ")"
            : "codec: no codec is named " + settings.codec + " (the codecs are " +
                  NamesOf(internal::Codecs()) + ")");
  }
  const internal::LinkLayer* link = internal::FindLinkLayer(settings.link);
  if (link == nullptr) {
    throw InvalidArgument("link", "link: no link is named " + settings.link + " (the links are " +
                                      NamesOf(internal::LinkLayers()) + ")");
  }
  // A rate of 0 in the table marks a codec whose rate the caller must supply. Without this check
  // the calculation would start with no rate at all.
  if (codec->kbps == 0 && !settings.codecKbps) {
    throw InvalidArgument("codec_kbps",
                          settings.codec + " has no rate of its own: give it with codec_kbps");
  }
  return {.codec = codec,
          .codecKbps = settings.codecKbps,
          .ptime = settings.ptime,
          .link = link->link,
          .ipv6 = settings.ipv6,
          .srtp = settings.srtp,
          .crtp = settings.crtp};
}

}  // namespace

// The list is built on the first call and kept in a static, so the span returned stays valid for
// later use and repeated calls share one copy.
std::span<const CodecInfo> Codecs() {
  static const std::vector<CodecInfo> kCodecs = [] {
    std::vector<CodecInfo> codecs;
    for (const internal::Codec& c : internal::Codecs()) {
      codecs.push_back(
          {.name = c.name, .kbps = c.kbps, .defaultPtime = c.defaultPtime, .help = c.help});
    }
    return codecs;
  }();
  return kCodecs;
}

std::span<const std::string_view> LinkNames() {
  static const std::vector<std::string_view> kNames = [] {
    std::vector<std::string_view> names;
    for (const internal::LinkLayer& layer : internal::LinkLayers()) names.push_back(layer.name);
    return names;
  }();
  return kNames;
}

// InternalSettings runs outside the try block on purpose: its InvalidArgument is itself a
// std::invalid_argument, and caught below it would lose the name of its argument. Only refusals of
// the calculation get the empty name.
CallBandwidth BandwidthPerCall(const CallSettings& settings) {
  const internal::CallSettings call = InternalSettings(settings);
  internal::CallBandwidth b;
  try {
    b = internal::BandwidthPerCall(call);
  } catch (const std::invalid_argument& refused) {
    throw InvalidArgument("", refused.what());
  }
  return {.codecKbps = b.codecKbps,
          .ptime = b.ptime,
          .payloadBytes = b.payloadBytes,
          .headerBytes = b.headerBytes,
          .linkBytes = b.linkBytes,
          .packetBytes = b.packetBytes,
          .packetsPerSecond = b.packetsPerSecond,
          .kbpsPerCall = b.kbpsPerCall};
}

namespace {

// The way back from the public result to the internal one. A field left out of this list would
// silently reach the internal functions as zero or its default.
internal::CallBandwidth InternalBandwidth(const CallBandwidth& b) {
  return {.codecKbps = b.codecKbps,
          .ptime = b.ptime,
          .payloadBytes = b.payloadBytes,
          .headerBytes = b.headerBytes,
          .linkBytes = b.linkBytes,
          .packetBytes = b.packetBytes,
          .packetsPerSecond = b.packetsPerSecond,
          .kbpsPerCall = b.kbpsPerCall};
}

}  // namespace

double GroupKbps(const CallBandwidth& call, double calls) {
  // Written as a negated comparison so that NaN, for which every comparison is false, is refused
  // too. Zero calls are allowed.
  if (!(calls >= 0)) throw InvalidArgument("channels", "channels: must be at least 0");
  return internal::GroupKbps(InternalBandwidth(call), calls);
}

double CallsThatFit(const CallBandwidth& call, double linkKbps) {
  // Infinity passes the first comparison, so it needs the finite test; NaN fails both.
  if (!(linkKbps >= 0 && std::isfinite(linkKbps))) {
    throw InvalidArgument("link_kbps", "link_kbps: must be at least 0");
  }
  return internal::CallsThatFit(InternalBandwidth(call), linkKbps);
}

}  // namespace zephrolantimax
