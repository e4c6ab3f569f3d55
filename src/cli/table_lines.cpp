/*
 * Lays out a table's head and its rows through a ReportBuilder, a fresh one for each call, so that
 * no placed text carries over from one call to the next.
 */
#include "cli/table_lines.h"

#include "analysis/report_builder.h"

namespace zx {

std::vector<std::string> LostCallsTableHead(const std::vector<std::string>& echo,
                                            std::span<const PlacedText> heading1,
                                            std::span<const PlacedText> heading2) {
  ReportBuilder report;
  report.Lines(echo).Empty();
  for (const PlacedText& h : heading1) report.At(h.col, h.text);
  report.End();
  for (const PlacedText& h : heading2) report.At(h.col, h.text);
  report.End();
  report.Empty();
  return report.Take();
}

std::string PlacedLine(const std::vector<RowItem>& items) {
  ReportBuilder report;
  for (const RowItem& item : items) report.At(item.col, item.text);
  std::string joined;
  // Newlines go between the lines and not after the last, so the caller ends the row itself.
  for (const std::string& line : report.Take()) {
    if (!joined.empty()) joined += '\n';
    joined += line;
  }
  return joined;
}

}  // namespace zx
