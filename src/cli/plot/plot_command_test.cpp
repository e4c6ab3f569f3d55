// The plot command as a user runs it: the servers needed it marks are those
// size answers, its SVG parses and renders with every curve in its colour
// and nothing beyond the chart, -o writes a file or standard output, and
// what it cannot draw is a usage error that writes nothing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/framework/cli_test_run.h"
#include "plot/palette.h"
#include "svg_picture.h"

namespace zx {
namespace {

using testing::CliRun;
using testing::RunCli;

// A csv text as rows of cells by column name.
std::vector<std::map<std::string, std::string>> CsvRows(const std::string& text) {
  // Cells are split at bare commas, and quotes have no special meaning. The first line names the
  // columns, so the tests can ask for a cell by name with at(), which throws when the column is
  // missing.
  std::vector<std::map<std::string, std::string>> rows;
  std::istringstream in(text);
  std::vector<std::string> header;
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    // getline yields nothing after a final comma: "10,5,0.2," gives three cells, and this adds the
    // empty fourth. The grade column comes last and is empty on the plain points of a curve, so
    // without this line at() would throw on those rows.
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    if (header.empty()) {
      header = cells;
      continue;
    }
    std::map<std::string, std::string> row;
    // Stops at the shorter of the two, so a short row leaves its last columns out of the map
    // instead of reading past its cells.
    for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) row[header[i]] = cells[i];
    rows.push_back(row);
  }
  return rows;
}

// The first row of a command's csv answer, by column name.
std::map<std::string, std::string> Answer(const std::vector<std::string>& args) {
  std::vector<std::string> csv = args;
  csv.insert(csv.end(), {"--format", "csv"});
  const CliRun run = RunCli(csv);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so works only in void
  // functions. If no row came back, the empty map below makes the caller's at() throw, where
  // rows[0] would read from an empty vector.
  EXPECT_EQ(run.status, 0) << run.err;
  const auto rows = CsvRows(run.out);
  return rows.empty() ? std::map<std::string, std::string>{} : rows[0];
}

// Each model with its own option, and the option of its grades of service.
struct ModelArgs {
  // The model's name comes first and its own option with a value after it, so model[0] serves as
  // the trace and the whole list goes onto the command line in one piece.
  std::vector<std::string> model;
  std::string gosOption;
};

const std::vector<ModelArgs>& Models() {
  // Engset, extended Erlang B and Erlang C are given an option of their own, and Erlang C calls
  // its target --target instead of --gos. Tests that loop over this table must therefore take the
  // option from gosOption and not write --gos themselves.
  static const std::vector<ModelArgs> kModels = {
      {{"erlang-b"}, "--gos"},
      {{"poisson"}, "--gos"},
      {{"engset", "--sources", "150"}, "--gos"},
      {{"extended-erlang-b", "--retry-percent", "40"}, "--gos"},
      {{"erlang-c", "--t", "0.2"}, "--target"},
  };
  return kModels;
}

std::vector<std::string> Args(std::initializer_list<std::string> head, const ModelArgs& model,
                              std::initializer_list<std::string> tail) {
  // Gives the command words, then the model with its own option, then the options of the test, as
  // in plot blocking engset --sources 150 --erlangs 10.
  std::vector<std::string> args = head;
  args.insert(args.end(), model.model.begin(), model.model.end());
  args.insert(args.end(), tail);
  return args;
}

// Checks the marks of the blocking chart against the size command: a marked row holds a load and a
// grade, size is asked for the same pair, and both must name the same number of circuits.
TEST(PlotCommand, MarksTheServersNeededThatSizeAnswers) {
  for (const ModelArgs& model : Models()) {
    SCOPED_TRACE(model.model[0]);
    const CliRun plot = RunCli(Args({"plot", "blocking"}, model,
                                    {"--erlangs", "2.5,10,23.5,60", "--circuits", "1:120",
                                     model.gosOption, "0.001,0.01,0.05", "--format", "csv"}));
    ASSERT_EQ(plot.status, 0) << plot.err;
    int marks = 0;
    for (const auto& row : CsvRows(plot.out)) {
      // Dropping the two dashes turns --gos into the column name gos and --target into target. The
      // cell is filled on the marked crossings; the points of a curve leave it empty and are
      // skipped.
      const std::string gos = row.at(model.gosOption.substr(2));
      if (gos.empty()) continue;
      ++marks;
      const auto size =
          Answer(Args({"size"}, model, {"--erlangs", row.at("load"), model.gosOption, gos}));
      EXPECT_EQ(row.at("circuits"), size.at("circuits")) << row.at("load") << " E at " << gos;
    }
    // Four loads times three grades make 12 crossings, which must all lie within 1:120. Without
    // this count the loop would also pass on a chart that marks nothing.
    EXPECT_EQ(marks, 12);
  }
}

// Checks the largest loads in both places where they are drawn: as the curves of the capacity
// chart, and as the marks of the blocking chart with the load along x. The reverse command gives
// the expected value for both.
TEST(PlotCommand, DrawsTheLargestLoadsThatReverseAnswers) {
  for (const ModelArgs& model : Models()) {
    SCOPED_TRACE(model.model[0]);
    const CliRun capacity =
        RunCli(Args({"plot", "capacity"}, model,
                    {model.gosOption, "0.001,0.05", "--circuits", "1:100", "--format", "csv"}));
    ASSERT_EQ(capacity.status, 0) << capacity.err;
    const auto rows = CsvRows(capacity.out);
    ASSERT_EQ(rows.size(), 200U);  // every count of a short range
    // Takes rows 0, 7, 14 and so on up to 196, which is 29 of the 200, since each one costs a
    // further run of the command.
    for (std::size_t i = 0; i < rows.size(); i += 7) {
      const std::string gos = rows[i].at(model.gosOption.substr(2));
      const auto reverse = Answer(
          Args({"reverse"}, model, {model.gosOption, gos, "--circuits", rows[i].at("circuits")}));
      // The loads are compared as printed text, so a difference in the last digit or in the
      // rounding fails too.
      EXPECT_EQ(rows[i].at("load"), reverse.at("load")) << rows[i].at("circuits") << " at " << gos;
    }

    // Here the load is the range and the circuits are the list, so a mark is the largest load that
    // a circuit count carries within the grade. The 10 and the 40 circuits at one grade give the
    // two marks counted below.
    const CliRun blocking = RunCli(Args(
        {"plot", "blocking"}, model,
        {"--erlangs", "0:100", "--circuits", "10,40", model.gosOption, "0.01", "--format", "csv"}));
    ASSERT_EQ(blocking.status, 0) << blocking.err;
    int marks = 0;
    for (const auto& row : CsvRows(blocking.out)) {
      const std::string gos = row.at(model.gosOption.substr(2));
      if (gos.empty()) continue;
      ++marks;
      const auto reverse = Answer(
          Args({"reverse"}, model, {model.gosOption, gos, "--circuits", row.at("circuits")}));
      EXPECT_EQ(row.at("load"), reverse.at("load")) << row.at("circuits") << " circuits";
    }
    EXPECT_EQ(marks, 2);
  }
}

TEST(PlotCommand, WritesTheCsvOfEachChart) {
  struct Case {
    // The words after plot; the loop adds plot itself and the csv format.
    std::vector<std::string> args;
    // The columns depend on the arguments: the engset case gives no --gos and has no gos column,
    // and sl_percent appears with two service levels but not with one.
    std::string header;
  } cases[] = {
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "1:30", "--gos", "0.01"},
       "load,circuits,blocking,gos"},
      {{"blocking", "engset", "--sources", "20,40", "--erlangs", "10", "--circuits", "1:30"},
       "sources,circuits,call_congestion"},
      {{"blocking", "erlang-c", "--t", "0.1", "--erlangs", "10", "--circuits", "1:30", "--target",
        "0.01"},
       "load,circuits,p_delay_beyond,target"},
      {{"blocking", "erlang-b", "--erlangs", "0:30", "--circuits", "10,20", "--gos", "0.01"},
       "circuits,load,blocking,gos"},
      {{"capacity", "erlang-c", "--t", "0.2", "--target", "0.05,0.2", "--circuits", "1:30"},
       "target,circuits,load"},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "1:30", "--per-circuit"},
       "gos,circuits,load_per_circuit"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "38:60"},
       "agents,service_level,asa,target"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20,90/20", "--agents",
        "38:60", "--patience", "120"},
       "sl_percent,agents,service_level,asa,target"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"plot"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--format", "csv"});
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << c.header << ": " << run.err;
    // The text up to the first newline must equal the header exactly, so an extra or reordered
    // column fails.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.header);
    // Shows that points follow the header. The circuit and agent ranges of the table span 23
    // counts or more.
    EXPECT_GT(CsvRows(run.out).size(), 20U) << c.header;
  }
}

TEST(PlotCommand, ItsSvgParsesAndRendersInsideItsBounds) {
  const std::vector<std::vector<std::string>> charts = {
      {"plot", "blocking", "erlang-b", "--erlangs", "5,10,20", "--circuits", "1:60", "--gos",
       "0.001,0.01"},
      {"plot", "capacity", "extended-erlang-b", "--retry-percent", "0,50,90", "--gos", "0.01",
       "--circuits", "1:5000"},
      {"plot", "service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--agents",
       "38:60", "--patience", "60,600"},
  };
  for (const auto& args : charts) {
    SCOPED_TRACE(args[1]);
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // These checks are ASSERTs because the later steps build on them: the renderer needs
    // well-formed text, and the pixel bounds below hold for a picture of 800 x 500.
    ASSERT_EQ(testing::XmlError(run.out), "");
    const testing::Picture picture = testing::RenderSvg(run.out);
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 500);
    // A service-level chart of two cases draws each case in a colour of its
    // own, its service level solid and its ASA dashed.
    const std::size_t curves = args[1] == "service-level" ? 2 : 3;
    // The three loads of the first chart and the three retry percentages of the second make three
    // curves each; the patience values 60 and 600 make two cases on the third.
    for (std::size_t c = 0; c < curves; ++c) {
      const std::string_view colour = plot::CurveStyleAt(c).colour;
      int ink = 0;
      for (const testing::Rgba& pixel : picture.pixels) {
        // Reads one channel of a colour written as #rrggbb: two hex digits starting at position 1
        // for red, 3 for green and 5 for blue.
        const auto channel = [&](std::size_t i) {
          return std::stoi(std::string(colour.substr(1 + 2 * i, 2)), nullptr, 16);
        };
        // Counts a pixel that is nearly opaque and within 12 of the curve's colour in red, green
        // and blue, so slight blending or rounding in the renderer does no harm.
        ink += pixel.a > 200 && std::abs(pixel.r - channel(0)) <= 12 &&
                       std::abs(pixel.g - channel(1)) <= 12 && std::abs(pixel.b - channel(2)) <= 12
                   ? 1
                   : 0;
      }
      // The minimum is for ink of that colour anywhere in the picture, the legend included. The
      // check does not look at where the curve runs.
      EXPECT_GE(ink, 50) << "curve " << c << " (" << colour << ")";
    }
    // The chart's own frame would cut off whatever is drawn beyond it, so the chart is rendered
    // again in the middle of a canvas twice as wide and twice as high, where such ink stays
    // visible.
    const testing::Picture centred =
        testing::RenderSvg(testing::CentredOnDoubleCanvas(run.out, 800, 500));
    int outside = 0;
    for (int y = 0; y < centred.height; ++y) {
      for (int x = 0; x < centred.width; ++x) {
        // On that canvas of 1600 x 1000 the chart starts at 800 / 2 = 400 across and 500 / 2 = 250
        // down, and ends before 1200 and 750. Outside it, a pixel that is not fully transparent is
        // counted.
        const bool inside = x >= 400 && x < 1200 && y >= 250 && y < 750;
        outside += !inside && centred.At(x, y).a != 0 ? 1 : 0;
      }
    }
    EXPECT_EQ(outside, 0);
  }
}

class PlotOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name give each test a directory of its own, so tests running
    // side by side do not touch each other's files.
    directory = std::filesystem::temp_directory_path() /
                ("zx_plot_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  static std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps the bytes unchanged, so the contents can be compared with the captured
    // standard output.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Names neither a format nor an output, so it writes SVG to standard output until a test adds
  // -o.
  const std::vector<std::string> chart = {"plot", "capacity",   "erlang-b", "--gos",
                                          "0.01", "--circuits", "1:50"};
  std::filesystem::path directory;
};

TEST_F(PlotOutput, GoesToTheFileOfDashOOrToStandardOutput) {
  // This run without -o is the reference: -o - must print the same text, and a file must hold the
  // same bytes.
  const CliRun plain = RunCli(chart);
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_NE(plain.out.find("<svg"), std::string::npos);

  std::vector<std::string> dash = chart;
  dash.insert(dash.end(), {"-o", "-"});
  EXPECT_EQ(RunCli(dash).out, plain.out);

  const std::filesystem::path file = directory / "capacity.svg";
  // With a file already in place, the command has to replace its contents and not merely create a
  // file. The second round of the loop finds the chart of the first one there.
  std::ofstream(file) << "an older file, longer than nothing";
  for (const char* option : {"-o", "--output"}) {
    std::vector<std::string> toFile = chart;
    toFile.insert(toFile.end(), {option, file.string()});
    const CliRun run = RunCli(toFile);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Read(file), plain.out);
  }
}

TEST_F(PlotOutput, AFileThatCannotBeWrittenIsAWriteError) {
  // Three ways for the output to fail: on Linux /dev/full can be opened but refuses the data for
  // lack of space, the second path has no parent directory, and the third is itself a directory.
  // The whole message is compared, so it must name -o, the path and the system's reason.
  struct Case {
    std::string file;
    std::string message;
  } cases[] = {
      {"/dev/full", "zephrolantimax: write error: -o /dev/full: No space left on device\n"},
      {(directory / "missing" / "chart.svg").string(),
       "zephrolantimax: write error: -o " + (directory / "missing" / "chart.svg").string() +
           ": No such file or directory\n"},
      {directory.string(),
       "zephrolantimax: write error: -o " + directory.string() + ": Is a directory\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = chart;
    args.insert(args.end(), {"-o", c.file});
    const CliRun run = RunCli(args);
    // Status 1 stands for an output that could not be written, as against 2 for a usage error; the
    // chart asked for is a valid one.
    EXPECT_EQ(run.status, 1) << c.file;
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");
  }
}

TEST_F(PlotOutput, AUsageErrorWritesNoFile) {
  const std::filesystem::path file = directory / "never.svg";
  // The backwards range 50:1 is refused while the figure is made. Run creates the output file only
  // after that, so not even an empty file may be left behind.
  const CliRun run = RunCli(
      {"plot", "capacity", "erlang-b", "--gos", "0.01", "--circuits", "50:1", "-o", file.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The texts of an SVG chart, in the order drawn.
std::vector<std::string> SvgTexts(const std::string& svg) {
  std::vector<std::string> texts;
  // Each search resumes at the end tag just found, so the texts come out in document order. If an
  // end tag were missing, at would become npos and the loop would end. The contents are returned
  // raw, with entities left as they are.
  for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at)) {
    const std::size_t start = svg.find('>', at) + 1;
    const std::size_t end = svg.find("</text>", start);
    texts.push_back(svg.substr(start, end - start));
    at = end;
  }
  return texts;
}

// What a report's reader looks for on each chart: the answers and targets
// drawn, the axes' ticks in full, what the chart leaves out said.
TEST(PlotCommand, DrawsWhatAReportNeeds) {
  // The service-level cases all offer 300 calls of 240 s in the default 30 minutes: 300 x 240 /
  // 1800 = 40 E. Erlang C needs more agents than that, so its charts from 38 agents on must say
  // that 38 to 40 are unstable.
  struct Case {
    std::vector<std::string> args;
    // Dashes and signs outside ASCII are written as UTF-8 bytes. Where a digit follows one, the
    // string is split, because a hex escape takes in all the hex digits after it: the 40 of "40
    // agents" would otherwise become part of the last byte.
    std::vector<std::string> texts;  // each drawn as a text of its own
    // Compared with whole texts: "t = 0.1" must not stand alone although "t = 0.1 holding times"
    // is expected. With --ccs 360,720 the absent "10 E" is 360 / 36, the load in the unit that was
    // not entered.
    std::vector<std::string> absent;
  } cases[] = {
      // Every servers needed labelled.
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "1:35", "--gos", "0.01,0.02,0.05"},
       {"15", "17", "18", "GoS 0.01", "GoS 0.02", "GoS 0.05"},
       {}},
      {{"blocking", "erlang-b", "--erlangs", "12.35", "--circuits", "1:40", "--gos", "0.01,0.02"},
       {"20", "21"},
       {}},
      // Wide ranges on log axes, ticks in full.
      {{"blocking", "erlang-b", "--erlangs", "1000,10000,100000,1000000", "--circuits", "1:2000000",
        "--gos", "0.01"},
       {"1", "10", "100", "1,000", "100,000", "1,000,000", "9,970", "1,000,000 E"},
       {"1e6", "2e5", "1e6 E"}},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "1:2000000"},
       {"10", "1,000", "1,000,000", "0.1"},
       {"2e5", "1.2e6"}},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "1:2000000", "--linear-x"},
       {"500,000", "2,000,000"},
       {"10", "5e5", "2e6"}},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "0:2000000"},
       {"0", "1,000,000"},
       {"10"}},
      {{"blocking", "erlang-b", "--erlangs", "1:1000000", "--circuits", "10,100,1000", "--gos",
        "0.01"},
       {"1,000", "100,000", "4.461 E", "84.06 E", "971.2 E"},
       {}},
      // A largest load is never rounded up.
      {{"blocking", "erlang-b", "--erlangs", "0:50", "--circuits", "30", "--gos", "0.01"},
       {"20.33 E"},
       {"20.34 E"}},
      // Every target a sizing uses drawn, the deciding one said.
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "50/20", "--asa", "5",
        "--agents", "38:60"},
       {"48 agents", "target 50 % in 20 s", "ASA \xE2\x89\xA4 5 s (binding)",
        std::string("unstable at 38\xE2\x80\x93") + "40 agents"},
       {"target 50 % in 20 s (binding)"}},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--patience", "120",
        "--max-abandon-percent", "3", "--max-occupancy-percent", "85", "--agents", "30:60"},
       {"Abandoned", "Occupancy", "abandoned \xE2\x89\xA4 3 %",
        "occupancy \xE2\x89\xA4 85 % (binding)", "Service level, abandoned, occupancy (%)"},
       {}},
      // On finite lines the blocking with its cap.
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "50/20", "--lines", "50",
        "--max-blocking-percent", "2", "--agents", "30:50"},
       {"48 agents", "Blocked", "blocked \xE2\x89\xA4 2 % (binding)", "Service level, blocked (%)"},
       {"target 50 % in 20 s (binding)"}},
      // What the chart leaves out, said.
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--patience", "600",
        "--agents", "30:60"},
       {"ASA above 100 s not shown", "44 agents"},
       {}},
      // Crossings beyond the range said; a GoS line on the frame keeps its label.
      {{"blocking", "erlang-b", "--erlangs", "10,45", "--circuits", "1:60", "--gos", "0.001"},
       {"21", "for 45 E at GoS 0.001 (beyond 60)"},
       {}},
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "1:8", "--gos", "0.001"},
       {"GoS 0.001", "21 at GoS 0.001 (beyond 8)"},
       {}},
      // The model's words, the load as entered.
      {{"blocking", "erlang-c", "--t", "0,0.1,0.5,1", "--target", "0.2", "--erlangs", "20",
        "--circuits", "1:40"},
       {"t = 0.1 holding times", "26", "24", "23", "22", "target 0.2"},
       {"t = 0.1"}},
      {{"blocking", "erlang-b", "--ccs", "360,720", "--circuits", "1:40", "--gos", "0.01"},
       {"360 CCS", "720 CCS"},
       {"10 E"}},
      {{"blocking", "erlang-b", "--ccs", "0:1800", "--circuits", "20,30", "--gos", "0.01"},
       {"Offered load (CCS)", "433.1 CCS", "732.1 CCS", "1,800"},
       {"12.03 E"}},
      // Several cases: one legend entry each, and a measure they share once.
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20,90/10", "--agents",
        "38:60"},
       {"80 % in 20 s", "90 % in 10 s", "service level", "ASA", "46 agents", "49 agents",
        std::string("unstable at 38\xE2\x80\x93") + "40 agents"},
       {"Service level in 20 s, 80 % in 20 s"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"plot"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> texts = SvgTexts(run.out);
    std::string all;
    // All texts on one line, for the failure message to show what was drawn instead.
    for (const std::string& text : texts) all += text + " | ";
    for (const std::string& text : c.texts) {
      // A mark's label stands alone, or is listed in the marks table.
      const bool alone = std::find(texts.begin(), texts.end(), text) != texts.end();
      // A label that found no free place is listed under the legend, so a text that starts with
      // "Servers needed: " counts when it contains the label anywhere.
      const bool tabled = std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
        return t.rfind("Servers needed: ", 0) == 0 && t.find(text) != std::string::npos;
      });
      EXPECT_TRUE(alone || tabled)
          << c.args[0] << " " << c.args[2] << ": no text " << text << " in " << all;
    }
    for (const std::string& text : c.absent) {
      EXPECT_EQ(std::find(texts.begin(), texts.end(), text), texts.end())
          << c.args[0] << ": " << text << " drawn";
    }
  }
}

// Values that span nothing (loads near 0 on 0:1 circuits, a load of 1e-300 E)
// draw on an axis of the least span, in svg and csv alike.
TEST(PlotCommand, ValuesSpanningNothingDrawOnAMinimalAxis) {
  const std::vector<std::string> cases[] = {
      {"capacity", "erlang-b", "--gos", "1e-300", "--circuits", "0:1"},
      {"capacity", "poisson", "--gos", "1e-300", "--circuits", "0:1"},
      {"capacity", "extended-erlang-b", "--retry-percent", "50", "--gos", "1e-300", "--circuits",
       "0:1"},
      {"capacity", "erlang-c", "--t", "0", "--target", "1e-300", "--circuits", "0:1"},
      {"capacity", "erlang-b", "--gos", "1e-300", "--circuits", "0:1", "--per-circuit"},
      {"service-level", "--erlangs", "1e-300", "--aht", "240", "--sl", "80/20", "--agents", "1:10"},
  };
  for (const auto& chart : cases) {
    // The figure is made before either form is applied to it, so a refusal there would fail both,
    // while trouble in the drawing alone shows up with svg.
    for (const std::string format : {"svg", "csv"}) {
      std::vector<std::string> args = {"plot"};
      args.insert(args.end(), chart.begin(), chart.end());
      args.insert(args.end(), {"--format", format});
      const CliRun run = RunCli(args);
      EXPECT_EQ(run.status, 0) << chart[0] << " " << chart[1] << " " << format << ": " << run.err;
      EXPECT_NE(run.out, "") << chart[0] << " " << chart[1] << " " << format;
      if (format == "svg") {
        EXPECT_EQ(testing::XmlError(run.out), "") << chart[1];
      }
    }
  }
}

TEST(PlotCommand, RefusesWhatItCannotDrawAsAUsageError) {
  // Some messages follow from the numbers. 0.001:0.5:0.000001 gives 0.499 / 0.000001 + 1 = 499001
  // values. At 40 E the agents 39:41 leave just 41 above the load, and 1:40 leave none. Four
  // patience values with an abandonment curve make 4 x 3 = 12 curves, over the limit of 8.
  struct Case {
    std::vector<std::string> args;
    // A part of the error text and not all of it, so the test does not depend on the words around
    // it.
    std::string message;
  } cases[] = {
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "50:1"},
       "--circuits 50:1 runs backwards: FROM must be below TO"},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "5:5"},
       "--circuits 5:5 is a single value"},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "1:x"},
       "--circuits: '1:x' is no range FROM:TO"},
      {{"capacity", "erlang-b", "--gos", "0.01"}, "--circuits FROM:TO is required"},
      {{"capacity", "erlang-b", "--circuits", "1:50"}, "--gos LIST is required"},
      {{"capacity", "erlang-b", "--gos", "0.001:0.009:0.001", "--circuits", "1:50"},
       "--gos gives 9 values: a chart draws at most 8 curves"},
      {{"capacity", "erlang-b", "--gos", "0.001:0.5:0.000001", "--circuits", "1:50"},
       "--gos gives 499001 values"},
      {{"capacity", "engset", "--gos", "0.01", "--circuits", "1:50"}, "engset needs --sources"},
      {{"capacity", "erlang-b", "--sources", "20", "--gos", "0.01", "--circuits", "1:50"},
       "--sources: plot erlang-b takes no --sources"},
      {{"capacity", "erlang-c", "--t", "0.1", "--gos", "0.01", "--circuits", "1:50"},
       "--gos: plot erlang-c takes no --gos"},
      {{"capacity", "engset", "--sources", "20,30", "--gos", "0.01,0.02", "--circuits", "1:50"},
       "--gos and --sources both list several values"},
      {{"capacity", "erlang-b", "--gos", "1", "--circuits", "1:50"}, "--gos: 1 is refused"},
      {{"capacity", "mystery", "--gos", "0.01", "--circuits", "1:50"}, "model"},
      {{"blocking", "erlang-b", "--erlangs", "1", "--circuits", "1000:2000"},
       "a log scale has nothing to show"},
      {{"blocking", "erlang-b", "--erlangs", "10,20", "--circuits", "10,20"},
       "one of --circuits and --erlangs is the range FROM:TO"},
      {{"blocking", "erlang-b", "--erlangs", "10", "--ccs", "360", "--circuits", "1:20"},
       "not both"},
      {{"blocking", "erlang-b", "--circuits", "1:20"}, "give the load"},
      {{"blocking", "erlang-b", "--erlangs", "1:9", "--circuits", "1:20"},
       "--erlangs gives 9 values"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80", "--agents", "30:60"},
       "--sl: '80' is no service level: give PERCENT/SECONDS, as in 80/20"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "1:40"},
       "the queue is unstable at every agent count"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20,90/20,80/30,70/20,60/10",
        "--agents", "30:60"},
       "at most 4 cases"},
      {{"service-level", "--calls", "300", "--sl", "80/20", "--agents", "30:60"},
       "--aht SECONDS is required"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--agents", "30:60",
        "--format", "png"},
       "--format"},
      {{"blocking", "erlang-b", "--erlangs", "10", "--circuits", "1:40", "--gos", "1e-300"},
       "--gos 1e-300 would stretch the blocking axis over more than 30 decades"},
      {{"blocking", "erlang-c", "--t", "0.1", "--erlangs", "10", "--circuits", "1:40", "--target",
        "1e-40"},
       "--target 1e-40 would stretch"},
      {{"service-level", "--calls", "0", "--aht", "240", "--sl", "80/20", "--agents", "1:10"},
       "--calls 0: no traffic is offered"},
      {{"service-level", "--erlangs", "40", "--aht", "240", "--sl", "80/20", "--agents", "39:41"},
       "the queue is stable at only one agent count of the range"},
      {{"service-level", "--calls", "300", "--aht", "240", "--sl", "80/20", "--patience",
        "60,120,300,600", "--max-abandon-percent", "3", "--agents", "30:60"},
       "4 cases of 3 curves each"},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "0:100", "--log-x"},
       "--circuits 0:100 does not lie above 0, which a log axis needs"},
      {{"blocking", "erlang-b", "--erlangs", "1e-300:1", "--circuits", "10", "--log-x"},
       "spans more than 30 decades"},
      {{"capacity", "erlang-b", "--gos", "0.01", "--circuits", "1:100", "--log-x", "--linear-x"},
       "give --log-x or --linear-x, not both"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"plot"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.status, 2) << c.message << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Together with status 2 this shows that the refusal came before any of the chart was written.
    EXPECT_EQ(run.out, "") << c.message;
  }
}

}  // namespace
}  // namespace zx
