// Small text helpers shared by every reader of names typed by people: trimming,
// and how far apart two names are for "did you mean" suggestions.
#pragma once

#include <cstdint>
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

// The nearest-name search costs a comparison per candidate and each comparison grows with
// the lengths compared, so it stays within fixed bounds whatever a line holds: no name
// longer than this is searched (no unit or category name comes near it; a longer text is a
// pasted paragraph, not a misspelling) ...
inline constexpr std::size_t kLongestSearchedName = 64;
// ... at most this many candidates are compared edit by edit (those whose length and
// letters leave them within reach, in the given order) ...
inline constexpr std::size_t kMostComparisons = 256;
// ... and a message quotes at most this many bytes of a name, then an ellipsis.
inline constexpr std::size_t kLongestQuotedName = 80;

// `name` in double quotes, cut to kLongestQuotedName bytes (at a character boundary)
// with an ellipsis when longer.
std::string QuotedName(std::string_view name);

// Edit-by-edit comparisons the nearest-name search has made in this thread.
std::uint64_t NameComparisons();

// Candidates prepared once for many searches: folded to lower case, repeats (in any letter
// case) left out, and indexed by length and letters so a search skips those out of reach.
class NameIndex {
public:
    explicit NameIndex(const std::vector<std::string>& candidates);
    // As NearestByEdits / NearestNames below (holding_is_nearest).
    std::vector<std::string> nearest(std::string_view wanted, std::size_t most, std::size_t max_edits,
                                     bool holding_is_nearest = false) const;

private:
    struct Entry {
        std::string name;   // as given
        std::string lower;  // folded
        std::uint64_t letters;
    };
    // An entry's letters beside its number, so that the filter by letters reads one
    // contiguous run per length.
    struct Slot {
        std::uint64_t letters;
        std::uint32_t entry;
    };
    std::vector<Entry> entries_;
    std::vector<std::vector<Slot>> by_length_;  // entries in order, per length
    // Per length, for each of the 64 letter bits, which of that length's slots hold it (one
    // bit a slot, 64 slots a word): letters counted for 64 slots at once.
    std::vector<std::vector<std::uint64_t>> holding_;
    // The slots of length n whose letters leave them no more than `most` edits from `key_bits`.
    void within_reach(std::size_t n, std::uint64_t key_bits, std::size_t most, std::vector<std::uint32_t>& reach) const;
};

// Up to `most` candidates nearest to `wanted`, best first, ignoring ASCII letter case:
// fewest edits first; ties keep the candidates' order. With `max_edits`, a candidate
// needing more edits is left out. Empty candidates are never offered, and a name given
// again in any letter case is offered once, as first given. A `wanted` longer than
// kLongestSearchedName gets no candidates, and at most kMostComparisons are compared.
std::vector<std::string> NearestByEdits(std::string_view wanted, const std::vector<std::string>& candidates,
                                        std::size_t most, std::size_t max_edits = std::string_view::npos);

// As NearestByEdits, but a candidate holding the typed text (any letter case) counts as
// nearest, as if it needed no edit: "len" suggests "Length".
std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& candidates,
                                      std::size_t most, std::size_t max_edits = std::string_view::npos);

}  // namespace velmora::engine
