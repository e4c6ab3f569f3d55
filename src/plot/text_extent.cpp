/*
 * Estimates text widths from a table of character advances, without loading a font. TextWidth sums
 * the advances and scales them by font size, margin and bold factor; FittedText calls it for the
 * whole text and the ellipsis, then repeats the same sum character by character to find the cut.
 * Both skip UTF-8 continuation bytes, so a multi-byte character counts once.
 */
#include "plot/text_extent.h"

#include <array>

namespace zx::plot {

namespace {

// Advance widths of DejaVu Sans for ASCII 32..126, in 1/2048 em.
constexpr std::array<int, 95> kAdvance = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};

constexpr double kMargin = 1.06;  // against hinting and the renderer's rounding
constexpr double kBoldFactor = 1.12;
constexpr double kOtherEm = 1.0;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// Expects i at a character's first byte. An "A" gives 1401 / 2048, about 0.68 em; control
// characters get the full em as well.
double CharacterEm(std::string_view utf8, std::size_t i) {
  const auto c = static_cast<unsigned char>(utf8[i]);
  if (c >= 32 && c <= 126) {
    return kAdvance[c - 32] / 2048.0;
  }
  return kOtherEm;
}

}  // namespace

double TextWidth(std::string_view utf8, double fontSize, bool bold) {
  double ems = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!IsContinuationByte(utf8[i])) {
      ems += CharacterEm(utf8, i);
    }
  }
  return ems * fontSize * kMargin * (bold ? kBoldFactor : 1.0);
}

std::string FittedText(std::string_view utf8, double maxWidth, double fontSize, bool bold) {
  if (TextWidth(utf8, fontSize, bold) <= maxWidth) {
    return std::string(utf8);
  }
  constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  const double room = maxWidth - TextWidth(kEllipsis, fontSize, bold);
  if (room < 0) {
    return "";
  }
  // The longest prefix, ending before a character's first byte, that leaves
  // room for the ellipsis.
  const double scale = fontSize * kMargin * (bold ? kBoldFactor : 1.0);
  // For "Erlang" in 40 pixels at size 12, room is 40 - 12.72 = 27.28: "Erla" takes about 24.6 and
  // the n would make 32.7, so the result is "Erla…".
  double width = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuationByte(utf8[i])) {
      continue;
    }
    width += CharacterEm(utf8, i) * scale;
    if (width > room) {
      break;
    }
    // Reached only when the character fits; kept then moves past its continuation bytes too, so
    // the cut never splits it. If even the first character is too wide, kept stays 0 and the
    // ellipsis stands alone.
    kept = i + 1;
    while (kept < utf8.size() && IsContinuationByte(utf8[kept])) {
      ++kept;
    }
  }
  return std::string(utf8.substr(0, kept)) + std::string(kEllipsis);
}

}  // namespace zx::plot
