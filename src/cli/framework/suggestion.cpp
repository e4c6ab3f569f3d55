/*
 * Measures how far apart two words are and picks the one candidate close enough to suggest.
 * NearestName calls EditDistance for each candidate, which puts both words through Normal first
 * and then fills the distance table row by row. SuggestionReach supplies a limit that callers may
 * pass as most.
 */
#include "cli/framework/suggestion.h"

#include <algorithm>
#include <numeric>

namespace zx {

namespace {

std::string Normal(std::string_view word, NameForm form) {
  if (form == NameForm::kExact) return std::string(word);
  const std::size_t first = word.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = word.find_last_not_of(" \t");
  std::string normal;
  for (const char c : word.substr(first, last - first + 1)) {
    normal += c == '-' ? '_' : c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return normal;
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b, NameForm form) {
  const std::string x = Normal(a, form);
  const std::string y = Normal(b, form);
  // Three rows of the table: the distances of the prefixes of x up to i - 2,
  // i - 1 and i from every prefix of y.
  std::vector<std::size_t> before(y.size() + 1);
  std::vector<std::size_t> last(y.size() + 1);
  std::vector<std::size_t> row(y.size() + 1);
  std::iota(last.begin(), last.end(), std::size_t{0});
  for (std::size_t i = 1; i <= x.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t change = x[i - 1] == y[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + change});
      // A swap costs one edit on top of the table two rows up: 'ath' to 'aht' gives 1, not the 2
      // of two changes.
      if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    // After both swaps last is the row just filled, and row holds the oldest one, to be
    // overwritten.
    std::swap(last, row);
  }
  return last[y.size()];
}

std::string NearestName(std::string_view word, const std::vector<std::string>& candidates,
                        std::size_t most, NameForm form) {
  std::string nearest;
  // Starting one above the limit lets the < below accept a distance of exactly most.
  std::size_t best = most + 1;
  bool tied = false;
  for (const std::string& candidate : candidates) {
    const std::size_t distance = EditDistance(word, candidate, form);
    if (distance < best) {
      best = distance;
      nearest = candidate;
      tied = false;
    } else if (distance == best && candidate != nearest) {
      // A repeated candidate is no tie; a nearer one found later clears the flag.
      tied = true;
    }
  }
  return tied ? std::string() : nearest;
}

std::size_t SuggestionReach(std::string_view word) { return word.size() <= 4 ? 1 : 2; }

}  // namespace zx
