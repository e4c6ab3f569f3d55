#pragma once

// "Did you mean": the name a misspelt word was most likely meant to be, as git
// and cargo suggest a command or an option. The distance is Damerau's
// (optimal string alignment): one letter added, dropped, changed, or two
// neighbours swapped is one edit.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zx {

// How a word is compared: as it is, or as a column header is matched to an
// input name (blanks around it trimmed, case aside, - and _ alike).
enum class NameForm { kExact, kHeader };

// The number of edits from a to b.
std::size_t EditDistance(std::string_view a, std::string_view b, NameForm form = NameForm::kExact);

// The candidate nearest to word, within most edits and nearer than any
// other; empty when none is, or when two are equally near. A word equal to a
// candidate is its own nearest, at 0 edits.
std::string NearestName(std::string_view word, const std::vector<std::string>& candidates,
                        std::size_t most, NameForm form = NameForm::kExact);

// The edits a misspelling may be from the name it means: one in a short word,
// two in a longer one (more would suggest a name for a word that has little to
// do with it).
std::size_t SuggestionReach(std::string_view word);

}  // namespace zx
