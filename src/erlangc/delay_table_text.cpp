#include "erlangc/delay_table_text.h"

#include "analysis/report_builder.h"
#include "console/cp437.h"
#include "shell/number_text.h"

namespace zx {

namespace {

constexpr int kFirstThresholdCol = 30;
constexpr int kThresholdColStep = 7;
// A probability of a longer delay below this is not shown.
constexpr double kSmallestShownBeyond = 0.001;

}  // namespace

std::string ThresholdRule(bool boxCharacters) {
  const char left = boxCharacters ? static_cast<char>(cp437::kSingleTopLeft) : '|';
  const char right = boxCharacters ? static_cast<char>(cp437::kSingleTopRight) : '|';
  const char run = boxCharacters ? static_cast<char>(cp437::kSingleHorizontal) : '-';
  return left + std::string(22, run) + " t= " + std::string(21, run) + right;
}

std::vector<PlacedText> ThresholdItems(const TValues& thresholds) {
  std::vector<PlacedText> items;
  for (int k = 0; k < TValues::kMax; ++k) {
    const double t = thresholds.t[static_cast<std::size_t>(k)];
    if (k > 0 && !(t > 0)) break;
    items.push_back({kFirstThresholdCol + kThresholdColStep * k, PictureNumberText("#.###", t)});
  }
  return items;
}

std::string DelayRowText(const ErlangCRow& row) {
  std::string text = PictureNumberText("###", row.circuits);
  text += PictureNumberText("###.####", row.delayProbability);
  text += PictureNumberText("###.####", row.allCallsDelay);
  text += PictureNumberText("###.####", row.delayedCallsDelay);
  // The values fall from left to right: the first one too small to show ends
  // the row, and so does a threshold that was not entered (its value is 0).
  for (const double beyond : row.delayBeyond) {
    if (beyond < kSmallestShownBeyond) break;
    text += PictureNumberText("###.###", beyond);
  }
  return text;
}

std::vector<std::string> DelayTableHeadLines(const TValues& thresholds) {
  ReportBuilder report;
  report.Place(kDelayHeading1).End();
  report.Place(kDelayHeading2).At(kThresholdRuleCol, ThresholdRule(false)).End();
  const std::vector<PlacedText> items = ThresholdItems(thresholds);
  report.Place(items).End();
  // A threshold line of all seven is followed by an empty line.
  if (items.size() == TValues::kMax) report.Empty();
  return report.Take();
}

}  // namespace zx
