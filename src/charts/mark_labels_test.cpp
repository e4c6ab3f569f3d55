// Every mark of every chart carries its label, as a reader sees the chart:
// over a sweep of loads, grades of service and models, each mark's label is
// drawn (rendered ink where it stands), inside the plot, over no other label
// or mark, and nearer its own mark than any other; or, where marks crowd or
// lie beyond the axes, listed in the marks table.

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "charts/model_charts.h"
#include "charts/service_level_request.h"
#include "plot/figure.h"
#include "plot/figure_layout.h"
#include "plot/label_placer.h"
#include "plot/text_extent.h"
#include "svg_picture.h"

namespace zx::charts {
namespace {

using plot::layout::Box;

// A text and the box it fills; the box is computed from position, font size and anchor, not
// measured on the rendered picture.
struct DrawnText {
  std::string text;
  Box box;
};

// What the checks read back from the svg. Marks and labels are both keyed by the index into the
// figure's markers, which is how a label finds its own mark.
struct DrawnChart {
  std::map<std::size_t, plot::PixelPoint> marks;  // by marker index
  std::map<std::size_t, DrawnText> markLabels;    // by marker index
  std::vector<DrawnText> otherNotes;              // the reference lines' labels
  std::string table;                              // the marks table's lines, joined
  std::vector<plot::layout::Segment> curves;      // the polylines' segments
};

// Joins neighbouring points of an svg points list: "0,0 10,5 20,5" gives (0,0)-(10,5) and
// (10,5)-(20,5). A missing or empty list, or a single point, gives no segment.
std::vector<plot::layout::Segment> Segments(const char* points) {
  std::vector<plot::PixelPoint> at;
  std::istringstream in(points == nullptr ? "" : points);
  for (std::string pair; in >> pair;) {
    const std::size_t comma = pair.find(',');
    at.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
  }
  std::vector<plot::layout::Segment> segments;
  for (std::size_t i = 0; i + 1 < at.size(); ++i) {
    segments.push_back({at[i], at[i + 1]});
  }
  return segments;
}

// Splits the class attribute at each space, so that Collect can compare whole names: "mark-label"
// must not count as "mark". An element without the attribute gives an empty list.
std::vector<std::string> Classes(const tinyxml2::XMLElement* element) {
  std::vector<std::string> classes;
  const char* attribute = element->Attribute("class");
  std::string all = attribute == nullptr ? "" : attribute;
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t space = all.find(' ', start);
    // At the last name space is npos, and npos - start exceeds what is left, so substr takes the
    // rest of the string.
    classes.push_back(all.substr(start, space - start));
    start = space == std::string::npos ? all.size() : space + 1;
  }
  return classes;
}

// The index of a "mark-K" class, if the element has one.
std::optional<std::size_t> MarkIndex(const std::vector<std::string>& classes) {
  for (const std::string& c : classes) {
    // The digit test keeps "mark-label" from being read as an index, and the size test makes sure
    // there is a sixth character to look at. "mark-12" gives 12.
    if (c.rfind("mark-", 0) == 0 && c.size() > 5 && std::isdigit(c[5]) != 0) {
      return std::stoul(c.substr(5));
    }
  }
  return std::nullopt;
}

// Svg text without a text-anchor starts at its x, so its box must extend to the right from there.
plot::TextAnchor AnchorOf(const tinyxml2::XMLElement* text) {
  const char* anchor = text->Attribute("text-anchor");
  if (anchor == nullptr) {
    return plot::TextAnchor::kStart;
  }
  return std::string(anchor) == "end" ? plot::TextAnchor::kEnd : plot::TextAnchor::kMiddle;
}

// Walks the tree depth first, siblings by the loop and children by recursion, and adds what it
// finds to the chart. A null element ends a branch, so a leaf needs no test of its own.
void Collect(const tinyxml2::XMLElement* element, DrawnChart& chart) {
  for (; element != nullptr; element = element->NextSiblingElement()) {
    const std::string name = element->Name();
    const std::vector<std::string> classes = Classes(element);
    const bool isMark = std::find(classes.begin(), classes.end(), "mark") != classes.end();
    const bool isMarkLabel =
        std::find(classes.begin(), classes.end(), "mark-label") != classes.end();
    const bool isLineLabel =
        std::find(classes.begin(), classes.end(), "line-label") != classes.end();
    const bool isTable = std::find(classes.begin(), classes.end(), "marks-table") != classes.end();
    // Polylines count as curves whatever their class, since a label over one of them is hard to
    // read.
    if (name == "polyline") {
      const auto segments = Segments(element->Attribute("points"));
      chart.curves.insert(chart.curves.end(), segments.begin(), segments.end());
    } else if (name == "circle" && isMark) {
      // A mark without an index makes value() throw, which fails the test instead of dropping the
      // mark unseen.
      chart.marks[MarkIndex(classes).value()] = {element->DoubleAttribute("cx"),
                                                 element->DoubleAttribute("cy")};
    } else if (name == "text" && (isMarkLabel || isLineLabel || isTable)) {
      const std::string text = element->GetText() == nullptr ? "" : element->GetText();
      const Box box =
          plot::layout::TextBox({element->DoubleAttribute("x"), element->DoubleAttribute("y")},
                                text, element->DoubleAttribute("font-size"), AnchorOf(element));
      if (isMarkLabel) {
        chart.markLabels[MarkIndex(classes).value()] = {text, box};
      } else if (isLineLabel) {
        chart.otherNotes.push_back({text, box});
      } else {
        // The space keeps the end of one table line from running into the start of the next when a
        // label is searched for.
        chart.table += text + " ";
      }
    }
    Collect(element->FirstChildElement(), chart);
  }
}

// Whether the rendered chart has dark ink (text, not grid) inside the box.
bool InkInside(const testing::Picture& picture, const Box& box) {
  // Box coordinates serve directly as pixel coordinates, which holds only while the picture is
  // rendered at one pixel per svg unit.
  for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
    for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
      const testing::Rgba& p = picture.At(x, y);
      // All three channels must be dark, so a strongly coloured curve is not taken for text: (40,
      // 40, 40) counts, (200, 30, 30) does not.
      if (p.a > 200 && p.r < 110 && p.g < 110 && p.b < 110) {
        return true;
      }
    }
  }
  return false;
}

bool CrossesACurve(const DrawnChart& chart, const Box& box) {
  return std::any_of(chart.curves.begin(), chart.curves.end(), [&](const auto& segment) {
    return plot::layout::SegmentCrossesBox(segment, box);
  });
}

// The checks of the file's comment, for one figure; with linesOffCurves,
// also that no reference line's label lies over a curve.
void ExpectEveryMarkLabelled(const plot::Figure& figure, const std::string& name,
                             bool linesOffCurves = false) {
  SCOPED_TRACE(name);
  const std::string svg = plot::FigureSvg(figure);
  tinyxml2::XMLDocument document;
  // A failed ASSERT leaves this function, so nothing below runs on a document that did not parse.
  ASSERT_EQ(document.Parse(svg.c_str(), svg.size()), tinyxml2::XML_SUCCESS);
  DrawnChart chart;
  Collect(document.RootElement(), chart);
  // Rendered from the same string that was parsed, so the boxes and the pixels describe one
  // drawing.
  const testing::Picture picture = testing::RenderSvg(svg);
  const plot::PlotArea plot = plot::FigurePlotArea(figure);
  const Box plotBox{plot.left, plot.top, plot.left + plot.width, plot.top + plot.height};
  // The marks table narrows the plot: the drawn frame is the truth.
  double plotTop = plot.top;
  // Looks at the root's direct children only. The last unfilled rect sets the top; with none, the
  // top from FigurePlotArea stays.
  for (const tinyxml2::XMLElement* rect = document.RootElement()->FirstChildElement("rect");
       rect != nullptr; rect = rect->NextSiblingElement("rect")) {
    if (std::string(rect->Attribute("fill")) == "none") {
      plotTop = rect->DoubleAttribute("y");
    }
  }
  const Box frame{plotBox.left, plotTop, plotBox.right, plotBox.bottom};

  for (const DrawnText& line : chart.otherNotes) {
    EXPECT_TRUE(line.box.Inside(frame)) << line.text << " leaves the plot";
    // A label is told from itself by address, not by text, so two lines with equal labels are
    // still compared.
    for (const DrawnText& other : chart.otherNotes) {
      EXPECT_TRUE(&other == &line || !other.box.Overlaps(line.box))
          << line.text << " overlaps the label " << other.text;
    }
    // Reads as an implication: the curve test counts only when linesOffCurves is set.
    EXPECT_TRUE(!linesOffCurves || !CrossesACurve(chart, line.box))
        << line.text << " lies over a curve";
  }
  // Goes over the figure's markers and not over the labels found, so a marker for which nothing
  // was drawn is noticed too.
  for (std::size_t i = 0; i < figure.markers.size(); ++i) {
    const plot::FigureMarker& marker = figure.markers[i];
    const auto label = chart.markLabels.find(i);
    // Without a drawn label the marker's text must stand in the table, and there is no box left to
    // test.
    if (label == chart.markLabels.end()) {
      EXPECT_NE(chart.table.find(marker.label), std::string::npos)
          << "mark " << i << " (" << marker.label
          << ") has no label and is not in the table: " << chart.table;
      continue;
    }
    const DrawnText& text = label->second;
    EXPECT_EQ(text.text, marker.label);
    // Stops here because marks.at(i) below would throw for a label whose mark was not drawn.
    ASSERT_TRUE(chart.marks.count(i) == 1) << "a label without its mark: " << marker.label;
    EXPECT_TRUE(text.box.Inside(frame)) << marker.label << " leaves the plot";
    EXPECT_TRUE(InkInside(picture, text.box)) << marker.label << " is not drawn";
    EXPECT_FALSE(CrossesACurve(chart, text.box)) << marker.label << " lies over a curve";
    for (const auto& [j, other] : chart.markLabels) {
      EXPECT_TRUE(j == i || !other.box.Overlaps(text.box))
          << marker.label << " overlaps the label " << other.text;
    }
    for (const DrawnText& other : chart.otherNotes) {
      EXPECT_FALSE(other.box.Overlaps(text.box))
          << marker.label << " overlaps the label " << other.text;
    }
    const plot::PixelPoint own = chart.marks.at(i);
    const double ownDistance = plot::layout::DistanceToBox(own, text.box);
    for (const auto& [j, at] : chart.marks) {
      const double r = plot::layout::kMarkerRadius;
      // The square around the round mark, so a label touching only a corner of it fails as well.
      // The label's own mark is included: it must not be covered either.
      const Box markBox{at.x - r, at.y - r, at.x + r, at.y + r};
      EXPECT_FALSE(markBox.Overlaps(text.box)) << marker.label << " lies over mark " << j;
      // Marks less than a pixel apart look like one, and no label could be clearly nearer to
      // either. Marks at (100, 100) and (100.5, 100) are 0.5 apart and are not compared.
      if (j != i && std::hypot(at.x - own.x, at.y - own.y) >= 1) {
        EXPECT_LT(ownDistance, plot::layout::DistanceToBox(at, text.box))
            << marker.label << " lies nearer mark " << j << " (" << figure.markers[j].label
            << ") than its own";
      }
    }
  }
}

// One model with its own option values, and the name that failure messages show.
struct Sweep {
  ModelOptions model;
  const char* name;
};

// Each own option holds a single value, because only one option of a request may list several, and
// the sweeps need that place for their loads or circuits.
std::vector<Sweep> Models() {
  return {
      {{engine::FindEngineModel("erlang-b"), {}}, "erlang-b"},
      {{engine::FindEngineModel("poisson"), {}}, "poisson"},
      {{engine::FindEngineModel("engset"), {{200}}}, "engset"},
      {{engine::FindEngineModel("extended-erlang-b"), {{50}}}, "extended-erlang-b"},
      {{engine::FindEngineModel("erlang-c"), {{0.2}}}, "erlang-c"},
  };
}

// The sets range from two grades to six. With four loads the last one asks for 24 crossings in one
// chart, which is where labels crowd most.
const std::vector<std::vector<double>> kGosSets = {
    {0.01, 0.02},
    {0.005, 0.01},
    {0.001, 0.01, 0.05},
    {0.01, 0.02, 0.05},
    {0.001, 0.002, 0.005, 0.01, 0.02, 0.05},
};

std::string Describe(const std::vector<double>& values) {
  std::string text;
  for (const double v : values) {
    text += (text.empty() ? "" : ",") + plot::TickLabel(v);
  }
  return text;
}

// Draws 150 figures: five models, five sets of grades and six sets of loads.
TEST(MarkLabels, BlockingAgainstCircuitsLabelsEveryServersNeeded) {
  const std::vector<std::vector<double>> loadSets = {
      {2}, {10}, {12.35}, {40}, {5, 10, 20, 40}, {1, 1.5, 2, 3}};
  for (const Sweep& sweep : Models()) {
    for (const auto& gos : kGosSets) {
      for (const auto& loads : loadSets) {
        BlockingRequest request;
        request.model = sweep.model;
        request.from = 1;
        // The load sets ascend, so back() is the largest load and the range extends well past it:
        // 2 E gives 18 circuits, 40 E gives 75. A new set must keep this order.
        request.to = std::ceil(loads.back() * 1.5 + 15);
        request.loads = loads;
        request.gos = gos;
        ExpectEveryMarkLabelled(
            ModelBlockingFigure(request),
            std::string(sweep.name) + " loads " + Describe(loads) + " gos " + Describe(gos));
      }
    }
  }
}

// Where a free place exists (the examples of the README), reference lines'
// labels keep off the curves too.
TEST(MarkLabels, LineLabelsKeepOffTheCurves) {
  BlockingRequest blocking;
  blocking.model = Models().front().model;
  blocking.from = 1;
  blocking.to = 60;
  blocking.loads = {5, 10, 20, 40};
  blocking.gos = {0.001, 0.01, 0.05};
  ExpectEveryMarkLabelled(ModelBlockingFigure(blocking), "blocking", true);
  BlockingRequest erlangC;
  // Here the four thresholds make the curves, so the load has to be a single value.
  erlangC.model = {engine::FindEngineModel("erlang-c"), {{0, 0.1, 0.5, 1}}};
  erlangC.from = 1;
  erlangC.to = 40;
  erlangC.loads = {20};
  erlangC.gos = {0.2};
  ExpectEveryMarkLabelled(ModelBlockingFigure(erlangC), "erlang-c", true);
}

// Draws 75 figures, with the circuits making the curves and the load along x.
TEST(MarkLabels, BlockingAgainstLoadLabelsEveryLargestLoad) {
  const std::vector<std::vector<double>> circuitSets = {{10}, {20, 30}, {5, 10, 20, 40}};
  for (const Sweep& sweep : Models()) {
    for (const auto& gos : kGosSets) {
      for (const auto& circuits : circuitSets) {
        BlockingRequest request;
        request.model = sweep.model;
        request.against = plot::BlockingAgainst::kLoad;
        request.from = 0.5;
        // The end of the range must stay below Engset's 200 sources, or the request is refused;
        // the largest here is 40 * 1.2 = 48.
        request.to = circuits.back() * 1.2;
        request.circuits = circuits;
        request.gos = gos;
        ExpectEveryMarkLabelled(
            ModelBlockingFigure(request),
            std::string(sweep.name) + " circuits " + Describe(circuits) + " gos " + Describe(gos));
      }
    }
  }
}

TEST(MarkLabels, ServiceLevelLabelsEveryFirstCountMeetingTheTargets) {
  // The requests are filled by position, so a change in the order of ServiceLevelRequest's members
  // changes what every row means. At most one list in a row holds several values.
  struct Case {
    const char* name;
    ServiceLevelRequest request;
  } cases[] = {
      {"one case", {{300}, {}, {30}, {240}, {{80, 20}}, {}, {}, {}, {}, 38, 60}},
      {"asa binds", {{300}, {}, {30}, {240}, {{50, 20}}, {5}, {}, {}, {}, 38, 60}},
      {"patience list",
       {{300}, {}, {30}, {240}, {{80, 20}}, {}, {}, {}, {60, 120, 300, 600}, 30, 60}},
      {"calls list", {{100, 200, 300, 400}, {}, {30}, {240}, {{80, 20}}, {}, {}, {}, {}, 10, 70}},
      {"abandonment", {{300}, {}, {30}, {240}, {{80, 20}}, {}, {}, {3}, {120}, 30, 60}},
      {"targets", {{300}, {}, {30}, {240}, {{80, 20}, {90, 10}}, {}, {}, {}, {}, 38, 60}},
  };
  for (const Case& c : cases) {
    ExpectEveryMarkLabelled(ServiceLevelFigureOf(c.request), c.name);
  }
  // Caps of 3 % and 1 % lie closer than a label is high.
  ServiceLevelRequest close{{300}, {}, {30}, {240}, {{80, 20}}, {}, {}, {3}, {120}, 30, 60};
  // Set by name on top of the row's own 3, so that both caps are drawn in the same chart.
  close.maxBlockingPercent = {1};
  ExpectEveryMarkLabelled(ServiceLevelFigureOf(close), "close caps");
}

}  // namespace
}  // namespace zx::charts
