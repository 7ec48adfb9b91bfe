// Small text helpers shared by every reader of names typed by people: trimming,
// and how far apart two names are for "did you mean" suggestions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

// The text without blanks and tabs at either end.
std::string_view Trimmed(std::string_view text);

// Edits (insert, delete, replace, swap of two neighbours) from a to b.
std::size_t EditDistance(std::string_view a, std::string_view b);

// Up to `most` candidates nearest to `wanted`, best first, ignoring ASCII letter case:
// a candidate holding the typed text counts as nearest, then fewest edits; ties keep
// the candidates' order. With `max_edits`, a candidate needing more edits is left out.
std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& candidates,
                                      std::size_t most, std::size_t max_edits = std::string_view::npos);

}  // namespace velmora::engine
