// What the calls of the lost-calls models' trunk channels take on the
// network (--codec): kbps_per_call, peak_kbps at every channel busy and
// mean_kbps at the carried load, against the bytes of a packet counted by
// hand and the worked examples of the models.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "text/number_text.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

using Record = testing::CsvRecord;
using testing::CsvRecords;
using testing::ExpectRelative;
using testing::NumberIn;

std::vector<Record> Answers(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.end(), {"--format", "csv"});
  const CliRun run = RunCli(args, input);
  EXPECT_EQ(run.status, 0) << run.err;
  return CsvRecords(run.out);
}

// kbit/s of calls sending packetBytes on the link every ptime ms.
double Kbps(double calls, int packetBytes, double ptime) { return calls * packetBytes * 8 / ptime; }

// Each case: the bytes of one packet on the link by hand (payload, headers,
// link), and the carried load of the models' worked examples where there is
// one (NaN: the answer's carried_load).
TEST(TrunkBandwidth, ColumnsAgainstBytesCountedByHand) {
  struct Case {
    std::vector<std::string> args;
    int packetBytes;
    double ptime;
    double carried;
  } cases[] = {
      // 160 + 40 + 18: 87.2 kbit/s; 2000 E at 1 % on 2028 circuits.
      {{"size", "erlang-b", "--erlangs", "2000", "--gos", "0.01", "--codec", "g711"},
       218,
       20,
       1980.2683146936852},
      // 160 + 40 at the IP layer: 80.0; B(10, 10) = 0.214582343107347.
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "10", "--codec", "g711", "--link",
        "ip"},
       200,
       20,
       10 * (1 - 0.214582343107347)},
      // 20 + 40: 24.0; B(2000, 2000) = 0.0176308075297673.
      {{"blocking", "erlang-b", "--erlangs", "2000", "--circuits", "2000", "--codec", "g729",
        "--link", "ip"},
       60,
       20,
       2000 * (1 - 0.0176308075297673)},
      // 20 + 40 + 18: 31.2.
      {{"reverse", "erlang-b", "--circuits", "30", "--gos", "0.01", "--codec", "g729"},
       78,
       20,
       NAN},
      // 30 + 40 + 18 every 30 ms: 23.4667; Engset S = 20, A = 8, N = 12.
      {{"blocking", "engset", "--sources", "20", "--erlangs", "8", "--circuits", "12", "--codec",
        "g729", "--ptime", "30"},
       88,
       30,
       7.88396816844845},
      // 160 + 60 + 18 with IPv6: 95.2; Extended Erlang B A = 20, N = 25, R = 50 %.
      {{"blocking", "extended-erlang-b", "--retry-percent", "50", "--erlangs", "20", "--circuits",
        "25", "--codec", "g711", "--ipv6"},
       238,
       20,
       19.3821686540997},
      // 160 + 40 + 10 + 18 with SRTP: 91.2.
      {{"blocking", "poisson", "--erlangs", "10", "--circuits", "12", "--codec", "g711", "--srtp"},
       228,
       20,
       NAN},
      // 160 + 40 + 22 with a VLAN tag: 88.8.
      {{"size", "poisson", "--erlangs", "30", "--gos", "0.01", "--codec", "g711", "--link", "vlan"},
       222,
       20,
       NAN},
      // 20 + 2 + 6 with cRTP on PPP: 11.2.
      {{"size", "engset", "--sources", "50", "--erlangs", "20", "--gos", "0.02", "--codec", "g729",
        "--crtp", "--link", "ppp"},
       28,
       20,
       NAN},
      // 50 + 40 + 18 every 30 ms (iLBC at 13.33): 28.8.
      {{"blocking", "erlang-b", "--erlangs", "5", "--circuits", "8", "--codec", "ilbc", "--ptime",
        "30"},
       108,
       30,
       NAN},
      // 24 + 40 + 18 every 30 ms (G.723.1 at 6.3 by default): 21.8667, on
      // a real count of circuits.
      {{"size", "erlang-b", "--erlangs", "12", "--gos", "0.01", "--fractional", "--codec",
        "g723.1"},
       82,
       30,
       NAN},
      // 80 + 40 + 38 on the wire (opus at 32): 63.2.
      {{"size", "extended-erlang-b", "--retry-percent", "20", "--erlangs", "40", "--gos", "0.005",
        "--codec", "opus", "--codec-kbps", "32", "--link", "wire"},
       158,
       20,
       NAN},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const std::string& word : c.args) trace += word + " ";
    SCOPED_TRACE(trace);
    const std::vector<Record> answers = Answers(c.args);
    ASSERT_EQ(answers.size(), 1u);
    const Record& answer = answers.front();
    const double circuits = answer.contains("circuits") ? NumberIn(answer, "circuits") : NAN;
    const double carried = std::isnan(c.carried) ? NumberIn(answer, "carried_load") : c.carried;
    ExpectRelative(NumberIn(answer, "kbps_per_call"), Kbps(1, c.packetBytes, c.ptime), 1e-15,
                   "kbps_per_call");
    ExpectRelative(NumberIn(answer, "peak_kbps"), Kbps(circuits, c.packetBytes, c.ptime), 1e-15,
                   "peak_kbps");
    ExpectRelative(NumberIn(answer, "mean_kbps"), Kbps(carried, c.packetBytes, c.ptime), 1e-12,
                   "mean_kbps");
  }
}

// The worked example to its last digit.
TEST(TrunkBandwidth, TwoThousandErlangsOnG711) {
  const std::vector<Record> answers =
      Answers({"size", "erlang-b", "--erlangs", "2000", "--gos", "0.01", "--codec", "g711"});
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].at("circuits"), "2028");
  EXPECT_EQ(answers[0].at("kbps_per_call"), "87.2");
  EXPECT_EQ(answers[0].at("peak_kbps"), "176841.6");
  EXPECT_EQ(answers[0].at("carried_load"), "1980.2683146936852");
  ExpectRelative(NumberIn(answers[0], "mean_kbps"), 172679.4, 1e-6, "mean_kbps");

  const CliRun text =
      RunCli({"size", "erlang-b", "--erlangs", "2000", "--gos", "0.01", "--codec", "g711"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(testing::Cells(text.Lines().at(0)),
            (std::vector<std::string>{"erlangs", "gos", "load", "circuits", "carried_load",
                                      "blocking", "kbps_per_call", "peak_kbps", "mean_kbps"}));
  EXPECT_EQ(testing::Cells(text.Lines().at(1)),
            (std::vector<std::string>{"2000", "0.01", "2000", "2028", "1980.27", "0.00986584",
                                      "87.2", "176842", "172679"}));
}

// Every row of a circuit table, both walks: Erlang B's recurrence and the
// rows evaluated one by one.
TEST(TrunkBandwidth, EveryRowOfACircuitTable) {
  struct Case {
    std::vector<std::string> args;
    std::size_t rows;
  } cases[] = {
      {{"table", "erlang-b", "--erlangs", "2", "--gos", "0.1", "--codec", "g729", "--crtp",
        "--link", "ppp"},
       4},
      {{"table", "poisson", "--erlangs", "2", "--circuits", "0:5", "--codec", "g729", "--crtp",
        "--link", "ppp"},
       6},
      {{"table", "engset", "--sources", "10", "--erlangs", "2", "--gos", "0.1", "--codec", "g729",
        "--crtp", "--link", "ppp"},
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    const std::vector<Record> rows = Answers(c.args);
    ASSERT_EQ(rows.size(), c.rows);
    for (const Record& row : rows) {
      // 20 + 2 + 6 bytes every 20 ms.
      EXPECT_EQ(row.at("kbps_per_call"), "11.2");
      ExpectRelative(NumberIn(row, "peak_kbps"), Kbps(NumberIn(row, "circuits"), 28, 20), 1e-15,
                     "peak");
      ExpectRelative(NumberIn(row, "mean_kbps"), Kbps(NumberIn(row, "carried_load"), 28, 20), 1e-15,
                     "mean");
    }
  }
}

// The cells of a csv line.
std::vector<std::string> CsvCells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// --codec adds its three columns before the error column and changes
// nothing else; without it the output has none of them.
TEST(TrunkBandwidth, OnlyAddsItsColumns) {
  const std::vector<std::string> commands[] = {
      {"size", "erlang-b", "--erlangs", "10,200", "--gos", "0.01,0.001"},
      {"blocking", "engset", "--sources", "30", "--erlangs", "10", "--circuits", "0,12"},
      {"reverse", "extended-erlang-b", "--retry-percent", "30", "--circuits", "10", "--gos",
       "0.01"},
      {"table", "erlang-b", "--erlangs", "3", "--gos", "0.05"},
      {"table", "poisson", "--erlangs", "3", "--gos", "0.05"},
  };
  for (const std::vector<std::string>& args : commands) {
    SCOPED_TRACE(args[0] + " " + args[1]);
    std::vector<std::string> plain = args;
    plain.insert(plain.end(), {"--format", "csv"});
    std::vector<std::string> withCodec = plain;
    withCodec.insert(withCodec.end(), {"--codec", "g711"});
    const CliRun without = RunCli(plain);
    const CliRun with = RunCli(withCodec);
    ASSERT_EQ(without.status, 0) << without.err;
    ASSERT_EQ(with.status, 0) << with.err;
    EXPECT_EQ(without.out.find("kbps"), std::string::npos);
    const std::vector<std::string> lines = with.Lines();
    const std::vector<std::string> plainLines = without.Lines();
    ASSERT_EQ(lines.size(), plainLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::vector<std::string> cells = CsvCells(lines[i]);
      ASSERT_GE(cells.size(), 4u);
      if (i == 0) {
        EXPECT_EQ(std::vector<std::string>(cells.end() - 4, cells.end() - 1),
                  (std::vector<std::string>{"kbps_per_call", "peak_kbps", "mean_kbps"}));
      }
      cells.erase(cells.end() - 4, cells.end() - 1);
      EXPECT_EQ(cells, CsvCells(plainLines[i])) << lines[i];
    }
  }
}

// ptime and codec_kbps are swept like every number, and are columns of an
// input file; an output reads back.
TEST(TrunkBandwidth, PtimeAndCodecRateAsListsAndColumns) {
  const std::vector<Record> swept =
      Answers({"blocking", "erlang-b", "--erlangs", "10", "--circuits", "15", "--codec", "g729",
               "--ptime", "10:30:10"});
  ASSERT_EQ(swept.size(), 3u);
  // 10, 20 and 30 bytes of payload, 40 of headers, 18 of Ethernet.
  const int bytes[] = {68, 78, 88};
  for (std::size_t i = 0; i < swept.size(); ++i) {
    const double ptime = 10.0 * static_cast<double>(i + 1);
    EXPECT_EQ(NumberIn(swept[i], "ptime"), ptime);
    ExpectRelative(NumberIn(swept[i], "kbps_per_call"), Kbps(1, bytes[i], ptime), 1e-15, "kbps");
  }

  // opus takes its rate from the file's column.
  const std::vector<Record> rows =
      Answers({"size", "erlang-b", "--codec", "opus", "--input", "-"},
              "erlangs,gos,codec_kbps,ptime\n10,0.01,24,20\n10,0.01,48,40\n");
  ASSERT_EQ(rows.size(), 2u);
  // 60 + 40 + 18 every 20 ms; 240 + 40 + 18 every 40 ms.
  ExpectRelative(NumberIn(rows[0], "kbps_per_call"), Kbps(1, 118, 20), 1e-15, "first row");
  ExpectRelative(NumberIn(rows[1], "kbps_per_call"), Kbps(1, 298, 40), 1e-15, "second row");

  const std::vector<std::string> args = {"size",    "erlang-b", "--erlangs", "20,40",
                                         "--gos",   "0.01",     "--codec",   "g711",
                                         "--ptime", "20,30",    "--format",  "csv"};
  const CliRun first = RunCli(args);
  ASSERT_EQ(first.status, 0) << first.err;
  const CliRun again =
      RunCli({"size", "erlang-b", "--codec", "g711", "--input", "-", "--format", "csv"}, first.out);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
}

TEST(TrunkBandwidth, WhatCannotBeSentIsRefused) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // in the error stream, or in the answer's error column
    std::string input = {};
  } cases[] = {
      {{"size", "erlang-c", "--erlangs", "5", "--t", "0", "--target", "0.1", "--codec", "g711"},
       2,
       "size erlang-c takes no --codec"},
      {{"table", "erlang-b", "--circuits", "10", "--gos", "0.01", "--codec", "g711"},
       2,
       "takes --codec with a load only"},
      {{"size", "erlang-b", "--classic", "--erlangs", "5", "--gos", "0.01", "--codec", "g711"},
       2,
       "size erlang-b --classic takes no --codec"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--ptime", "30"},
       2,
       "--ptime: a call's network settings need --codec NAME"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--link", "ip"},
       2,
       "--link: a call's network settings need --codec NAME"},
      {{"blocking", "poisson", "--erlangs", "5", "--circuits", "3", "--srtp"},
       2,
       "--srtp: a call's network settings need --codec NAME"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--codec", "g711", "--crtp"},
       2,
       "--crtp is for point-to-point links"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--codec", "opus"},
       2,
       "opus has no rate of its own"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--codec", "g999"}, 2, "g999"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--codec", "g711", "--ptime", "0"},
       2,
       "--ptime"},
      {{"size", "erlang-b", "--input", "-"},
       2,
       "--ptime: a call's network settings need --codec NAME",
       "erlangs,gos,ptime\n10,0.01,20\n"},
      {{"size", "erlang-b", "--codec", "opus", "--input", "-"},
       2,
       "opus has no rate of its own",
       "erlangs,gos,ptime\n10,0.01,20\n"},
      // A case its codec cannot send fails alone.
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01", "--codec", "ilbc", "--ptime",
        "20,25", "--format", "csv"},
       1,
       "ilbc sends 20 or 30 ms frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const CliRun run = RunCli(c.args, c.input);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    EXPECT_NE((c.status == 2 ? run.err : run.out).find(c.message), std::string::npos)
        << run.out << run.err;
  }
}

}  // namespace
}  // namespace zx
