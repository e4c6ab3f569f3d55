/*
 * Turns a checked figure into csv text: one header line, then a block of rows for each distinct
 * curve key, in the order the keys first appear. Within a block, the curves' points are merged
 * into rows sorted by x, and the markers' rows follow. The header fixes the column order, which
 * the rows then repeat, so it is written on construction, before any key.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "plot/figure.h"
#include "text/machine_text.h"
#include "text/number_text.h"

namespace zx::plot {

namespace {

// A number as csv writes it, in its shortest round-trip text; empty when it
// is not finite.
std::string CsvNumber(double value) {
  if (!std::isfinite(value)) {
    return "";
  }
  return RoundTripText(value);
}

class CsvRows {
 public:
  explicit CsvRows(const Figure& drawn) : figure(drawn) {
    for (const FigureCurve& curve : figure.curves) {
      if (std::find(yColumns.begin(), yColumns.end(), curve.yColumn) == yColumns.end()) {
        yColumns.push_back(curve.yColumn);
      }
    }
    std::vector<std::string> header;
    if (HasKey()) {
      header.push_back(figure.keyColumn);
    }
    header.push_back(figure.xColumn);
    header.insert(header.end(), yColumns.begin(), yColumns.end());
    // Row tests the same two conditions, key and markers, so that data lines have as many cells as
    // the header.
    if (!figure.markers.empty()) {
      header.push_back(figure.markColumn);
    }
    Line(header);
  }

  // One key's rows: its curves' points, merged on x, then its markers.
  void WriteKey(double key) {
    // Points share a row only when their x is exactly equal. With x 1, 2 in one column and 2, 3 in
    // another, the rows are 1, 2 and 3, and only row 2 has both cells filled.
    std::map<double, std::vector<std::optional<double>>> rows;
    for (const FigureCurve& curve : figure.curves) {
      if (!SameKey(curve.key, key)) {
        continue;
      }
      const std::size_t column = ColumnOf(curve.yColumn);
      for (const Point& p : curve.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
          continue;
        }
        auto& cells = rows[p.x];
        cells.resize(yColumns.size());
        // The first curve to fill a cell keeps it when two curves of one key share column and x.
        if (!cells[column]) {
          cells[column] = p.y;
        }
      }
    }
    for (const auto& [x, cells] : rows) {
      Row(key, x, cells, std::nullopt);
    }
    // A marker gets its own row even where a curve row has the same x, so x can repeat within a
    // key.
    for (const FigureMarker& marker : figure.markers) {
      const FigureCurve& curve = figure.curves[marker.curve];
      if (SameKey(curve.key, key)) {
        std::vector<std::optional<double>> cells(yColumns.size());
        cells[ColumnOf(curve.yColumn)] = marker.at.y;
        Row(key, marker.at.x, cells, marker.mark);
      }
    }
  }

  // Moves the text out, so the object is spent afterwards.
  std::string Text() && { return std::move(text); }

 private:
  bool HasKey() const { return !figure.keyColumn.empty(); }

  // NaN keys count as equal; with == alone their curves would match no key and lose their rows.
  static bool SameKey(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

  std::size_t ColumnOf(const std::string& name) const {
    return static_cast<std::size_t>(std::find(yColumns.begin(), yColumns.end(), name) -
                                    yColumns.begin());
  }

  void Row(double key, double x, const std::vector<std::optional<double>>& cells,
           std::optional<double> mark) {
    std::vector<std::string> line;
    if (HasKey()) {
      line.push_back(CsvNumber(key));
    }
    line.push_back(CsvNumber(x));
    for (const auto& cell : cells) {
      line.push_back(cell ? CsvNumber(*cell) : "");
    }
    if (!figure.markers.empty()) {
      line.push_back(mark ? CsvNumber(*mark) : "");
    }
    Line(line);
  }

  void Line(const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      text += (i == 0 ? "" : ",") + CsvCell(cells[i]);
    }
    text += '\n';
  }

  const Figure& figure;
  std::vector<std::string> yColumns;
  std::string text;
};

}  // namespace

std::string FigureCsv(const Figure& figure) {
  CheckFigure(figure);
  CsvRows rows(figure);
  std::vector<double> keys;
  for (const FigureCurve& curve : figure.curves) {
    // WriteKey gathers all curves of a key, so passing a key twice would repeat its rows.
    const bool seen = std::any_of(keys.begin(), keys.end(), [&](double k) {
      return k == curve.key || (std::isnan(k) && std::isnan(curve.key));
    });
    if (!seen) {
      keys.push_back(curve.key);
      rows.WriteKey(curve.key);
    }
  }
  return std::move(rows).Text();
}

}  // namespace zx::plot
