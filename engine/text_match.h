// Small text helpers shared by every reader of names typed by people: trimming,
// and how far apart two names are for "did you mean" suggestions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

// What trimming removes: blanks and tabs as typed in a box or on a command line; spaces
// alone where a text is padded with spaces; line ends too where whole lines are read; and
// the "C" locale's white space (what std::isspace finds in any locale the program runs in,
// without depending on the locale).
inline constexpr std::string_view kBlanks = " \t";
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kLineBlanks = " \t\r\n";
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// The text without the characters of `blanks` at either end.
std::string_view Trimmed(std::string_view text, std::string_view blanks = kBlanks);

// The text without the characters of `blanks` at its start.
std::string_view TrimmedStart(std::string_view text, std::string_view blanks = kBlanks);

// Edits (insert, delete, replace, swap of two neighbours) from a to b.
std::size_t EditDistance(std::string_view a, std::string_view b);

// Up to `most` candidates nearest to `wanted`, best first, ignoring ASCII letter case:
// fewest edits first; ties keep the candidates' order. With `max_edits`, a candidate
// needing more edits is left out. Empty candidates are never offered, and a name given
// again in any letter case is offered once, as first given.
std::vector<std::string> NearestByEdits(std::string_view wanted, const std::vector<std::string>& candidates,
                                        std::size_t most, std::size_t max_edits = std::string_view::npos);

// As NearestByEdits, but a candidate holding the typed text (any letter case) counts as
// nearest, as if it needed no edit: "len" suggests "Length".
std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& candidates,
                                      std::size_t most, std::size_t max_edits = std::string_view::npos);

}  // namespace velmora::engine
