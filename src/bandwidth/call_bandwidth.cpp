/*
 * Works out what one voice call takes on a link and scales that to groups of calls. Two fixed
 * tables, of codecs and of link layers, are searched by name or by link. BandwidthPerCall checks
 * the settings, settles the rate and the frame time, then adds up the bytes of one packet.
 * GroupKbps and CallsThatFit work from the packetBytes and ptime of that result, so it has to be
 * filled in first.
 */
#include "bandwidth/call_bandwidth.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace zx::bandwidth {
namespace {

constexpr int kRtpUdpIpv4Bytes = 12 + 8 + 20;
constexpr int kRtpUdpIpv6Bytes = 12 + 8 + 40;
constexpr int kCompressedHeaderBytes = 2;
constexpr int kSrtpTagBytes = 10;
// Together with the longest ptime this bounds a payload at 10000 x 1000 / 8 = 1,250,000 bytes,
// which keeps the cast to int and the sums after it in range.
constexpr double kMostCodecKbps = 10000;
constexpr double kLongestPtime = 1000;
// iLBC's two frame modes: 15.2 kbit/s in 20 ms frames, 13.33 in 30 ms.
constexpr double kIlbcShortKbps = 15.2;
constexpr double kIlbcLongKbps = 13.33;
// Payloads and counts worked out in floating point land within this share of
// a whole number when the exact value is one (64 x 20 / 8 = 160).
constexpr double kWholeSlack = 1e-12;

// A rate of 0 makes BandwidthPerCall insist on a given one. For ilbc it reads neither the rate nor
// the ptime of this row, so changing them here does not change the result.
constexpr std::array kCodecs = {
    Codec{"g711", 64, 20, "G.711 (PCM, a-law or u-law), 64 kbit/s"},
    Codec{"g722", 64, 20, "G.722 (wideband), 64 kbit/s"},
    Codec{"g726-32", 32, 20, "G.726 (ADPCM), 32 kbit/s"},
    Codec{"g729", 8, 20, "G.729, 8 kbit/s"},
    Codec{"g723.1", 6.3, 30, "G.723.1, 6.3 kbit/s in 30 ms frames"},
    Codec{"g723.1-5.3", 5.3, 30, "G.723.1, 5.3 kbit/s in 30 ms frames"},
    Codec{"ilbc", kIlbcShortKbps, 20, "iLBC: 15.2 kbit/s at 20 ms, 13.33 at 30 ms"},
    Codec{"opus", 0, 20, "Opus, at the rate given with its kbit/s"},
};

// The numbers are the link's own bytes and the least IP packet, 0 meaning no padding. Ethernet has
// to stay second, because LinkLayerOf falls back on index 1.
constexpr std::array kLinkLayers = {
    LinkLayer{"ip", Link::kIp, 0, 0, "0 (the IP layer itself)"},
    LinkLayer{"ethernet", Link::kEthernet, 18, 46, "18 (header 14, frame check 4)"},
    LinkLayer{"vlan", Link::kVlan, 22, 42, "22 (Ethernet with an 802.1Q tag of 4)"},
    LinkLayer{"wire", Link::kWire, 38, 46,
              "38 (Ethernet with its preamble 8 and inter-frame gap 12)"},
    LinkLayer{"ppp", Link::kPpp, 6, 0, "6 (PPP)"},
};

// Takes the slack off before rounding up, so a product a hair above 160 stays 160 bytes and does
// not become 161, while 23.625 still becomes 24.
double CeilWhole(double x) { return std::ceil(x * (1 - kWholeSlack)); }

bool IsIlbc(const Codec& codec) { return codec.name == "ilbc"; }

}  // namespace

std::span<const Codec> Codecs() { return kCodecs; }

const Codec* FindCodec(std::string_view name) {
  for (const Codec& codec : kCodecs) {
    if (codec.name == name) return &codec;
  }
  return nullptr;
}

std::span<const LinkLayer> LinkLayers() { return kLinkLayers; }

const LinkLayer* FindLinkLayer(std::string_view name) {
  for (const LinkLayer& layer : kLinkLayers) {
    if (layer.name == name) return &layer;
  }
  return nullptr;
}

const LinkLayer& LinkLayerOf(Link link) {
  for (const LinkLayer& layer : kLinkLayers) {
    if (layer.link == link) return layer;
  }
  return kLinkLayers[1];
}

CallBandwidth BandwidthPerCall(const CallSettings& settings) {
  if (settings.codec == nullptr) throw std::invalid_argument("a codec is needed");
  const Codec& codec = *settings.codec;
  CallBandwidth call;
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (settings.ptime && !(*settings.ptime > 0 && *settings.ptime <= kLongestPtime)) {
    throw std::invalid_argument("the packetisation time must lie above 0 and at most 1000 ms");
  }
  if (settings.codecKbps && !(*settings.codecKbps > 0 && *settings.codecKbps <= kMostCodecKbps)) {
    throw std::invalid_argument("the codec's rate must lie above 0 and at most 10000 kbit/s");
  }
  if (IsIlbc(codec)) {
    // Its rate follows its frames; at 13.33 kbit/s the frames are 30 ms.
    const bool longFrames =
        settings.ptime ? *settings.ptime == 30 : settings.codecKbps == kIlbcLongKbps;
    // A given ptime decides the frames. Without one, a rate of exactly 13.33 means 30 ms; with
    // neither, the empty rate compares unequal and leaves 20 ms at 15.2.
    call.ptime = settings.ptime.value_or(longFrames ? 30 : 20);
    if (call.ptime != 20 && call.ptime != 30) {
      throw std::invalid_argument("ilbc sends 20 or 30 ms frames: give --ptime 20 or 30");
    }
    call.codecKbps = settings.codecKbps.value_or(longFrames ? kIlbcLongKbps : kIlbcShortKbps);
  } else {
    call.ptime = settings.ptime.value_or(codec.defaultPtime);
    if (!settings.codecKbps && codec.kbps == 0) {
      throw std::invalid_argument(std::string(codec.name) +
                                  " has no rate of its own: give it with --codec-kbps");
    }
    call.codecKbps = settings.codecKbps.value_or(codec.kbps);
  }
  const LinkLayer& layer = LinkLayerOf(settings.link);
  if (settings.crtp && settings.link != Link::kPpp) {
    throw std::invalid_argument(
        settings.link == Link::kIp
            ? "--crtp compresses headers on a point-to-point link: give --link ppp"
            : "--crtp is for point-to-point links (--link ppp): an Ethernet frame cannot shrink "
              "below its minimum");
  }
  // kbit/s x ms = bits.
  call.payloadBytes = static_cast<int>(CeilWhole(call.codecKbps * call.ptime / 8));
  // cRTP is chosen first, so ipv6 changes nothing beside it. The SRTP tag comes on top in each
  // case: 2 + 10 = 12.
  call.headerBytes = settings.crtp   ? kCompressedHeaderBytes
                     : settings.ipv6 ? kRtpUdpIpv6Bytes
                                     : kRtpUdpIpv4Bytes;
  if (settings.srtp) call.headerBytes += kSrtpTagBytes;
  const int ipBytes = call.payloadBytes + call.headerBytes;
  // A payload of 3 bytes with 40 of headers makes 43: Ethernet pads by 3, so linkBytes is 18 + 3 =
  // 21, while vlan needs only 42 and adds none.
  const int padding = ipBytes < layer.leastPayload ? layer.leastPayload - ipBytes : 0;
  call.linkBytes = layer.bytes + padding;
  call.packetBytes = ipBytes + call.linkBytes;
  call.packetsPerSecond = 1000 / call.ptime;
  call.kbpsPerCall = call.packetBytes * 8 / call.ptime;
  return call;
}

double GroupKbps(const CallBandwidth& call, double calls) {
  if (!(calls >= 0 && std::isfinite(calls))) {
    throw std::invalid_argument("the number of calls must be finite and at least 0");
  }
  // In whole bits first: 23 calls of 218 bytes every 20 ms are 2005.6 kbit/s
  // to the last digit.
  return calls * call.packetBytes * 8 / call.ptime;
}

// The slack goes the other way than in CeilWhole: it is added before rounding down, so a quotient
// that lands just under 10 still counts as 10, while 871.99 kbit/s of G.711, 9.9999 calls, gives
// 9.
double CallsThatFit(const CallBandwidth& call, double linkKbps) {
  if (!(linkKbps >= 0 && std::isfinite(linkKbps))) {
    throw std::invalid_argument("the link's kbit/s must be finite and at least 0");
  }
  // A call takes packetBytes x 8 / ptime kbit/s: the most calls are
  // linkKbps x ptime / (8 packetBytes), whole.
  return std::floor(linkKbps * call.ptime / (8.0 * call.packetBytes) * (1 + kWholeSlack));
}

}  // namespace zx::bandwidth
