// The charts as a reader gets them: well-formed SVG, drawn by a real renderer
// with every curve in its colour inside the plot and nothing beyond the
// chart's bounds, and csv that reads back to the points drawn.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "plot/blocking_chart.h"
#include "plot/capacity_chart.h"
#include "plot/chart_input.h"
#include "plot/curve_sampler.h"
#include "plot/figure.h"
#include "plot/figure_layout.h"
#include "plot/palette.h"
#include "plot/service_level_chart.h"
#include "plot/svg_document.h"
#include "plot/text_extent.h"
#include "svg_picture.h"

namespace zx::plot {
namespace {

using testing::Picture;
using testing::Rgba;

// Erlang B by its recurrence, exact at whole n, and the charts' usual
// inputs computed from it here, as the engine would compute them.
double ErlangB(double circuits, double load) {
  // The recurrence runs on the inverse of the blocking, starting at 1 because a group without
  // circuits blocks every call. At 1 E the inverse goes 1, 2, 5, so two circuits block 0.2. A
  // fractional count is cut to the whole number below it.
  double inverse = 1;
  for (int n = 1; n <= static_cast<int>(circuits); ++n) {
    inverse = 1 + inverse * n / load;
  }
  return 1 / inverse;
}

double ServersNeeded(double load, double gos) {
  // Blocking falls towards 0 as circuits are added, so the loop ends for a gos above 0. Counting
  // up from 0 makes the result the first count that meets it, such as 11 for 5 E at 0.01.
  double n = 0;
  while (ErlangB(n, load) > gos) {
    ++n;
  }
  return n;
}

double LargestLoad(double circuits, double gos) {
  double low = 0;
  // The upper end must block more than gos for the bisection to close in on the limit. For one
  // circuit it is 21 E, where blocking is 21/22, far above the GoS values used here.
  double high = circuits + 10 * std::sqrt(circuits) + 10;
  // A hundred halvings take the interval down to the resolution of a double.
  for (int i = 0; i < 100; ++i) {
    const double middle = (low + high) / 2;
    (ErlangB(circuits, middle) <= gos ? low : high) = middle;
  }
  // low has only ever moved to loads that meet gos, so the returned load meets it too; high would
  // lie just past the limit.
  return low;
}

BlockingChart BlockingByCircuits(const std::vector<double>& loads) {
  BlockingChart chart;
  chart.model = "Erlang B";
  chart.keyColumn = "load";
  chart.from = 1;
  chart.to = 60;
  chart.gos = {0.01, 0.05};
  for (const double load : loads) {
    BlockingCurve curve{RoundedLabel(load, 6) + " E", load, {}, {}};
    // The third range field asks for whole counts, the only ones at which ErlangB is exact. The
    // view comes from the chart's own GoS values, so gos has to be set before this loop.
    curve.points = SampleCurve([load](double n) { return ErlangB(n, load); },
                               {chart.from, chart.to, true}, BlockingCurveView(chart.gos));
    for (const double gos : chart.gos) {
      // The crossings come from the recurrence and not from the samples, so the csv test can
      // compare them for exact equality.
      const double n = ServersNeeded(load, gos);
      curve.crossings.push_back({gos, {n, ErlangB(n, load)}});
    }
    chart.curves.push_back(std::move(curve));
  }
  return chart;
}

BlockingChart BlockingByLoad() {
  BlockingChart chart;
  chart.model = "Erlang B";
  chart.against = BlockingAgainst::kLoad;
  chart.keyColumn = "circuits";
  // The range starts above 0 because ErlangB divides by the load.
  chart.from = 0.5;
  chart.to = 40;
  chart.gos = {0.01};
  for (const double circuits : {10.0, 20.0, 30.0}) {
    BlockingCurve curve{CountLabel(circuits) + " circuits", circuits, {}, {}};
    curve.points = SampleCurve([circuits](double a) { return ErlangB(circuits, a); },
                               {chart.from, chart.to, false}, BlockingCurveView(chart.gos));
    // The blocking stored with this load is evaluated at the load itself, so it comes out at or a
    // hair below 0.01.
    const double load = LargestLoad(circuits, 0.01);
    curve.crossings.push_back({0.01, {load, ErlangB(circuits, load)}});
    chart.curves.push_back(std::move(curve));
  }
  return chart;
}

CapacityChart Capacity(bool perCircuit) {
  CapacityChart chart;
  chart.model = "Erlang B";
  chart.from = 1;
  chart.to = 300;
  chart.perCircuit = perCircuit;
  for (const double gos : {0.001, 0.01, 0.05}) {
    // Dividing by n is possible because the range starts at 1. The lambda holds gos and perCircuit
    // by value and so does not depend on the loop variable.
    const auto load = [gos, perCircuit](double n) {
      return LargestLoad(n, gos) / (perCircuit ? n : 1);
    };
    chart.curves.push_back(
        {"GoS " + TickLabel(gos), gos, SampleCurve(load, {chart.from, chart.to, true}, {}, 120)});
  }
  return chart;
}

// Erlang C at 40 E (300 calls of 240 s in 30 min), 80 % within 20 s.
StaffingPoint ErlangC(double agents) {
  constexpr double kLoad = 40;
  constexpr double kAht = 240;
  constexpr double kSeconds = 20;
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // With no more agents than Erlangs the queue grows without limit and has no steady state, which
  // NaN stands for. It also keeps the divisions by agents - kLoad below away from 0.
  if (agents <= kLoad) {
    return {agents, kNaN, kNaN};
  }
  const double b = ErlangB(agents, kLoad);
  // This is the Erlang C probability of waiting, derived from the Erlang B blocking b at the same
  // load and agent count.
  const double wait = agents * b / (agents - kLoad * (1 - b));
  // The service level takes away the calls that wait longer than kSeconds. For 46 agents the
  // exponent is -(46 - 40) * 20 / 240 = -0.5. The second value is the mean wait over all calls,
  // those answered at once included.
  return {agents, 1 - wait * std::exp(-(agents - kLoad) * kSeconds / kAht),
          wait * kAht / (agents - kLoad)};
}

ServiceLevelChart ServiceLevel() {
  ServiceLevelChart chart;
  chart.model = "Erlang C, 300 calls in 30 min, AHT 240 s";
  // The range starts below the 40 E of load on purpose, so that the first eleven counts, 30 to 40,
  // are unstable and carry NaN.
  chart.from = 30;
  chart.to = 70;
  StaffingCurve curve{"", 0, {0.8, 20}, {}, std::nullopt, {}, {}};
  for (double n = chart.from; n <= chart.to; ++n) {
    curve.points.push_back(ErlangC(n));
    // A comparison with NaN is false, so an unstable count cannot become the first meeting. Once
    // set, firstMeeting is left alone, which keeps the smallest count that reaches 80 %.
    if (!curve.firstMeeting && curve.points.back().serviceLevel >= 0.8) {
      curve.firstMeeting = curve.points.back();
    }
  }
  chart.cases.push_back(curve);
  return chart;
}

// Charts that press on the layout: long texts, eight curves, huge numbers.
Figure Crowded() {
  // Eight curves is the most CheckCurveCount lets through, so the legend is as full as it can get.
  Figure figure = BlockingFigure(BlockingByCircuits({1, 2, 4, 8, 16, 24, 32, 40}));
  figure.title =
      "Extended Erlang B with 95 % of the blocked callers retrying: blocking against circuits "
      "for loads from 1 E to 40 E, with every GoS a planner has ever asked for and then some "
      "more words to wrap onto a fourth line that must be cut";
  // The characters <, & and the quotes have a meaning in XML, so this legend also tests that text
  // is escaped on its way into the SVG.
  figure.curves[3].legend = "A legend much longer than any reasonable one <&> \"quoted\" text";
  figure.y.label = "Blocking probability of a call offered in the busy hour of the day";
  return figure;
}

Figure LongLegends() {
  Figure figure = BlockingFigure(BlockingByCircuits({1, 2, 4, 8, 16, 24, 32, 40}));
  for (FigureCurve& curve : figure.curves) {
    // Each of the eight legends runs to more than 200 characters of the broad letters W and M. The
    // escaped bytes are a single three-byte UTF-8 character.
    curve.legend = "WWWWWWWWWW " + std::string(200, 'M') + " \xE2\x89\xA4 end";
  }
  return figure;
}

Figure Huge() {
  CapacityChart chart;
  chart.model = "Erlang B";
  chart.from = 1;
  chart.to = 2e6;
  // A closed formula replaces LargestLoad here, which at 2e6 circuits would need 100 bisection
  // steps of two million recurrence steps each for one value. At n = 1 it gives -1.33, which lies
  // below the load axis starting at 0.
  chart.curves.push_back({"GoS 0.01", 0.01,
                          SampleCurve([](double n) { return n - 2.33 * std::sqrt(n); },
                                      {chart.from, chart.to, true})});
  Figure figure = CapacityFigure(chart);
  // No curve uses this second axis; it is added so that the right side has to find room for
  // nine-digit numbers too.
  figure.y2 = FigureAxis{"Load per circuit (E)", ScaleKind::kLinear, 0, 123456789, false, 1};
  return figure;
}

struct Example {
  const char* name;
  Figure figure;
};

// The figures are built afresh on each call, so a test cannot disturb another through them. The
// names appear in failure messages and in the names of dumped files.
std::vector<Example> Examples() {
  return {
      {"blocking against circuits", BlockingFigure(BlockingByCircuits({5, 10, 20}))},
      {"blocking against load", BlockingFigure(BlockingByLoad())},
      {"capacity", CapacityFigure(Capacity(false))},
      {"capacity per circuit", CapacityFigure(Capacity(true))},
      {"service level", ServiceLevelFigure(ServiceLevel())},
      {"crowded", Crowded()},
      {"long legends", LongLegends()},
      {"huge", Huge()},
  };
}

// The colour must have the form #rrggbb: channel i is the two hexadecimal digits from position 1 +
// 2 * i, so green is read from positions 3 and 4.
bool Near(const Rgba& pixel, std::string_view colour) {
  const auto channel = [&](std::size_t i) {
    int value = 0;
    const char* first = colour.data() + 1 + 2 * i;
    std::from_chars(first, first + 2, value, 16);
    return value;
  };
  constexpr int kTolerance = 12;
  // Nearly transparent pixels are refused whatever their colour, and the tolerance allows for
  // small rounding by the renderer. Pixels blended further towards the background do not count as
  // the curve's colour.
  return pixel.a > 200 && std::abs(pixel.r - channel(0)) <= kTolerance &&
         std::abs(pixel.g - channel(1)) <= kTolerance &&
         std::abs(pixel.b - channel(2)) <= kTolerance;
}

// Pixels with ink (anything not fully transparent) outside the rectangle.
int InkOutside(const Picture& picture, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // The right and bottom edges are exclusive, so a rectangle from 400 to 1200 covers exactly
      // 800 columns.
      const bool inside = x >= left && x < right && y >= top && y < bottom;
      count += (!inside && picture.At(x, y).a != 0) ? 1 : 0;
    }
  }
  return count;
}

TEST(Charts, AreWellFormedSvgOfTheReportSize) {
  const char* dump = std::getenv("ZX_CHART_DUMP");  // a folder to leave the examples in
  for (const Example& example : Examples()) {
    const std::string svg = FigureSvg(example.figure);
    if (dump != nullptr) {
      // The file is written before the checks, so a chart that fails them can still be looked at.
      std::ofstream(std::string(dump) + "/" + example.name + ".svg") << svg;
    }
    // This has to stop the test on failure, because a document that does not parse may have no
    // root element for the lines below to read.
    ASSERT_EQ(testing::XmlError(svg), "") << example.name;
    tinyxml2::XMLDocument document;
    document.Parse(svg.c_str());
    const tinyxml2::XMLElement* root = document.RootElement();
    EXPECT_STREQ(root->Attribute("width"), "800") << example.name;
    EXPECT_STREQ(root->Attribute("height"), "500") << example.name;
    EXPECT_NE(std::string(root->Attribute("font-family")).find("sans-serif"), std::string::npos);
    EXPECT_LT(svg.size(), 200000u) << example.name;
  }
}

TEST(Charts, DrawEveryCurveInItsColourInsideThePlot) {
  for (const Example& example : Examples()) {
    const Picture picture = testing::RenderSvg(FigureSvg(example.figure));
    ASSERT_EQ(picture.width, 800);
    ASSERT_EQ(picture.height, 500);
    const PlotArea plot = FigurePlotArea(example.figure);
    for (std::size_t c = 0; c < example.figure.curves.size(); ++c) {
      if (!example.figure.curves[c].drawn) {
        continue;  // drawn as another curve, the same
      }
      const std::string_view colour = StyleOf(example.figure, c).colour;
      int inside = 0;
      int strayBelowLegend = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
          if (!Near(picture.At(x, y), colour)) {
            continue;
          }
          const bool inPlot = x >= plot.left && x <= plot.left + plot.width && y >= plot.top &&
                              y <= plot.top + plot.height;
          inside += inPlot ? 1 : 0;
          // A curve's colour may also appear above the plot, in the legend, so pixels outside
          // count as stray only from more than 2 pixels below the plot's top edge.
          strayBelowLegend += (!inPlot && y > plot.top + 2) ? 1 : 0;
        }
      }
      EXPECT_GE(inside, 20) << example.name << ": curve " << c << " (" << colour << ")";
      EXPECT_EQ(strayBelowLegend, 0) << example.name << ": curve " << c << " leaves the plot";
    }
  }
}

TEST(Charts, PutNoInkBeyondTheirBounds) {
  for (const Example& example : Examples()) {
    // On a canvas of the chart's own size, anything running over the edge would be cut off and go
    // unnoticed. Centring 800 by 500 on 1600 by 1000 puts the chart at (1600 - 800) / 2 = 400 and
    // (1000 - 500) / 2 = 250, hence the rectangle below.
    const Picture picture =
        testing::RenderSvg(testing::CentredOnDoubleCanvas(FigureSvg(example.figure), 800, 500));
    ASSERT_EQ(picture.width, 1600);
    EXPECT_EQ(InkOutside(picture, 400, 250, 1200, 750), 0) << example.name;
    // Finding no ink outside would prove nothing if the chart were blank, so its top left corner
    // must have been painted.
    EXPECT_NE(picture.At(400, 250).a, 0) << example.name << ": the chart is not where expected";
  }
}

// The counterpart to the test above: InkOutside must report a text that starts 40 pixels before
// the right edge and runs past it. Otherwise the zero expected there could come from a check that
// sees nothing.
TEST(Charts, TheBoundsCheckSeesTextRunningOff) {
  SvgDocument svg(800, 500, "off", "DejaVu Sans, Arial, Helvetica, sans-serif");
  svg.Rect(0, 0, 800, 500, "#ffffff");
  svg.Text({760, 30}, "runs off the right edge", {});
  const Picture picture =
      testing::RenderSvg(testing::CentredOnDoubleCanvas(svg.Finish(), 800, 500));
  EXPECT_GT(InkOutside(picture, 400, 250, 1200, 750), 50);
}

// The ink a text leaves, measured on the renderer, never exceeds the width
// the layout counts on.
TEST(TextWidth, IsAtLeastTheRenderedWidth) {
  const std::string texts[] = {
      "0123456789",
      "1e-6 0.0005 1500000",
      "Offered load per circuit (E)",
      "WWWMMM mmm www %%%",
      "iiil ;: ,.|!",
      "GoS 0.01 \xE2\x89\xA4 5 \xE2\x80\x94 \xC3\xA9t\xC3\xA9",
      "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
      "abcdefghijklmnopqrstuvwxyz",
      "@#&*+=<>~^_{}[]()?/\\\"'`$",
  };
  for (const bool bold : {false, true}) {
    for (const double size : {11.0, 12.0, 16.0}) {
      for (const std::string& text : texts) {
        // The canvas is much wider than the texts need, so their ink is not cut off at the right
        // edge and measured too short.
        SvgDocument svg(1600, 60, "width", "DejaVu Sans, Arial, Helvetica, sans-serif");
        svg.Text({10, 40}, text, {size, TextAnchor::kStart, bold, "#000000", 0, false, ""});
        const Picture picture = testing::RenderSvg(svg.Finish());
        int right = 0;
        for (int y = 0; y < picture.height; ++y) {
          for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a != 0) {
              // right ends up one past the last column with ink, and 0 if nothing was drawn, which
              // then fails the lower limit below.
              right = std::max(right, x + 1);
            }
          }
        }
        const double estimate = TextWidth(text, size, bold);
        // The text starts at x = 10, so that offset comes off the measured edge before it is
        // compared with the estimate.
        EXPECT_LE(right - 10, estimate) << text << " at " << size << (bold ? " bold" : "");
        // Without a lower limit an absurdly large estimate would pass; the ink must fill at least
        // 60 % of it.
        EXPECT_GE(right - 10, estimate * 0.6) << text << ": far wider than it draws";
      }
    }
  }
}

// Splits at each comma and knows nothing of quoted cells, so it suits only csv whose cells hold no
// commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos;
         start = comma + 1) {
      cells.push_back(line.substr(start, comma - start));
    }
    // What follows the last comma is added even when empty. A row such as "5,9,0.04," therefore
    // has four cells, and the tests rely on that to see an empty last column.
    cells.push_back(line.substr(start));
    rows.push_back(cells);
  }
  return rows;
}

// The pointer check catches text left over after the number. An empty cell passes it but leaves
// the NaN in place, which then fails any equality the caller expects.
double Number(const std::string& cell) {
  double value = std::numeric_limits<double>::quiet_NaN();
  const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
  EXPECT_EQ(result.ptr, cell.data() + cell.size()) << "'" << cell << "'";
  return value;
}

TEST(ChartCsv, BlockingRowsReadBackToThePointsAndTheCrossings) {
  const BlockingChart chart = BlockingByCircuits({5, 10, 20});
  const Figure figure = BlockingFigure(chart);
  const auto rows = CsvRows(FigureCsv(figure));
  ASSERT_EQ(rows.front(), (std::vector<std::string>{"load", "circuits", "blocking", "gos"}));
  std::size_t points = 0;
  std::vector<Crossing> crossings;
  std::vector<double> crossingLoads;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), 4u);
    // The gos column tells the two kinds of row apart: it is empty for a curve's point and filled
    // for a crossing.
    if (rows[r][3].empty()) {
      // A point of its curve, exactly as given.
      const double load = Number(rows[r][0]);
      // The load is looked up by exact equality, which works only because the csv writes doubles
      // so that they read back unchanged.
      const auto& curve = *std::find_if(chart.curves.begin(), chart.curves.end(),
                                        [&](const BlockingCurve& c) { return c.key == load; });
      const Point p{Number(rows[r][1]), Number(rows[r][2])};
      EXPECT_TRUE(std::any_of(curve.points.begin(), curve.points.end(),
                              [&](const Point& q) { return q.x == p.x && q.y == p.y; }))
          << p.x << " " << p.y;
      ++points;
    } else {
      crossingLoads.push_back(Number(rows[r][0]));
      crossings.push_back({Number(rows[r][3]), {Number(rows[r][1]), Number(rows[r][2])}});
    }
  }
  std::size_t given = 0;
  for (const BlockingCurve& curve : chart.curves) {
    given += curve.points.size();
  }
  // Equal counts show that no sample was lost: each row matched a sample above, and 60 whole
  // counts at most stay far below the limit on points per curve.
  EXPECT_EQ(points, given);
  // The servers needed: 10 E at 1 % needs 18 circuits, and so on.
  ASSERT_EQ(crossings.size(), 6u);
  // Each entry holds load, GoS and servers needed. The comparison goes by position, so the rows
  // must come curve by curve, with the GoS values in the chart's order within each.
  const double expected[][3] = {{5, 0.01, 11},  {5, 0.05, 9},   {10, 0.01, 18},
                                {10, 0.05, 15}, {20, 0.01, 30}, {20, 0.05, 26}};
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    EXPECT_EQ(crossingLoads[i], expected[i][0]);
    EXPECT_EQ(crossings[i].gos, expected[i][1]);
    EXPECT_EQ(crossings[i].at.x, expected[i][2]);
    // Exact equality is justified, since the fixture stored the result of this same call with the
    // same arguments.
    EXPECT_EQ(crossings[i].at.y, ErlangB(expected[i][2], expected[i][0]));
  }
}

// The key column comes first where the curves have one, then x, the values and the marks. Capacity
// charts end without a mark column because CapacityFigure sets none, so their gos is the key. The
// service level fixture sets no key column, and its header starts with agents.
TEST(ChartCsv, NamesTheColumnsOfEachChart) {
  struct Case {
    const char* name;
    Figure figure;
    std::vector<std::string> header;
  } cases[] = {
      {"by load", BlockingFigure(BlockingByLoad()), {"circuits", "load", "blocking", "gos"}},
      {"capacity", CapacityFigure(Capacity(false)), {"gos", "circuits", "load"}},
      {"per circuit", CapacityFigure(Capacity(true)), {"gos", "circuits", "load_per_circuit"}},
      {"service level",
       ServiceLevelFigure(ServiceLevel()),
       {"agents", "service_level", "asa", "target"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CsvRows(FigureCsv(c.figure)).front(), c.header) << c.name;
  }
}

TEST(ChartCsv, ServiceLevelRowsPairBothCurvesAndMarkTheFirstCountMeetingTheTarget) {
  const auto rows = CsvRows(FigureCsv(ServiceLevelFigure(ServiceLevel())));
  // 30..40 agents are unstable at 40 E: no row; 41..70 one row each.
  ASSERT_EQ(rows.size(), 1 + 30 + 1u);
  EXPECT_EQ(rows[1][0], "41");
  // The loop stops one row short of the end, because the last row is the target's mark and not a
  // point.
  for (std::size_t r = 1; r + 1 < rows.size(); ++r) {
    const double agents = Number(rows[r][0]);
    EXPECT_EQ(Number(rows[r][1]), ErlangC(agents).serviceLevel);
    EXPECT_EQ(Number(rows[r][2]), ErlangC(agents).asa);
    EXPECT_EQ(rows[r][3], "");
  }
  // 46 agents: 83.9 %, as a planner checks by hand.
  EXPECT_EQ(rows.back()[0], "46");
  EXPECT_NEAR(Number(rows.back()[1]), 0.839, 0.0005);
  // The mark belongs to the service level curve, so its row leaves the asa cell empty.
  EXPECT_EQ(rows.back()[2], "");
  EXPECT_EQ(rows.back()[3], "0.8");
}

TEST(SampleStaffing, EvaluatesEachAgentCountOnceAtTheSamplersCounts) {
  std::map<double, int> asked;
  const auto evaluate = [&](double agents) {
    // operator[] creates a missing count at 0, so the map records both which agent counts were
    // asked for and how often.
    ++asked[agents];
    return ErlangC(agents);
  };
  const std::vector<StaffingPoint> points = SampleStaffing(evaluate, 1, 5000);
  EXPECT_LE(asked.size(), kDefaultEvaluations);
  EXPECT_EQ(points.size(), asked.size());
  for (const auto& [agents, times] : asked) {
    EXPECT_EQ(times, 1) << agents;
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StaffingPoint expected = ErlangC(points[i].agents);
    // The counts must rise strictly, which also rules out duplicates.
    EXPECT_TRUE(i == 0 || points[i - 1].agents < points[i].agents);
    // NaN does not equal itself, so unstable counts are compared by isnan and the others by exact
    // value.
    EXPECT_TRUE(std::isnan(expected.asa) ? std::isnan(points[i].asa)
                                         : points[i].asa == expected.asa);
  }
  // Where the queue turns stable, past 40 E, is found to the count.
  EXPECT_EQ(asked.count(40), 1u);
  EXPECT_EQ(asked.count(41), 1u);
}

TEST(Charts, RefuseWhatTheyCannotDraw) {
  BlockingChart nine = BlockingByCircuits({1, 2, 3, 4, 5, 6, 7, 8});
  // The eight loads are accepted on their own; the copy makes the ninth curve that goes one over
  // the limit.
  nine.curves.push_back(nine.curves.back());
  BlockingChart backwards = BlockingByCircuits({10});
  std::swap(backwards.from, backwards.to);
  BlockingChart zero = BlockingByCircuits({10});
  for (BlockingCurve& curve : zero.curves) {
    for (Point& p : curve.points) {
      p.y = 0;
    }
  }
  BlockingChart noWholeCircuit = BlockingByCircuits({10});
  // The curve still has its points from 1 to 60, so only the range can be the reason for the
  // refusal. No whole number lies between 3.2 and 3.8.
  noWholeCircuit.from = 3.2;
  noWholeCircuit.to = 3.8;
  BlockingChart badGos = BlockingByCircuits({10});
  badGos.gos.push_back(0);
  ServiceLevelChart fiveCases = ServiceLevel();
  fiveCases.keyColumn = "calls";
  fiveCases.cases.resize(5, fiveCases.cases.front());
  ServiceLevelChart unstable = ServiceLevel();
  unstable.cases.front().points.resize(5);  // only 30..34 agents, all unstable
  CapacityChart single = Capacity(false);
  single.to = single.from;
  Figure tooManyPoints = BlockingFigure(BlockingByCircuits({10}));
  // The padding happens after BlockingFigure has thinned its curves, so the surplus point survives
  // and it is FigureSvg that has to refuse it.
  tooManyPoints.curves.front().points.resize(kMaxCurvePoints + 1, {1, 0.5});

  struct Case {
    const char* name;
    std::function<void()> draw;
    const char* message;
  } cases[] = {
      {"nine curves", [&] { BlockingFigure(nine); },
       "load gives 9 values: a chart draws at most 8"},
      {"backwards", [&] { BlockingFigure(backwards); }, "circuits 60:1 runs backwards"},
      {"all zero", [&] { BlockingFigure(zero); }, "a log scale has nothing to show"},
      {"no whole circuit", [&] { BlockingFigure(noWholeCircuit); }, "holds no whole number"},
      {"GoS of 0", [&] { BlockingFigure(badGos); }, "a GoS is a probability"},
      {"five cases", [&] { ServiceLevelFigure(fiveCases); }, "at most 4 cases"},
      {"unstable", [&] { ServiceLevelFigure(unstable); }, "unstable at every agent count"},
      {"single value", [&] { CapacityFigure(single); }, "circuits 1:1 is a single value"},
      {"too many points", [&] { FigureSvg(tooManyPoints); }, "at most 2000 points"},
      {"no curve", [] { CheckCurveCount(0, "--erlangs"); }, "--erlangs gives no value"},
  };
  // The charts are captured by reference, so they have to stay alive and unchanged until this loop
  // has run. Each case must throw, and the message must contain the given text, so a refusal for a
  // different reason counts as a failure.
  for (const Case& c : cases) {
    try {
      c.draw();
      ADD_FAILURE() << c.name << ": drawn";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
          << c.name << ": " << error.what();
    }
  }
}

TEST(BlockingChart, ShowsTheGosAndNoMoreThanThreeDecadesBelowIt) {
  const Figure figure = BlockingFigure(BlockingByCircuits({10}));
  // The smallest GoS is 0.01, and three decades below it is 1e-5.
  EXPECT_EQ(figure.y.from, 1e-5);  // 1..60 circuits go far lower
  // The highest blocking is that of a single circuit, 10 / 11 or about 0.91, which rounds up to a
  // full decade at 1.
  EXPECT_EQ(figure.y.to, 1);
  ASSERT_EQ(figure.lines.size(), 2u);
  EXPECT_EQ(figure.lines[0].label, "GoS 0.01");

  // A chart whose curves stay high still reaches down to its GoS.
  BlockingChart high = BlockingByCircuits({10});
  high.to = 8;
  high.gos = {0.001};
  for (BlockingCurve& curve : high.curves) {
    // Eight circuits at 10 E still block about 34 % of the calls, so only the GoS of 0.001 can
    // pull the axis down to where it is expected.
    curve.points = SampleCurve([](double n) { return ErlangB(n, 10); }, {1, 8, true});
    // These crossings were computed for the fixture's GoS values, which this chart no longer has.
    curve.crossings.clear();
  }
  const Figure reaching = BlockingFigure(high);
  EXPECT_EQ(reaching.y.from, 0.001);
  EXPECT_EQ(reaching.y.to, 1);
}

// Every curve style prints: its colour keeps a contrast of 2:1 or more with
// white paper (WCAG's relative luminance), in colour and in greyscale alike.
TEST(Palette, EveryColourStandsOutOnWhitePaper) {
  for (std::size_t i = 0; i < kCurveStyleCount; ++i) {
    const std::string_view colour = CurveStyleAt(i).colour;
    // Undoes the sRGB encoding of one channel: a straight line near black and a power curve above
    // it, both giving 0 to 1.
    const auto linear = [&](std::size_t channel) {
      int value = 0;
      std::from_chars(colour.data() + 1 + 2 * channel, colour.data() + 3 + 2 * channel, value, 16);
      const double c = value / 255.0;
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double luminance = 0.2126 * linear(0) + 0.7152 * linear(1) + 0.0722 * linear(2);
    // White has a luminance of 1, hence 1 + 0.05 on top. A contrast of 2 allows a luminance of at
    // most 1.05 / 2 - 0.05 = 0.475.
    EXPECT_GE(1.05 / (luminance + 0.05), 2.0) << colour;
    // Each pair is compared once. The dashes must differ because two colours may turn into the
    // same grey in print.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(CurveStyleAt(i).dash, CurveStyleAt(j).dash) << i << " and " << j;
    }
  }
}

TEST(ClippedSegment, KeepsThePartInsideTheBox) {
  const layout::Box box{0, 0, 10, 10};
  // This line enters on the left and leaves on the right, so both of its ends have to move to the
  // edges.
  const auto across = layout::ClippedSegment({{-5, 5}, {15, 5}}, box);
  ASSERT_TRUE(across.has_value());
  EXPECT_DOUBLE_EQ(across->from.x, 0);
  EXPECT_DOUBLE_EQ(across->to.x, 10);
  EXPECT_DOUBLE_EQ(across->to.y, 5);
  const auto inside = layout::ClippedSegment({{2, 3}, {4, 8}}, box);
  ASSERT_TRUE(inside.has_value());
  EXPECT_DOUBLE_EQ(inside->from.y, 3);
  EXPECT_DOUBLE_EQ(inside->to.x, 4);
  EXPECT_FALSE(layout::ClippedSegment({{11, 0}, {11, 10}}, box).has_value());
  // The rectangle around this segment touches the box at (0, 0), but the segment itself passes the
  // corner by. Comparing extents alone would wrongly keep it.
  EXPECT_FALSE(layout::ClippedSegment({{-5, 0}, {0, -5}}, box).has_value());
  EXPECT_TRUE(layout::ClippedSegment({{10, 10}, {20, 20}}, box).has_value());  // the corner
}

}  // namespace
}  // namespace zx::plot
