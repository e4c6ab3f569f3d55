#pragma once

// What a voice call takes on the network, per call and direction, and what a
// group of calls takes on a link. A call sends one packet every packetisation
// time (ptime): its payload is the codec's rate x ptime / 8 bytes, rounded up
// to whole bytes; each packet carries RTP 12 + UDP 8 + IPv4 20 bytes of
// headers (IPv6 40: 60 in all), SRTP adds its 10-byte authentication tag, and
// cRTP (compressed RTP, on point-to-point links only) replaces the
// RTP/UDP/IP headers by 2 bytes. The link adds its own bytes per packet: ip 0
// (the IP layer itself), ethernet 18 (header 14 and frame check 4), vlan 22
// (an 802.1Q tag 4 more), wire 38 (Ethernet with its preamble 8 and the
// inter-frame gap 12) and ppp 6. An Ethernet frame carries at least 46 bytes
// (42 with a VLAN tag), so a shorter IP packet is padded to that on the three
// Ethernet links.
//
// kbit/s per call and direction = packet bytes on the link x 8 / ptime (ms).

#include <optional>
#include <span>
#include <string_view>

namespace zx::bandwidth {

struct Codec {
  std::string_view name;
  double kbps = 0;          // 0: no rate of its own (opus: the rate must be given)
  double defaultPtime = 0;  // ms
  std::string_view help;
};

// Every codec the program knows, in the order of the help: g711, g722,
// g726-32, g729, g723.1, g723.1-5.3, ilbc, opus.
std::span<const Codec> Codecs();
// The codec of a name, or null.
const Codec* FindCodec(std::string_view name);

enum class Link { kIp, kEthernet, kVlan, kWire, kPpp };

struct LinkLayer {
  std::string_view name;
  Link link = Link::kEthernet;
  int bytes = 0;         // per packet, beside the IP packet
  int leastPayload = 0;  // the fewest bytes of IP packet a frame carries (padding)
  std::string_view help;
};

// ip, ethernet, vlan, wire, ppp.
std::span<const LinkLayer> LinkLayers();
// The link of a name, or null.
const LinkLayer* FindLinkLayer(std::string_view name);
const LinkLayer& LinkLayerOf(Link link);

struct CallSettings {
  const Codec* codec = nullptr;
  std::optional<double> codecKbps;  // in place of the codec's own rate
  std::optional<double> ptime;      // ms; the codec's default when not given
  Link link = Link::kEthernet;
  bool ipv6 = false;
  bool srtp = false;
  bool crtp = false;
};

struct CallBandwidth {
  double codecKbps = 0;
  double ptime = 0;  // ms
  int payloadBytes = 0;
  int headerBytes = 0;  // RTP/UDP/IP (or cRTP) and the SRTP tag
  int linkBytes = 0;    // the link's own bytes and any padding of a short frame
  int packetBytes = 0;  // all of them: what one packet takes on the link
  double packetsPerSecond = 0;
  double kbpsPerCall = 0;  // one direction
};

// The bandwidth of one call. Throws std::invalid_argument with a sentence
// for the user for what cannot be sent so: no codec, a codec rate not above 0
// or above 10,000 kbit/s, opus without a rate, a ptime not above 0 or above
// 1,000 ms, iLBC at another ptime than 20 or 30 ms, cRTP on a link other than
// ppp.
CallBandwidth BandwidthPerCall(const CallSettings& settings);

// What `calls` simultaneous calls take, kbit/s in one direction (a count of
// circuits for the peak, a carried load for the mean). Requires calls >= 0.
double GroupKbps(const CallBandwidth& call, double calls);

// The most calls that fit a link of linkKbps kbit/s in one direction.
// Requires a finite linkKbps >= 0.
double CallsThatFit(const CallBandwidth& call, double linkKbps);

}  // namespace zx::bandwidth
