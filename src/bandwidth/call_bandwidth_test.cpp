/*
 * Holds the per-call bytes, the group and link sums, the refusals and the name lookups against
 * numbers worked by hand. The two tests that walk rows of settings fill a fresh CallSettings for
 * each row, so nothing carries over from one to the next; one compares the bytes and rates that
 * come back, the other the text of the exception. The trunk group and link tests pass a result of
 * BandwidthPerCall on to GroupKbps or CallsThatFit, and the trunk group takes its circuits and
 * carried load from the Erlang B engine.
 */
#include "bandwidth/call_bandwidth.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/erlang_b.h"

namespace zx::bandwidth {
namespace {

// The bytes of one packet worked by hand: payload = kbit/s x ms / 8 rounded
// up; headers RTP 12 + UDP 8 + IPv4 20 (IPv6 40), SRTP's tag 10, cRTP 2 in
// place of them all; then the link's bytes; kbit/s = bytes x 8 / ms.
TEST(CallBandwidth, BytesPerPacketAndKbitPerCall) {
  struct Case {
    std::string_view codec;
    // An empty optional, {} in the rows, leaves the choice to the codec: g711 then goes out at 64
    // kbit/s every 20 ms.
    std::optional<double> codecKbps, ptime;
    Link link;
    bool ipv6, srtp, crtp;
    // linkBytes counts padding as well: the 43-byte opus packet on the wire link is padded by 3,
    // giving 38 + 3 = 41, and so (3 + 40 + 41) x 8 / 20 = 33.6 kbit/s.
    int payload, headers, linkBytes;
    double kbps;
  } cases[] = {
      // G.711 at 20 ms: 160 bytes of speech.
      {"g711", {}, {}, Link::kIp, false, false, false, 160, 40, 0, 80.0},
      {"g711", {}, 20.0, Link::kEthernet, false, false, false, 160, 40, 18, 87.2},
      {"g711", {}, {}, Link::kVlan, false, false, false, 160, 40, 22, 88.8},
      {"g711", {}, {}, Link::kWire, false, false, false, 160, 40, 38, 95.2},
      {"g711", {}, {}, Link::kEthernet, true, false, false, 160, 60, 18, 95.2},
      {"g711", {}, {}, Link::kEthernet, false, true, false, 160, 50, 18, 91.2},
      {"g711", {}, {}, Link::kPpp, false, false, true, 160, 2, 6, 67.2},
      {"g711", {}, 10.0, Link::kEthernet, false, false, false, 80, 40, 18, 110.4},
      {"g722", {}, {}, Link::kEthernet, false, false, false, 160, 40, 18, 87.2},
      {"g726-32", {}, {}, Link::kEthernet, false, false, false, 80, 40, 18, 55.2},
      // G.729: 20 bytes at 20 ms, 30 at 30 ms (88 bytes 33.33 times a second).
      {"g729", {}, {}, Link::kIp, false, false, false, 20, 40, 0, 24.0},
      {"g729", {}, {}, Link::kEthernet, false, false, false, 20, 40, 18, 31.2},
      {"g729", {}, 30.0, Link::kEthernet, false, false, false, 30, 40, 18, 88 * 8 / 30.0},
      {"g729", {}, {}, Link::kPpp, false, false, true, 20, 2, 6, 11.2},
      {"g729", {}, {}, Link::kPpp, false, true, true, 20, 12, 6, 15.2},
      // G.723.1: 30 ms frames of 23.625 bytes sent as 24, 19.875 as 20.
      {"g723.1", {}, {}, Link::kEthernet, false, false, false, 24, 40, 18, 82 * 8 / 30.0},
      {"g723.1-5.3", {}, {}, Link::kEthernet, false, false, false, 20, 40, 18, 20.8},
      // iLBC: 38 bytes at 20 ms, 49.99 sent as 50 at 30 ms.
      {"ilbc", {}, {}, Link::kEthernet, false, false, false, 38, 40, 18, 38.4},
      {"ilbc", {}, 30.0, Link::kEthernet, false, false, false, 50, 40, 18, 28.8},
      {"ilbc", 13.33, {}, Link::kEthernet, false, false, false, 50, 40, 18, 28.8},
      {"opus", 32.0, {}, Link::kEthernet, false, false, false, 80, 40, 18, 55.2},
      {"g711", 56.0, {}, Link::kIp, false, false, false, 140, 40, 0, 72.0},
      // 2.5 bytes sent as 3: a 43-byte IP packet padded to Ethernet's 46, not
      // with a VLAN tag (42 at least).
      {"opus", 1.0, {}, Link::kEthernet, false, false, false, 3, 40, 21, 25.6},
      {"opus", 1.0, {}, Link::kVlan, false, false, false, 3, 40, 22, 26.0},
      {"opus", 1.0, {}, Link::kWire, false, false, false, 3, 40, 41, 33.6},
  };
  for (const Case& c : cases) {
    CallSettings settings;
    settings.codec = FindCodec(c.codec);
    settings.codecKbps = c.codecKbps;
    settings.ptime = c.ptime;
    settings.link = c.link;
    settings.ipv6 = c.ipv6;
    settings.srtp = c.srtp;
    settings.crtp = c.crtp;
    const CallBandwidth call = BandwidthPerCall(settings);
    const std::string what = std::string(c.codec) + " on " + std::string(LinkLayerOf(c.link).name) +
                             " at " + std::to_string(call.ptime) + " ms";
    EXPECT_EQ(call.payloadBytes, c.payload) << what;
    EXPECT_EQ(call.headerBytes, c.headers) << what;
    EXPECT_EQ(call.linkBytes, c.linkBytes) << what;
    EXPECT_EQ(call.packetBytes, c.payload + c.headers + c.linkBytes) << what;
    EXPECT_DOUBLE_EQ(call.packetsPerSecond, 1000 / call.ptime) << what;
    // The tolerance is a share of the expected rate, since values such as 88 x 8 / 30 have no
    // exact binary form.
    EXPECT_NEAR(call.kbpsPerCall, c.kbps, 1e-12 * c.kbps) << what;
  }
}

// 2000 E at 1 % takes 2028 circuits of G.711 at 20 ms on Ethernet.
TEST(CallBandwidth, TrunkGroup) {
  CallSettings settings;
  settings.codec = FindCodec("g711");
  const CallBandwidth call = BandwidthPerCall(settings);
  // The count has to be exact, as one circuit more or less moves the peak below by 87.2 kbit/s:
  // 2028 x 87.2 = 176841.6.
  const double circuits = engine::ErlangBServersNeeded(2000, 0.01).servers;
  EXPECT_EQ(circuits, 2028);
  EXPECT_NEAR(GroupKbps(call, circuits), 176841.6, 1e-9);
  const double carried = engine::ErlangBCarriedLoad(circuits, 2000);
  EXPECT_NEAR(carried, 1980.2683146936852, 1e-10);
  // The mean takes a fractional number of calls: 1980.268 x 87.2 is 172679.4 to one decimal, hence
  // the wider tolerance.
  EXPECT_NEAR(GroupKbps(call, carried), 172679.4, 0.05);
  EXPECT_EQ(GroupKbps(call, 0), 0);
}

TEST(CallBandwidth, CallsThatFitALink) {
  CallSettings settings;
  settings.codec = FindCodec("g711");
  const CallBandwidth g711 = BandwidthPerCall(settings);
  settings.codec = FindCodec("g729");
  // Set after g711 was worked out, which keeps its 20 ms. At 30 ms a g729 packet is 30 + 40 + 18 =
  // 88 bytes.
  settings.ptime = 30;
  const CallBandwidth g729 = BandwidthPerCall(settings);  // 23.4667 kbit/s
  struct Case {
    // A reference, so both results have to outlive the rows.
    const CallBandwidth& call;
    double linkKbps, calls;
  } cases[] = {
      {g711, 872, 10},  {g711, 871.99, 9}, {g711, 87.19, 0},   {g711, 0, 0},
      {g711, 2048, 23}, {g729, 704, 30},   {g729, 703.99, 29}, {g711, 176841.6, 2028},
  };
  for (const Case& c : cases) {
    // The rows sit on both sides of a whole count: 872 x 20 / (8 x 218) is 10, and 871.99 falls
    // just short and gives 9. The last row turns the trunk group's 176841.6 kbit/s back into its
    // 2028 calls. The answers are whole numbers, so they are compared exactly.
    EXPECT_EQ(CallsThatFit(c.call, c.linkKbps), c.calls) << c.linkKbps;
  }
}

TEST(CallBandwidth, RefusesWhatCannotBeSent) {
  struct Case {
    std::string_view codec;
    std::optional<double> codecKbps, ptime;
    Link link;
    bool crtp;
    // The full sentence, compared character for character, so new wording in BandwidthPerCall has
    // to be repeated here.
    std::string_view message;
  } cases[] = {
      {"opus",
       {},
       {},
       Link::kEthernet,
       false,
       "opus has no rate of its own: give it with --codec-kbps"},
      {"ilbc",
       {},
       40.0,
       Link::kEthernet,
       false,
       "ilbc sends 20 or 30 ms frames: give --ptime 20 or 30"},
      {"g729",
       {},
       {},
       Link::kEthernet,
       true,
       "--crtp is for point-to-point links (--link ppp): an Ethernet frame cannot shrink below "
       "its minimum"},
      {"g729",
       {},
       {},
       Link::kVlan,
       true,
       "--crtp is for point-to-point links (--link ppp): an Ethernet frame cannot shrink below "
       "its minimum"},
      {"g729",
       {},
       {},
       Link::kIp,
       true,
       "--crtp compresses headers on a point-to-point link: give --link ppp"},
      {"g711",
       {},
       0.0,
       Link::kEthernet,
       false,
       "the packetisation time must lie above 0 and at most 1000 ms"},
      {"g711",
       {},
       1001.0,
       Link::kEthernet,
       false,
       "the packetisation time must lie above 0 and at most 1000 ms"},
      {"g711",
       0.0,
       {},
       Link::kEthernet,
       false,
       "the codec's rate must lie above 0 and at most 10000 kbit/s"},
      {"nothing", {}, {}, Link::kEthernet, false, "a codec is needed"},
  };
  for (const Case& c : cases) {
    CallSettings settings;
    // No codec is called nothing, so that row passes null on and reaches the first check.
    settings.codec = FindCodec(c.codec);
    settings.codecKbps = c.codecKbps;
    settings.ptime = c.ptime;
    settings.link = c.link;
    settings.crtp = c.crtp;
    try {
      BandwidthPerCall(settings);
      // Reached only when nothing was thrown; the failure is recorded and the loop goes on. An
      // exception of a type not derived from std::invalid_argument is not caught here and ends the
      // test.
      ADD_FAILURE() << c.codec << " was sent";
    } catch (const std::invalid_argument& e) {
      // what() returns a const char*; the std::string on the other side makes this compare
      // characters and not two pointers.
      EXPECT_EQ(e.what(), std::string(c.message));
    }
  }
}

TEST(CallBandwidth, NamesOfCodecsAndLinks) {
  // The loop takes references because addresses are compared: a copy would not have the address of
  // the table's entry. As the lookup returns the first match, two codecs sharing a name would fail
  // here as well.
  for (const Codec& codec : Codecs()) EXPECT_EQ(FindCodec(codec.name), &codec);
  for (const LinkLayer& layer : LinkLayers()) {
    EXPECT_EQ(FindLinkLayer(layer.name), &layer);
    // Fails too when two rows share a Link value, since the first of them would be returned for
    // both.
    EXPECT_EQ(&LinkLayerOf(layer.link), &layer);
  }
  // Names match exactly, capitals included.
  EXPECT_EQ(FindCodec("G711"), nullptr);
  EXPECT_EQ(FindLinkLayer("token-ring"), nullptr);
}

}  // namespace
}  // namespace zx::bandwidth
