// The engine's table of models as the commands read it: every row under
// every verb it claims (and under none it does not), with its help and its
// own options; the program's MODEL lines and the man page's list of models
// made from the rows; blocking erlang-c against a 50-digit reference; the
// one bound of loads and counts named with the option and value given.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "cli/io/csv_reader.h"
#include "cli/io/number_list.h"
#include "cli/models/engine_models.h"
#include "engine/arguments.h"
#include "engine/test_reference.h"
#include "text/number_text.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

namespace ref = engine::reference;

constexpr std::pair<engine::ModelVerb, const char*> kVerbs[] = {
    {engine::ModelVerb::kSize, "size"},       {engine::ModelVerb::kBlocking, "blocking"},
    {engine::ModelVerb::kReverse, "reverse"}, {engine::ModelVerb::kTable, "table"},
    {engine::ModelVerb::kPlot, "plot"},
};

// The help of a verb (plot: of its blocking chart).
std::string HelpOf(const std::string& verb) {
  const CliRun run =
      verb == "plot" ? RunCli({"plot", "blocking", "--help"}) : RunCli({verb, "--help"});
  EXPECT_EQ(run.status, 0) << verb;
  return run.out;
}

// The help's text with its line breaks as blanks.
std::string Flat(std::string text) {
  for (char& c : text) {
    if (c == '\n') c = ' ';
  }
  std::string flat;
  for (const char c : text) {
    if (c != ' ' || flat.empty() || flat.back() != ' ') flat += c;
  }
  return flat;
}

TEST(ModelTable, EveryRowAppearsUnderEveryVerbItClaimsWithItsHelp) {
  ASSERT_FALSE(engine::EngineModels().empty());
  for (const auto& [bit, verb] : kVerbs) {
    const std::string help = HelpOf(verb);
    const std::string flat = Flat(help);
    // The model positional lists exactly the rows that take the verb.
    std::string members;
    for (const engine::EngineModel& row : engine::EngineModels()) {
      if (!row.Takes(bit)) continue;
      members += std::string(members.empty() ? "" : ",") + std::string(row.name);
    }
    EXPECT_NE(help.find("MODEL:{" + members + "}"), std::string::npos) << verb << "\n" << help;
    for (const engine::EngineModel& row : engine::EngineModels()) {
      SCOPED_TRACE(std::string(verb) + " " + std::string(row.name));
      const ModelFace& face = *FindModelFace(row.name);
      if (verb != std::string("plot")) {
        // The verb's list of models shows the row's summary when it takes it.
        EXPECT_EQ(flat.find(Flat(std::string(row.summary))) != std::string::npos, row.Takes(bit))
            << help;
      }
      if (!row.Takes(bit)) continue;
      // Each own option of the row, with its help and range.
      for (const Param* own : face.OwnParams()) {
        EXPECT_NE(help.find(OptionName(*own)), std::string::npos) << help;
        EXPECT_NE(flat.find(Flat(std::string(own->help))), std::string::npos) << help;
      }
      EXPECT_NE(help.find(OptionName(face.Target())), std::string::npos) << help;
    }
  }
}

TEST(ModelTable, EveryRowAnswersEveryVerbItClaimsAndOnlyThose) {
  for (const engine::EngineModel& row : engine::EngineModels()) {
    const ModelFace& face = *FindModelFace(row.name);
    // A value each own param accepts, and one target.
    std::vector<std::string> own;
    for (const Param* p : face.OwnParams()) {
      own.push_back(OptionName(*p));
      own.emplace_back(p->name == "sources" ? "40" : "10");
    }
    const std::string target = OptionName(face.Target());
    struct Case {
      engine::ModelVerb verb;
      std::vector<std::string> args;
    } cases[] = {
        {engine::ModelVerb::kSize, {"size", "--erlangs", "5", target, "0.01"}},
        {engine::ModelVerb::kBlocking, {"blocking", "--erlangs", "5", "--circuits", "7"}},
        {engine::ModelVerb::kReverse, {"reverse", target, "0.01", "--circuits", "7"}},
        {engine::ModelVerb::kTable, {"table", "--erlangs", "5", "--gos", "0.01"}},
        {engine::ModelVerb::kPlot,
         {"plot", "blocking", "--erlangs", "5", "--circuits", "1:20", target, "0.01", "--format",
          "csv"}},
    };
    for (Case& c : cases) {
      const std::size_t at = c.args[0] == "plot" ? 2 : 1;
      c.args.insert(c.args.begin() + static_cast<std::ptrdiff_t>(at), std::string(row.name));
      c.args.insert(c.args.end(), own.begin(), own.end());
      SCOPED_TRACE(c.args[0] + " " + std::string(row.name));
      const CliRun run = RunCli(c.args);
      if (row.Takes(c.verb)) {
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string_view column =
            c.verb == engine::ModelVerb::kPlot ? row.probabilityColumn : row.results.back();
        EXPECT_NE(run.out.find(column), std::string::npos) << run.out;
      } else {
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.err.find(std::string(row.name) + " not in"), std::string::npos) << run.err;
      }
    }
  }
}

// A row whose circuits are trunk channels takes --codec on the verbs of a
// case with circuits, and adds the columns of its calls' bandwidth; the
// others refuse it.
TEST(ModelTable, EveryTrunkChannelRowTakesACodec) {
  for (const engine::EngineModel& row : engine::EngineModels()) {
    const ModelFace& face = *FindModelFace(row.name);
    std::vector<std::string> own;
    for (const Param* p : face.OwnParams()) {
      own.push_back(OptionName(*p));
      own.emplace_back(p->name == "sources" ? "40" : "10");
    }
    const std::string target = OptionName(face.Target());
    struct Case {
      engine::ModelVerb verb;
      std::vector<std::string> args;
    } cases[] = {
        {engine::ModelVerb::kSize, {"size", "--erlangs", "5", target, "0.01"}},
        {engine::ModelVerb::kBlocking, {"blocking", "--erlangs", "5", "--circuits", "7"}},
        {engine::ModelVerb::kReverse, {"reverse", target, "0.01", "--circuits", "7"}},
        {engine::ModelVerb::kTable, {"table", "--erlangs", "5", "--gos", "0.01"}},
    };
    for (Case& c : cases) {
      if (!row.Takes(c.verb)) continue;
      c.args.insert(c.args.begin() + 1, std::string(row.name));
      c.args.insert(c.args.end(), own.begin(), own.end());
      c.args.insert(c.args.end(), {"--codec", "g711", "--format", "csv"});
      SCOPED_TRACE(c.args[0] + " " + std::string(row.name));
      const CliRun run = RunCli(c.args);
      if (row.trunkChannels) {
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(",kbps_per_call,peak_kbps,mean_kbps,error\n"), std::string::npos)
            << run.out;
      } else {
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.err.find("takes no --codec"), std::string::npos) << run.err;
      }
    }
  }
}

TEST(ModelTable, TheProgramsModelLinesNameEveryRowAndItsOptions) {
  const CliRun run = RunCli({"--help"});
  const std::string flat = Flat(run.out);
  for (const std::unique_ptr<ModelFace>& face : ModelFaces()) {
    EXPECT_NE(flat.find(std::string(face->Name())), std::string::npos);
    for (const Param* p : face->OwnParams()) {
      EXPECT_NE(flat.find(OptionName(*p) + " LIST"), std::string::npos) << flat;
    }
  }
  std::istringstream lines(ModelLines());
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 79U) << line;
    EXPECT_NE(run.out.find(line), std::string::npos) << line;
  }
}

// The man page's list of models (.SS Models) holds one entry per row, in the
// table's order, each with its own options.
TEST(ModelTable, TheManPagesModelsAreTheTablesRows) {
  std::ifstream page(ZX_MAN_PAGE);
  ASSERT_TRUE(page) << ZX_MAN_PAGE;
  std::vector<std::string> entries;
  bool inModels = false;
  bool entryNext = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SS ", 0) == 0 || line.rfind(".SH ", 0) == 0) inModels = line == ".SS Models";
    if (!inModels) continue;
    if (entryNext) entries.push_back(line);
    entryNext = line == ".TP";
  }
  const std::span<const std::unique_ptr<ModelFace>> faces = ModelFaces();
  ASSERT_EQ(entries.size(), faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) {
    std::string expected = ".B " + std::string(faces[i]->Name());
    std::vector<const Param*> options(faces[i]->OwnParams().begin(), faces[i]->OwnParams().end());
    if (&faces[i]->Target() != &param::kGos) options.push_back(&faces[i]->Target());
    for (std::size_t k = 0; k < options.size(); ++k) {
      const std::string escaped = "\\-\\-" + OptionName(*options[k]).substr(2);
      expected += (k == 0 ? " " : "\\fB ") + escaped + " \\fILIST";
    }
    EXPECT_EQ(entries[i], expected);
  }
}

using Record = testing::CsvRecord;
using testing::CsvRecords;
using testing::ExpectRelative;
using testing::NumberIn;

// P(wait), the mean delays and, with --t, P(delay > t) of given agents.
TEST(ModelTable, BlockingErlangCAgreesWith50Digits) {
  struct Case {
    double load;
    double circuits;
    std::vector<double> t;
  };
  std::vector<Case> cases = {
      {40, 46, {}},          // MODELS.md's check values
      {40, 46, {1.0 / 12}},  // SL(20 s) with AHT 240 s
      {10, 10.5, {0, 2}},    // real counts
      {1e6, 1001000, {0.001}},
  };
  std::mt19937_64 random(20260102);
  std::uniform_real_distribution<double> logLoad(-2, 6);
  std::uniform_real_distribution<double> spare(0.01, 3);
  std::uniform_real_distribution<double> threshold(0, 2);
  for (int i = 0; i < 60; ++i) {
    const double load = std::pow(10.0, logLoad(random));
    cases.push_back({load, std::ceil(load + spare(random) * std::sqrt(load)), {threshold(random)}});
  }
  for (const Case& c : cases) {
    std::vector<std::string> args = {"blocking",   "erlang-c",
                                     "--erlangs",  RoundTripText(c.load),
                                     "--circuits", RoundTripText(c.circuits),
                                     "--format",   "csv"};
    std::string list;
    for (const double t : c.t) list += (list.empty() ? "" : ",") + RoundTripText(t);
    if (!c.t.empty()) args.insert(args.end(), {"--t", list});
    SCOPED_TRACE(ref::Describe("erlang-c", c.load, c.circuits));
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err << run.out;
    const std::vector<Record> records = CsvRecords(run.out);
    ASSERT_EQ(records.size(), std::max<std::size_t>(c.t.size(), 1));
    EXPECT_EQ(records[0].count("p_delay_beyond"), c.t.empty() ? 0U : 1U) << run.out;
    for (std::size_t k = 0; k < records.size(); ++k) {
      const Record& r = records[k];
      const ref::Real wait = ref::ErlangC(c.circuits, c.load);
      EXPECT_TRUE(ref::Close(NumberIn(r, "p_wait"), wait, "p_wait"));
      EXPECT_EQ(NumberIn(r, "carried_load"), std::min(c.load, c.circuits));
      if (c.circuits > c.load) {
        const ref::Real spareServers = ref::Real(c.circuits) - ref::Real(c.load);
        EXPECT_TRUE(ref::Close(NumberIn(r, "all_calls_delay"), wait / spareServers, "all"));
        EXPECT_TRUE(ref::Close(NumberIn(r, "delayed_calls_delay"), 1 / spareServers, "delayed"));
      }
      if (!c.t.empty()) {
        EXPECT_TRUE(ref::Close(NumberIn(r, "p_delay_beyond"),
                               ref::ErlangCDelayBeyond(c.circuits, c.load, c.t[k]), "beyond"));
      }
    }
  }
}

// Loads and counts beyond the one bound are refused naming the option, the
// value given and the bound, in every model alike; values within it whose
// answer lies beyond it say so on their row.
// The man page's paragraph on the trunk channels' bandwidth names the rows
// whose circuits are trunk channels, in their order, before it says what
// they are.
TEST(ModelTable, TheManPagesTrunkChannelsAreTheTablesRows) {
  std::ifstream page(ZX_MAN_PAGE);
  ASSERT_TRUE(page) << ZX_MAN_PAGE;
  std::vector<std::string> named;
  bool inSection = false;
  for (std::string line; std::getline(page, line);) {
    if (line.rfind(".SS ", 0) == 0 || line.rfind(".SH ", 0) == 0) {
      inSection = line == ".SS Bandwidth of the trunk channels";
    }
    if (!inSection) continue;
    if (line.rfind("are trunk channels", 0) == 0) break;
    std::istringstream words(line);
    std::string macro;
    std::string name;
    if (words >> macro >> name && (macro == ".B" || macro == ".BR")) named.push_back(name);
  }
  std::vector<std::string> expected;
  for (const engine::EngineModel& row : engine::EngineModels()) {
    if (row.trunkChannels) expected.emplace_back(row.name);
  }
  EXPECT_EQ(named, expected);
}

TEST(ModelTable, OneBoundNamedWithTheOptionAndValueGiven) {
  const std::string bound = engine::BoundText(engine::kMaxLoad);
  EXPECT_EQ(ParseNumber(bound), engine::kMaxLoad);
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  // in the error stream, or on the row
  } cases[] = {
      {{"blocking", "erlang-b", "--erlangs", "5", "--circuits", "2e9"},
       2,
       "--circuits: 2000000000 is refused: must be at least 0 and at most 1e9"},
      {{"blocking", "extended-erlang-b", "--retry-percent", "10", "--erlangs", "5", "--circuits",
        "2e9"},
       2,
       "--circuits: 2000000000 is refused: must be at least 0 and at most 1e9"},
      {{"blocking", "erlang-b", "--erlangs", "5", "--circuits", "1e9"}, 0, ""},
      {{"blocking", "extended-erlang-b", "--retry-percent", "10", "--erlangs", "5", "--circuits",
        "1e9"},
       0,
       ""},
      {{"size", "extended-erlang-b", "--retry-percent", "10", "--erlangs", "1e9", "--gos", "0.5"},
       1,
       "at most 1e9 Erlangs"},
      {{"size", "poisson", "--erlangs", "1000000000.001", "--gos", "0.01"},
       2,
       "--erlangs: 1000000000.001 is refused: must be greater than 0 and at most 1e9"},
      {{"size", "erlang-b", "--ccs", "4e10", "--gos", "0.01"},
       2,
       "--ccs: 40000000000 is refused: must be greater than 0 and at most 36000000000 (1e9 "
       "Erlangs)"},
      {{"reverse", "engset", "--sources", "40", "--gos", "0.01", "--circuits", "2e9"},
       2,
       "--circuits: 2000000000 is refused: must be a whole number of circuits from 1 to 1e9"},
      {{"table", "erlang-b", "--erlangs", "5", "--circuits", "1e9:1000000001"},
       2,
       "--circuits: 1000000001 is refused: must be at least 0 and at most 1e9"},
      {{"reverse", "erlang-b", "--gos", "0.5", "--circuits", "1e9"},
       1,
       "the largest load --circuits 1000000000 carry at --gos 0.5 is 1999999998 Erlangs: the "
       "engine takes at most 1e9 Erlangs"},
      // The parse messages name the option and what was given.
      {{"size", "erlang-b", "--erlangs=", "--gos=0.01"},
       2,
       "--erlangs: '--erlangs=' gives no value; write a value after the ="},
      {{"size", "erlang-b", "--erlangs", "1e999999", "--gos", "0.01"},
       2,
       "--erlangs: '1e999999' is too large: a number's size is at most about 1.8e308"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.01,-1e400"},
       2,
       "--gos: '-1e400' is too large"},
      {{"size", "erlang-b", "--erlangs", "5", "--gos", "0.0x1"},
       2,
       "--gos: '0.0x1' is not a number"},
      // Where the queue grows without end no delay has a value: the row says
      // so rather than leave its cells empty.
      {{"blocking", "erlang-c", "--erlangs", "5", "--circuits", "3,5", "--t", "0.5"},
       1,
       "5 Erlangs on 3 circuits: all_calls_delay has no finite value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args.back());
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.status, c.status) << run.out << run.err;
    const std::string& where = c.status == 2 ? run.err : run.out;
    EXPECT_NE(where.find(c.message), std::string::npos) << where;
  }
}

}  // namespace
}  // namespace zx
