#pragma once

// The lines of a table as the printed reports place them: the head of a table
// (its echo, then the heading lines) and one row of placed items.

#include <span>
#include <string>
#include <vector>

#include "analysis/placed_text.h"

namespace zx {

// The echo lines, an empty line, the heading lines and an empty line, as the
// lost-calls table reports have them after their title.
std::vector<std::string> LostCallsTableHead(const std::vector<std::string>& echo,
                                            std::span<const PlacedText> heading1,
                                            std::span<const PlacedText> heading2);

// The items placed at their columns, as the report places them: one line, or
// more when an item in its overflow form reaches the next one's column.
std::string PlacedLine(const std::vector<RowItem>& items);

}  // namespace zx
