/*
 * Finds free places for labels by trying fixed candidates in order of preference and taking the
 * first that fits. Curves and lines are kept as segments in coarse grids, so that a candidate is
 * compared just with those nearby; marks and placed labels are kept as plain lists. Each placed
 * label becomes an obstacle for the next, so results depend on the order of calls, and obstacles
 * must be added before the labels that should avoid them. A line label always gets a place, while
 * a mark label may get none.
 */
#include "plot/label_placer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "plot/text_extent.h"

namespace zx::plot::layout {

namespace {

// The size of a cell in pixels. It affects how many segments are compared, not which places count
// as free.
constexpr double kGridCell = 24;
// Between a mark's rim and its label.
constexpr double kMarkGap = 3;
// How far off a mark its label may go: the first two without a leader line.
constexpr std::array<double, 7> kMarkDistances = {0, 5, 12, 20, 30, 44, 62};
constexpr std::size_t kDistancesWithoutLeader = 2;
// A label is unmistakably its mark's when every other mark lies at least
// this much further from it.
constexpr double kNearestMargin = 2;
// Marks closer than this are one place: either one's label is the other's.
constexpr double kSamePlace = 1;
constexpr double kLineLabelInset = 4;
constexpr double kLineLabelGap = 4;

// The extra pixel covers the outer half of the mark's 2 px outline, making a box 11 px wide.
Box MarkBox(PixelPoint mark) {
  const double r = kMarkerRadius + 1;
  return {mark.x - r, mark.y - r, mark.x + r, mark.y + r};
}

// The box of a label of width x height set off the mark by distance along
// the direction (dx, dy), each -1, 0 or 1.
Box OffsetBox(PixelPoint mark, double distance, int dx, int dy, double width, double height) {
  // The distance applies to each axis separately, so a diagonal label's corner is about 1.4 times
  // as far away. For a mark at (100, 100), distance 7.5, direction (1, -1) and a 40 x 12 label,
  // the box spans 107.5 to 147.5 across and 80.5 to 92.5 down.
  double left = mark.x - width / 2;
  if (dx > 0) {
    left = mark.x + distance;
  } else if (dx < 0) {
    left = mark.x - distance - width;
  }
  double top = mark.y - height / 2;
  if (dy > 0) {
    top = mark.y + distance;
  } else if (dy < 0) {
    top = mark.y - distance - height;
  }
  return {left, top, left + width, top + height};
}

// A point inside the box is its own nearest point, which makes DistanceToBox zero there.
PixelPoint NearestPointOf(const Box& box, PixelPoint p) {
  return {std::clamp(p.x, box.left, box.right), std::clamp(p.y, box.top, box.bottom)};
}

}  // namespace

// Touching the edge counts as crossing, whereas two boxes that merely touch don't overlap.
bool SegmentCrossesBox(const Segment& segment, const Box& box) {
  return ClippedSegment(segment, box).has_value();
}

double DistanceToBox(PixelPoint point, const Box& box) {
  const PixelPoint nearest = NearestPointOf(box, point);
  return std::hypot(point.x - nearest.x, point.y - nearest.y);
}

LabelPlacer::SegmentGrid::SegmentGrid(const Box& bounds) : area(bounds) {
  // Rounded up so that the cells cover the whole area: 100 px take 5 columns. At least one cell
  // exists even for an empty area, which Cell relies on.
  columns = std::max(1, static_cast<int>(std::ceil((area.right - area.left) / kGridCell)));
  rows = std::max(1, static_cast<int>(std::ceil((area.bottom - area.top) / kGridCell)));
  cells.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
}

std::pair<int, int> LabelPlacer::SegmentGrid::Cell(PixelPoint p) const {
  const auto clamped = [](double value, int count) {
    // Written so that NaN goes to the first cell along with negative values. Large values are
    // capped before the cast, which would be undefined beyond the range of int.
    if (!(value > 0)) {
      return 0;
    }
    return std::min(count - 1, static_cast<int>(std::min(value, 1e6)));
  };
  return {clamped((p.x - area.left) / kGridCell, columns),
          clamped((p.y - area.top) / kGridCell, rows)};
}

void LabelPlacer::SegmentGrid::Add(const Segment& segment) {
  if (!std::isfinite(segment.from.x) || !std::isfinite(segment.from.y) ||
      !std::isfinite(segment.to.x) || !std::isfinite(segment.to.y)) {
    return;
  }
  const std::size_t index = segments.size();
  segments.push_back(segment);
  const auto [x0, y0] =
      Cell({std::min(segment.from.x, segment.to.x), std::min(segment.from.y, segment.to.y)});
  const auto [x1, y1] =
      Cell({std::max(segment.from.x, segment.to.x), std::max(segment.from.y, segment.to.y)});
  // The ranges cover the segment's bounding box, but a slanted segment misses many of those cells,
  // so each is tested before the index is stored there.
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const Box cell{area.left + x * kGridCell, area.top + y * kGridCell,
                     area.left + (x + 1) * kGridCell, area.top + (y + 1) * kGridCell};
      if (SegmentCrossesBox(segment, cell)) {
        cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
              static_cast<std::size_t>(x)]
            .push_back(index);
      }
    }
  }
}

// A long segment can be met in several cells and tested again, which costs time but doesn't change
// the answer.
bool LabelPlacer::SegmentGrid::Crosses(const Box& box) const {
  const auto [x0, y0] = Cell({box.left, box.top});
  const auto [x1, y1] = Cell({box.right, box.bottom});
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      for (const std::size_t i :
           cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns) +
                 static_cast<std::size_t>(x)]) {
        if (SegmentCrossesBox(segments[i], box)) {
          return true;
        }
      }
    }
  }
  return false;
}

// The order of the centres is what the mark indices of the other methods refer to.
LabelPlacer::LabelPlacer(Box bounds, std::vector<PixelPoint> markCentres)
    : area(bounds), marks(std::move(markCentres)), curves(bounds), lines(bounds) {}

void LabelPlacer::AvoidCurve(const Segment& segment) { curves.Add(segment); }

void LabelPlacer::AvoidLine(const Segment& segment) { lines.Add(segment); }

void LabelPlacer::AvoidBox(const Box& box) { taken.push_back(box); }

bool LabelPlacer::Free(const Box& box, bool avoidCurves, bool avoidLines) const {
  if (!box.Inside(area)) {
    return false;
  }
  // The label's own mark is among those tested, so a label has to clear it too.
  if (std::any_of(taken.begin(), taken.end(), [&](const Box& t) { return t.Overlaps(box); }) ||
      std::any_of(marks.begin(), marks.end(),
                  [&](PixelPoint m) { return MarkBox(m).Overlaps(box); })) {
    return false;
  }
  return !(avoidLines && lines.Crosses(box)) && !(avoidCurves && curves.Crosses(box));
}

// For a label 7.5 px from its mark, every other mark must be at least 9.5 px from the label. The
// mark itself is skipped by the same test as marks in the same place, its distance to itself being
// zero.
bool LabelPlacer::NearestIsOwn(std::size_t mark, const Box& box) const {
  const PixelPoint own = marks[mark];
  const double distance = DistanceToBox(own, box);
  for (const PixelPoint other : marks) {
    if (std::hypot(other.x - own.x, other.y - own.y) < kSamePlace) {
      continue;
    }
    if (DistanceToBox(other, box) < distance + kNearestMargin) {
      return false;
    }
  }
  return true;
}

// Leaders may cross curves and lines, but not another mark or a placed label, where they would
// seem to belong to it. The own mark is left out because the leader starts at its rim.
bool LabelPlacer::LeaderFree(std::size_t mark, const Segment& leader) const {
  for (std::size_t i = 0; i < marks.size(); ++i) {
    if (i != mark && SegmentCrossesBox(leader, MarkBox(marks[i]))) {
      return false;
    }
  }
  return std::none_of(taken.begin(), taken.end(),
                      [&](const Box& box) { return SegmentCrossesBox(leader, box); });
}

PlacedText LabelPlacer::PlaceLineLabel(double left, double right, double y,
                                       const std::string& text) {
  const double width = TextWidth(text, kNoteSize);
  // The descent, or the ascent below the line, is added so that the gap separates the line from
  // the text's edge, not its baseline. The line itself is usually among those to avoid.
  const double aboveBaseline = y - kLineLabelGap - kNoteSize * kDescentEm;
  const double belowBaseline = y + kLineLabelGap + kNoteSize * kAscentEm;
  std::vector<PlacedText> candidates;
  for (const double baseline : {aboveBaseline, belowBaseline}) {
    candidates.push_back({{right - kLineLabelInset, baseline}, TextAnchor::kEnd, {}, {}});
    candidates.push_back({{left + kLineLabelInset, baseline}, TextAnchor::kStart, {}, {}});
  }
  for (const double share : {0.75, 0.5, 0.25, 0.875, 0.625, 0.375, 0.125}) {
    const double x = left + share * (right - left);
    // Skips positions where the centred text would pass the insets. On a 700 px line, a 200 px
    // label fits at 0.75 (425 to 625) but not at 0.875, where it would end at 712.5.
    if (x - width / 2 < left + kLineLabelInset || x + width / 2 > right - kLineLabelInset) {
      continue;
    }
    for (const double baseline : {aboveBaseline, belowBaseline}) {
      candidates.push_back({{x, baseline}, TextAnchor::kMiddle, {}, {}});
    }
  }
  for (PlacedText& candidate : candidates) {
    candidate.box = TextBox(candidate.at, text, kNoteSize, candidate.anchor);
  }
  // Clear of everything; then over a curve; then, where lines lie closer
  // than a label is high, across another line, but never over other text.
  constexpr std::array<std::pair<bool, bool>, 3> kStrictness = {
      {{true, true}, {false, true}, {false, false}}};
  // All positions are tried at one strictness before it is relaxed, so a clear place further down
  // the list beats a preferred one over a curve.
  for (const auto& [avoidCurves, avoidLines] : kStrictness) {
    for (const PlacedText& candidate : candidates) {
      if (Free(candidate.box, avoidCurves, avoidLines)) {
        taken.push_back(candidate.box);
        return candidate;
      }
    }
  }
  // With no candidate free, the first one is used regardless: above the line at its right end.
  taken.push_back(candidates.front().box);
  return candidates.front();
}

std::optional<PlacedText> LabelPlacer::PlaceMarkLabel(std::size_t mark, const std::string& text,
                                                      bool curveRises) {
  // The side the curve leaves free first: above right of a falling curve,
  // below right of a rising one.
  static constexpr std::array<std::pair<int, int>, 8> kFalling = {
      {{1, -1}, {-1, 1}, {1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, -1}}};
  static constexpr std::array<std::pair<int, int>, 8> kRising = {
      {{1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, -1}, {-1, 1}}};
  // Pixel y grows downwards, so a dy of -1 means above the mark.
  const auto& directions = curveRises ? kRising : kFalling;
  const PixelPoint at = marks[mark];
  const double width = TextWidth(text, kNoteSize);
  const double height = TextHeight(kNoteSize);
  // Every direction is tried at one distance before going further out, so closeness outranks the
  // preferred side. Distances run from 7.5 px (4.5 + 3 + 0) to 69.5 px.
  for (std::size_t d = 0; d < kMarkDistances.size(); ++d) {
    const double distance = kMarkerRadius + kMarkGap + kMarkDistances[d];
    for (const auto& [dx, dy] : directions) {
      const Box box = OffsetBox(at, distance, dx, dy, width, height);
      if (!Free(box, true) || !NearestIsOwn(mark, box)) {
        continue;
      }
      PlacedText placed{{box.left, box.top + kNoteSize * kAscentEm}, TextAnchor::kStart, box, {}};
      if (d >= kDistancesWithoutLeader) {
        const PixelPoint to = NearestPointOf(box, at);
        const double length = std::hypot(to.x - at.x, to.y - at.y);
        const double rim = kMarkerRadius + 1;
        // Starts at the mark's rim and ends at the nearest point of the label: a label 19.5 px to
        // the right gets a leader from 5.5 to 19.5 px. The length can't be zero, since a free box
        // lies clear of the mark.
        const Segment leader{
            {at.x + (to.x - at.x) * rim / length, at.y + (to.y - at.y) * rim / length}, to};
        if (!LeaderFree(mark, leader)) {
          continue;
        }
        placed.leader = leader;
      }
      // Recorded only once the leader is accepted too, so rejected candidates leave no obstacle
      // behind.
      taken.push_back(box);
      return placed;
    }
  }
  // Nothing has been recorded in this case, and the caller has to show the text elsewhere.
  return std::nullopt;
}

}  // namespace zx::plot::layout
