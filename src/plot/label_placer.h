#pragma once

// Where the texts that annotate a plot go: the labels of its reference lines
// and of its marks, each in a free place, never over another label, a mark, a
// curve or a reference line, and a mark's label nearer its own mark than any
// other. A mark's label first takes one of the places around its mark, then
// one a little further off joined to the mark by a short leader line; a
// label that finds no free place is left to the figure's marks table. Pure
// geometry, in pixels.

#include <optional>
#include <string>
#include <vector>

#include "plot/figure_layout.h"
#include "plot/svg_document.h"

namespace zx::plot::layout {

// Whether the segment passes through the box (or touches it).
bool SegmentCrossesBox(const Segment& segment, const Box& box);

// The least distance from a point to a box (0 inside it).
double DistanceToBox(PixelPoint point, const Box& box);

struct PlacedText {
  PixelPoint at;  // the baseline's anchor point
  TextAnchor anchor = TextAnchor::kStart;
  Box box;
  std::optional<Segment> leader;  // from the mark's rim to the label, when set off
};

class LabelPlacer {
 public:
  // Texts stay inside area; the marks are the centres of the drawn mark
  // circles, each keeping its circle free.
  LabelPlacer(Box area, std::vector<PixelPoint> marks);

  // Ink a label keeps off: the curves (as their segments), which a reference
  // line's label crosses only where nothing else is free; the reference lines
  // and other texts, which no label crosses.
  void AvoidCurve(const Segment& segment);
  void AvoidLine(const Segment& segment);
  void AvoidBox(const Box& box);

  // A reference line's label: at either end of the line or along it, above
  // or below; off the curves where any such place is, otherwise where it
  // only crosses curves (and is readable by its halo). Never fails: at the
  // worst the label lies at the line's right end over what is there.
  PlacedText PlaceLineLabel(double left, double right, double y, const std::string& text);

  // The label of the mark-th mark, or nothing when no free place is near
  // enough to be unmistakably its own.
  std::optional<PlacedText> PlaceMarkLabel(std::size_t mark, const std::string& text,
                                           bool curveRises);

 private:
  // Segments filed by the cells of a coarse grid over the area, so that a
  // box is tested against the few segments near it.
  class SegmentGrid {
   public:
    explicit SegmentGrid(const Box& area);
    void Add(const Segment& segment);
    bool Crosses(const Box& box) const;

   private:
    std::pair<int, int> Cell(PixelPoint p) const;

    Box area;
    int columns = 1;
    int rows = 1;
    std::vector<Segment> segments;
    std::vector<std::vector<std::size_t>> cells;
  };

  bool Free(const Box& box, bool avoidCurves, bool avoidLines = true) const;
  bool NearestIsOwn(std::size_t mark, const Box& box) const;
  bool LeaderFree(std::size_t mark, const Segment& leader) const;

  Box area;
  std::vector<PixelPoint> marks;
  std::vector<Box> taken;
  SegmentGrid curves;
  SegmentGrid lines;
};

}  // namespace zx::plot::layout
