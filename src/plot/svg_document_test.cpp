/*
 * Tests the SVG writer at three levels: the escaping and number helpers against tables of exact
 * results, a whole document parsed back by tinyxml2, and the shortening of texts by FittedText.
 * The last test also uses XmlEscaped as a check for broken UTF-8.
 */
#include "plot/svg_document.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <string>

#include "plot/text_extent.h"
#include "svg_picture.h"

namespace zx::plot {
namespace {

TEST(XmlEscaped, EscapesMarkupAndReplacesWhatXmlForbids) {
  // The explicit length 9 keeps the embedded NUL, which would otherwise end the string. The
  // expected text is split before "bell" because a hex escape would swallow the b as another
  // digit.
  struct Case {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"GoS 1 % & <5 E>", "GoS 1 % &amp; &lt;5 E&gt;"},
      {"say \"it's\"", "say &quot;it&apos;s&quot;"},
      {"tab\there\nline", "tab\there\nline"},
      {std::string("nul\0bell\a", 9),
       "nul\xEF\xBF\xBD"
       "bell\xEF\xBF\xBD"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x89\xA4 \xF0\x9F\x93\x9E",
       "\xC3\xA9t\xC3\xA9 \xE2\x89\xA4 \xF0\x9F\x93\x9E"},
      {"\xFF\xC3", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // not UTF-8, and cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong "/"
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xEF\xBF\xBE", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // U+FFFE
  };
  for (const Case& c : cases) {
    EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
  }
}

TEST(SvgNumber, WritesAtMostTwoDecimals) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{0, "0"},       {-0.0001, "0"},   {12.5, "12.5"},      {12.345, "12.35"},
               {-3.1, "-3.1"}, {799.999, "800"}, {1e9, "1000000000"}, {std::nan(""), "0"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
  }
}

TEST(SvgDocument, HostileTextsStayTextInAWellFormedDocument) {
  const std::string hostile = "]]></text><script>alert(1)</script>&amp; \"'<!--";
  SvgDocument svg(800, 500, hostile, "DejaVu Sans, \"Arial\"");
  svg.Text({10, 20}, hostile, {});
  // The colour tries to close its attribute and its element and to open an element x.
  svg.Polyline(std::vector<PixelPoint>{{0, 0}, {1, 1}}, {"#000000\"/><x y=\"", 1, "1 2"});
  const std::string text = svg.Finish();
  // Fatal on purpose: the lines below dereference the root, which a failed parse may not provide.
  ASSERT_EQ(testing::XmlError(text), "");
  tinyxml2::XMLDocument document;
  document.Parse(text.c_str());
  const tinyxml2::XMLElement* root = document.RootElement();
  EXPECT_STREQ(root->Name(), "svg");
  // GetText returns the text with entities decoded, so equality shows that escaping lost nothing.
  EXPECT_EQ(root->FirstChildElement("title")->GetText(), hostile);
  EXPECT_EQ(root->FirstChildElement("text")->GetText(), hostile);
  EXPECT_EQ(root->FirstChildElement("script"), nullptr);
  EXPECT_EQ(root->FirstChildElement("x"), nullptr);
}

TEST(FittedText, CutsAtCharactersAndFits) {
  const std::string longText = "Erlang B \xE2\x80\x94 blocking against circuits for many loads";
  for (const double width : {40.0, 100.0, 180.0}) {
    const std::string fitted = FittedText(longText, width, 12);
    EXPECT_LE(TextWidth(fitted, 12), width);
    // All three widths are too small for the whole text, so each result must end in the three
    // bytes of the ellipsis.
    EXPECT_EQ(fitted.substr(fitted.size() - 3), "\xE2\x80\xA6");
    // The text holds no markup characters, so escaping changes it only if a partial character has
    // to be replaced.
    EXPECT_EQ(XmlEscaped(fitted), fitted) << "a character was cut in two";
  }
  EXPECT_EQ(FittedText("short", 100, 12), "short");
  // The ellipsis alone takes 12 * 1.06 = 12.72 pixels, more than 5, so nothing is left.
  EXPECT_EQ(FittedText("short", 5, 12), "");
}

}  // namespace
}  // namespace zx::plot
