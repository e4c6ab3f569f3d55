/*
 * Drives the bandwidth verb through RunCli as a user would, with arguments and sometimes a csv
 * text as standard input, and compares exit status, output and error text. Status 0 stands for
 * every case answered, 1 for a run in which some case failed on its own row, and 2 for a usage
 * error that leaves the output empty. Rows are mostly compared as whole text, so the order of the
 * columns and the digits of each number are part of what is checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"

namespace zx {
namespace {

using testing::Cells;
using testing::RunCli;

// Puts the verb in front, so the tests list only its options. The result is a vector of its own,
// to which a test can still append, as the csv test does with its format.
std::vector<std::string> Args(std::initializer_list<const char*> words) {
  std::vector<std::string> args{"bandwidth"};
  args.insert(args.end(), words.begin(), words.end());
  return args;
}

TEST(BandwidthCommand, KbitOfSimultaneousCalls) {
  const testing::CliRun run = RunCli(Args({"--codec", "g729", "--channels", "30"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.Lines();
  // A heading and one row. The arithmetic of that row: 8 kbit/s over 20 ms is 20 bytes of payload,
  // a packet has 78 bytes, 78 * 8 * 50 gives 31.2 kbit/s per call, and 30 calls take 936.
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(
      Cells(lines[0]),
      (std::vector<std::string>{"codec", "link", "codec_kbps", "ptime", "channels", "payload_bytes",
                                "packet_bytes", "packets_per_second", "kbps_per_call", "kbps"}));
  EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"g729", "ethernet", "8", "20", "30", "20",
                                                       "78", "50", "31.2", "936"}));
}

// One csv row per case, every option set; the numbers read back exactly.
TEST(BandwidthCommand, EveryOptionInCsv) {
  struct Case {
    std::vector<std::string> args;
    // The row ends in a comma because the last column, the error, is empty. A flag such as --srtp
    // adds a "true" cell only when it is set, so the cells after it move one place to the right.
    std::string row;
  } cases[] = {
      {Args({"--codec", "g711", "--link", "ip", "--channels", "1"}),
       "g711,ip,64,20,1,160,200,50,80,80,"},
      {Args({"--codec", "g711", "--ipv6", "--channels", "2"}),
       "g711,ethernet,true,64,20,2,160,238,50,95.2,190.4,"},
      {Args({"--codec", "g711", "--srtp", "--link", "vlan", "--channels", "1"}),
       "g711,vlan,true,64,20,1,160,232,50,92.8,92.8,"},
      {Args({"--codec", "g729", "--crtp", "--link", "ppp", "--channels", "10"}),
       "g729,ppp,true,8,20,10,20,28,50,11.2,112,"},
      {Args({"--codec", "g729", "--ptime", "30", "--channels", "3"}),
       "g729,ethernet,8,30,3,30,88,33.333333333333336,23.466666666666665,70.4,"},
      {Args({"--codec", "opus", "--codec-kbps", "32", "--link", "wire", "--channels", "4"}),
       "opus,wire,32,20,4,80,158,50,63.2,252.8,"},
      {Args({"--codec", "g711", "--link-kbps", "2048"}),
       "g711,ethernet,64,20,2048,23,160,218,50,87.2,2005.6,"},
      {Args({"--codec", "g711", "--channels", "2028"}),
       "g711,ethernet,64,20,2028,160,218,50,87.2,176841.6,"},
  };
  for (Case& c : cases) {
    // The table is not const because the format is appended to each case's own arguments here.
    c.args.insert(c.args.end(), {"--format", "csv"});
    const testing::CliRun run = RunCli(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), 2U) << run.out;
    // Prints the heading on failure, since the columns differ from case to case. With --link-kbps
    // 2048 the count is rounded down: 2048 / 87.2 = 23.49 gives 23 calls, which take 2005.6
    // kbit/s.
    EXPECT_EQ(lines[1], c.row) << lines[0];
  }
}

// The range 20:40:10 stands for 20, 30 and 40 ms, and with two channel counts it makes six cases.
// Two of them fail, so the status is 1, yet the other four are still answered.
TEST(BandwidthCommand, ListsGiveEveryCombinationAndFailuresTheirRows) {
  const testing::CliRun run = RunCli(
      Args({"--codec", "ilbc", "--ptime", "20:40:10", "--channels", "1,2", "--format", "jsonl"}));
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = run.Lines();
  // There is no heading line in this format, so index 0 is the first case. The channels turn
  // fastest: index 3 is 30 ms with 2 calls, index 4 is 40 ms with 1.
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_EQ(lines[0],
            R"({"codec":"ilbc","link":"ethernet","ptime":20,"channels":1,"codec_kbps":15.2,)"
            R"("payload_bytes":38,"packet_bytes":96,"packets_per_second":50,"kbps_per_call":38.4,)"
            R"("kbps":38.4})");
  // The rate per call follows from the packet, 108 * 8 / 30 = 28.8 kbit/s. The codec's rate is
  // listed after the inputs because it was not given but looked up.
  EXPECT_EQ(lines[3],
            R"({"codec":"ilbc","link":"ethernet","ptime":30,"channels":2,"codec_kbps":13.33,)"
            R"("payload_bytes":50,"packet_bytes":108,"packets_per_second":33.333333333333336,)"
            R"("kbps_per_call":28.8,"kbps":57.6})");
  EXPECT_EQ(lines[4], R"({"codec":"ilbc","link":"ethernet","ptime":40,"channels":1,)"
                      R"("error":"ilbc sends 20 or 30 ms frames: give --ptime 20 or 30"})");
}

// Cases from an input file's rows, its columns named like the numbers; an
// output read back answers the same.
TEST(BandwidthCommand, CasesFromAFile) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int status;
    // The expected rows without the heading, which is removed before the comparison.
    std::vector<std::string> rows;
  } cases[] = {
      {Args({"--codec", "g729", "--input", "-", "--format", "csv"}),
       "channels,ptime\n30,20\n10,30\nx,20\n",
       1,
       {"g729,ethernet,8,20,30,20,78,50,31.2,936,",
        "g729,ethernet,8,30,10,30,88,33.333333333333336,23.466666666666665,234.66666666666666,",
        "g729,ethernet,,20,,,,,,,line 4: channels: 'x' is not a number"}},
      {Args({"--codec", "g711", "--input", "-", "--format", "csv"}),
       "codec,link,codec_kbps,ptime,channels,payload_bytes,packet_bytes,packets_per_second,"
       "kbps_per_call,kbps,error\ng711,ethernet,64,20,3,160,218,50,87.2,261.6,\n",
       0,
       {"g711,ethernet,64,20,3,160,218,50,87.2,261.6,"}},
      {Args({"--codec", "g711", "--link-kbps", "2048", "--input", "-", "--format", "csv"}),
       "ptime\n20\n30\n",
       0,
       {"g711,ethernet,64,20,2048,23,160,218,50,87.2,2005.6,",
        "g711,ethernet,64,30,2048,25,240,298,33.333333333333336,79.46666666666667,"
        "1986.6666666666667,"}},
  };
  for (const Case& c : cases) {
    const testing::CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << run.err;
    std::vector<std::string> lines = run.Lines();
    // Erasing the first element of an empty vector is undefined, so the test must stop here when
    // nothing was printed.
    ASSERT_FALSE(lines.empty()) << run.err;
    lines.erase(lines.begin());
    EXPECT_EQ(lines, c.rows);
  }
}

TEST(BandwidthCommand, UsageErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {Args({"--codec", "g729"}), "give --channels N"},
      {Args({"--codec", "g729", "--channels", "3", "--link-kbps", "100"}), "give --channels N"},
      {Args({"--codec", "g729", "--crtp", "--channels", "3"}),
       "--crtp is for point-to-point links (--link ppp)"},
      {Args({"--codec", "opus", "--channels", "3"}),
       "opus has no rate of its own: give it with --codec-kbps"},
      {Args({"--codec", "g728", "--channels", "3"}), "--codec"},
      {Args({"--codec", "g711", "--link", "atm", "--channels", "3"}), "--link"},
      {Args({"--codec", "g711", "--channels", "2.5"}), "--channels: 2.5 is refused"},
      {Args({"--codec", "g711", "--ptime", "0", "--channels", "1"}), "--ptime: 0 is refused"},
      {Args({"--channels", "1"}), "--codec"},
      {Args({"--codec", "g711", "--channels", "1", "--input", "-"}),
       "'channels' is a column and an option"},
      {Args({"--codec", "g711", "--link-kbps", "100", "--input", "-"}), "give --channels N"},
  };
  for (const Case& c : cases) {
    // Each case gets the same input, but only those with --input - read it. There its channels
    // column clashes with the --channels option, or stands beside --link-kbps so that both ways of
    // giving the calls are present.
    const testing::CliRun run = RunCli(c.args, "channels\n1\n");
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The request is checked before the writer is made, so not even a heading may appear.
    EXPECT_EQ(run.out, "");
  }
}

TEST(BandwidthCommand, HelpNamesEveryCodecAndLink) {
  const testing::CliRun run = RunCli(Args({"--help"}));
  // Help succeeds although neither a codec nor a number of calls is given, which a normal run
  // refuses with status 2.
  EXPECT_EQ(run.status, 0);
  for (const char* name : {"g711", "g722", "g726-32", "g729", "g723.1", "g723.1-5.3", "ilbc",
                           "opus", "ethernet", "vlan", "wire", "ppp", "--ptime", "--codec-kbps",
                           "--ipv6", "--srtp", "--crtp", "--link-kbps"}) {
    EXPECT_NE(run.out.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace zx
