/*
 * Builds an SVG document by appending elements to one string, in the order of the calls, so later
 * elements are painted over earlier ones. The constructor writes the header and the opening tag,
 * and Finish closes the document and hands the string over. Strings from the caller pass through
 * XmlEscaped and numbers through SvgNumber before they reach the markup. The caller must close
 * each clipped group before Finish, as nothing here checks the nesting.
 */
#include "plot/svg_document.h"

#include <cmath>

#include "text/number_text.h"
#include "text/utf8_sequence.h"

namespace zx::plot {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 sequence starting at text[i] whose code
// point XML 1.0 allows, or 0.
std::size_t XmlCharLength(std::string_view text, std::size_t i) {
  const auto [length, code] = DecodeUtf8(text, i);
  // Among one-byte characters XML allows only tab, line feed and carriage return below 0x20.
  if (length == 1) return (code >= 0x20 || code == '\t' || code == '\n' || code == '\r') ? 1 : 0;
  // U+FFFE and U+FFFF can be encoded in UTF-8 but are forbidden in XML. A length of 0 from the
  // decoder is passed on as 0.
  return (code == 0xFFFE || code == 0xFFFF) ? 0 : length;
}

std::string_view AnchorName(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::kStart:
      return "start";
    case TextAnchor::kMiddle:
      return "middle";
    case TextAnchor::kEnd:
      return "end";
  }
  return "start";
}

// Begins with a space, so that it can follow directly on the attribute before it.
std::string StrokeAttributes(const Stroke& stroke) {
  std::string text = " stroke=\"" + XmlEscaped(stroke.colour) + "\" stroke-width=\"" +
                     SvgNumber(stroke.width) + "\"";
  if (!stroke.dash.empty()) {
    text += " stroke-dasharray=\"" + XmlEscaped(stroke.dash) + "\"";
  }
  return text;
}

}  // namespace

std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = XmlCharLength(text, i);
    if (length == 0) {
      escaped += kReplacement;
      // Moves on by one byte only, so that a valid character right after a bad byte is kept. Each
      // bad byte gives its own U+FFFD: the bytes 0xFF 0xFE between two letters become two of them.
      ++i;
      continue;
    }
    // Looking at the first byte is enough: in a longer UTF-8 sequence it is at least 0x80 and
    // cannot equal one of these five characters.
    switch (text[i]) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped.append(text.substr(i, length));
    }
    i += length;
  }
  return escaped;
}

std::string SvgNumber(double value) {
  // "nan" and "inf" are not numbers in SVG and would spoil the attribute, so such a value is
  // written as 0.
  if (!std::isfinite(value)) {
    return "0";
  }
  // Rounding before the test for zero lets a tiny negative value such as -0.001 become zero and
  // take the early return.
  value = std::round(value * 100) / 100;
  if (value == 0) {
    return "0";  // never "-0"
  }
  std::string text = FixedText(value, 2);
  // Stops at the decimal point at the latest, so zeros of the whole part survive: 100 goes from
  // "100.00" to "100." and then "100", and 12.5 from "12.50" to "12.5".
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  return text;
}

SvgDocument::SvgDocument(double width, double height, std::string_view title,
                         std::string_view fontFamily) {
  text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The viewBox has the same size as the document, which makes one user unit one pixel; a viewer
  // that scales the image scales everything alike.
  text += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + SvgNumber(width) +
          "\" height=\"" + SvgNumber(height) + "\" viewBox=\"0 0 " + SvgNumber(width) + " " +
          SvgNumber(height) + "\" font-family=\"" + XmlEscaped(fontFamily) + "\">\n";
  text += "<title>" + XmlEscaped(title) + "</title>\n";
}

void SvgDocument::Rect(double x, double y, double width, double height, std::string_view fill,
                       const Stroke* stroke) {
  text += "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" width=\"" +
          SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" fill=\"" + XmlEscaped(fill) +
          "\"";
  if (stroke != nullptr) {
    text += StrokeAttributes(*stroke);
  }
  text += "/>\n";
}

void SvgDocument::Line(PixelPoint from, PixelPoint to, const Stroke& stroke) {
  text += "<line x1=\"" + SvgNumber(from.x) + "\" y1=\"" + SvgNumber(from.y) + "\" x2=\"" +
          SvgNumber(to.x) + "\" y2=\"" + SvgNumber(to.y) + "\"" + StrokeAttributes(stroke) + "/>\n";
}

void SvgDocument::Polyline(std::span<const PixelPoint> points, const Stroke& stroke) {
  // Fewer than two points make no line, so no element is written.
  if (points.size() < 2) {
    return;
  }
  // Without fill="none" SVG would fill the area under the curve in black.
  text +=
      "<polyline fill=\"none\" stroke-linejoin=\"round\"" + StrokeAttributes(stroke) + " points=\"";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      text += ' ';
    }
    text += SvgNumber(points[i].x) + "," + SvgNumber(points[i].y);
  }
  text += "\"/>\n";
}

void SvgDocument::Circle(PixelPoint centre, double radius, std::string_view fill,
                         const Stroke& stroke, std::string_view role) {
  text += "<circle";
  if (!role.empty()) {
    text += " class=\"" + XmlEscaped(role) + "\"";
  }
  text += " cx=\"" + SvgNumber(centre.x) + "\" cy=\"" + SvgNumber(centre.y) + "\" r=\"" +
          SvgNumber(radius) + "\" fill=\"" + XmlEscaped(fill) + "\"" + StrokeAttributes(stroke) +
          "/>\n";
}

void SvgDocument::Text(PixelPoint at, std::string_view content, const TextStyle& style) {
  text += "<text";
  if (!style.role.empty()) {
    text += " class=\"" + XmlEscaped(style.role) + "\"";
  }
  text += " x=\"" + SvgNumber(at.x) + "\" y=\"" + SvgNumber(at.y) + "\" font-size=\"" +
          SvgNumber(style.size) + "\" fill=\"" + XmlEscaped(style.colour) + "\"";
  // The outline is centred on the glyph's edge and 3 px wide. paint-order puts it beneath the
  // fill; in the usual order it would cover part of the letters.
  if (style.halo) {
    text +=
        " stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\"";
  }
  // "start" is the default in SVG and is left out.
  if (style.anchor != TextAnchor::kStart) {
    text += " text-anchor=\"" + std::string(AnchorName(style.anchor)) + "\"";
  }
  if (style.bold) {
    text += " font-weight=\"bold\"";
  }
  // The anchor point is given as the centre, because rotate with an angle alone turns about the
  // document's origin and would carry the text away.
  if (style.rotation != 0) {
    text += " transform=\"rotate(" + SvgNumber(style.rotation) + " " + SvgNumber(at.x) + " " +
            SvgNumber(at.y) + ")\"";
  }
  text += ">" + XmlEscaped(content) + "</text>\n";
}

void SvgDocument::BeginClippedGroup(double x, double y, double width, double height) {
  // The number goes up with each group, giving "clip1", "clip2" and so on; a repeated id would
  // make the reference below ambiguous.
  const std::string id = "clip" + std::to_string(++clipCount);
  text += "<clipPath id=\"" + id + "\"><rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) +
          "\" width=\"" + SvgNumber(width) + "\" height=\"" + SvgNumber(height) +
          "\"/></clipPath>\n";
  text += "<g clip-path=\"url(#" + id + ")\">\n";
}

void SvgDocument::EndGroup() { text += "</g>\n"; }

std::string SvgDocument::Finish() {
  text += "</svg>\n";
  // A member is not moved implicitly on return, so std::move avoids copying the whole document. It
  // also means Finish can be called only once.
  return std::move(text);
}

}  // namespace zx::plot
