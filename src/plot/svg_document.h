#pragma once

// An SVG document written as text: the elements a chart needs (rectangles,
// lines, polylines, circles, texts, clip paths and groups) with every text and
// attribute value escaped, so that any legend or title a user gives yields a
// well-formed file. Coordinates are in pixels, written to 0.01 px.

#include <span>
#include <string>
#include <string_view>

namespace zx::plot {

// Text fit for XML character data and attribute values: & < > " ' escaped,
// control characters that XML 1.0 forbids and bytes that are not UTF-8
// replaced by U+FFFD.
std::string XmlEscaped(std::string_view text);

// A coordinate or length as SVG text: at most two decimals, no trailing zeros.
std::string SvgNumber(double value);

struct PixelPoint {
  double x = 0;
  double y = 0;
};

struct Stroke {
  std::string colour = "#000000";
  double width = 1;
  std::string dash;  // an SVG dash array ("8 4"), or empty for a solid line
};

enum class TextAnchor { kStart, kMiddle, kEnd };

struct TextStyle {
  double size = 12;
  TextAnchor anchor = TextAnchor::kStart;
  bool bold = false;
  std::string colour = "#000000";
  double rotation = 0;  // degrees, about the text's anchor point
  // A white outline under the glyphs, so that a text stays readable where a
  // line passes beneath it.
  bool halo = false;
  std::string role;  // the element's class, for readers of the SVG; empty for none
};

class SvgDocument {
 public:
  // Opens a document of width x height pixels whose texts use fontFamily;
  // title becomes the document's <title> (what viewers show as its name).
  SvgDocument(double width, double height, std::string_view title, std::string_view fontFamily);

  void Rect(double x, double y, double width, double height, std::string_view fill,
            const Stroke* stroke = nullptr);
  void Line(PixelPoint from, PixelPoint to, const Stroke& stroke);
  void Polyline(std::span<const PixelPoint> points, const Stroke& stroke);
  void Circle(PixelPoint centre, double radius, std::string_view fill, const Stroke& stroke,
              std::string_view role = "");
  // A text whose baseline passes through at (before rotation).
  void Text(PixelPoint at, std::string_view text, const TextStyle& style);

  // Everything between BeginClippedGroup and EndGroup is drawn only inside
  // the rectangle.
  void BeginClippedGroup(double x, double y, double width, double height);
  void EndGroup();

  // The finished document; the object is spent afterwards.
  std::string Finish();

 private:
  std::string text;
  int clipCount = 0;
};

}  // namespace zx::plot
