#pragma once

// What a voice call takes on the network with the Zephrolantimax library,
// per call and direction, and what a group of calls takes on a link. A call
// sends one packet every packetisation time (ptime): its payload is the
// codec's rate x ptime / 8 bytes, rounded up to whole bytes, under RTP 12 +
// UDP 8 + IPv4 20 bytes of headers (IPv6 40), SRTP's 10-byte tag, or cRTP's
// 2 bytes in place of them all (ppp links only); the link adds its own bytes
// (ip 0, ethernet 18, vlan 22, wire 38 with preamble and gap, ppp 6) and pads
// a short Ethernet frame.
//
//   zephrolantimax::CallSettings g729{.codec = "g729"};
//   double kbps = zephrolantimax::BandwidthPerCall(g729).kbpsPerCall;  // 31.2
//
// Every function is pure and thread-safe.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "zephrolantimax/errors.h"
#include "zephrolantimax/version.h"

namespace zephrolantimax {

struct CodecInfo {
  std::string_view name;    // "g729", as the command line's --codec takes it
  double kbps = 0;          // 0: no rate of its own (opus: codecKbps must be given)
  double defaultPtime = 0;  // ms
  std::string_view help;
};

// Every codec, in the order of the command line's help.
ZEPHROLANTIMAX_API std::span<const CodecInfo> Codecs();

// The links by their names, in the order of the command line's help: ip,
// ethernet, vlan, wire, ppp.
ZEPHROLANTIMAX_API std::span<const std::string_view> LinkNames();

struct CallSettings {
  std::string codec;                               // a name of Codecs()
  std::optional<double> codecKbps = std::nullopt;  // in place of the codec's own rate
  std::optional<double> ptime = std::nullopt;      // ms; the codec's default when not given
  std::string link = "ethernet";                   // a name of LinkNames()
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

// The bandwidth of one call. Throws InvalidArgument for what cannot be sent
// so: an unknown codec or link, a codec rate not above 0 or above 10,000
// kbit/s, opus without a rate, a ptime not above 0 or above 1,000 ms, iLBC
// at another ptime than 20 or 30 ms, cRTP on a link other than ppp.
ZEPHROLANTIMAX_API CallBandwidth BandwidthPerCall(const CallSettings& settings);

// What `calls` (at least 0) simultaneous calls take, kbit/s in one
// direction: a count of circuits for the peak, a carried load for the mean.
ZEPHROLANTIMAX_API double GroupKbps(const CallBandwidth& call, double calls);

// The most whole calls that fit a link of linkKbps (finite, at least 0)
// kbit/s in one direction.
ZEPHROLANTIMAX_API double CallsThatFit(const CallBandwidth& call, double linkKbps);

}  // namespace zephrolantimax
