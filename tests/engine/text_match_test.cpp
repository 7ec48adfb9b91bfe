#include "engine/text_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ascii_case.h"

namespace velmora::engine {
namespace {

using Names = std::vector<std::string>;

TEST(Trimmed, RemovesTheGivenCharactersAtEitherEndOnly) {
    struct Case {
        std::string_view text;
        std::string_view blanks;
        std::string_view want;
        std::string_view want_start;  // TrimmedStart
    };
    const Case cases[] = {
        {"", kBlanks, "", ""},
        {" \t ", kBlanks, "", ""},
        {" \t5 ft\t ", kBlanks, "5 ft", "5 ft\t "},
        {"5  ft", kBlanks, "5  ft", "5  ft"},
        {"\n5 ft\r\n", kBlanks, "\n5 ft\r\n", "\n5 ft\r\n"},
        {"\t 12.5  ", kSpaces, "\t 12.5", "\t 12.5  "},
        {"   12.5", kSpaces, "12.5", "12.5"},
        {"\t5 ft\r\n", kLineBlanks, "5 ft", "5 ft\r\n"},
        {"\v\f 1.25\r\n\t", kWhiteSpace, "1.25", "1.25\r\n\t"},
        // A no-break space (UTF-8 C2 A0) is text, not a blank.
        {"\xC2\xA0x ", kWhiteSpace, "\xC2\xA0x", "\xC2\xA0x "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" without \"" << c.blanks << '"');
        EXPECT_EQ(Trimmed(c.text, c.blanks), c.want);
        EXPECT_EQ(TrimmedStart(c.text, c.blanks), c.want_start);
    }
    EXPECT_EQ(Trimmed(" \tm \t"), "m");  // blanks and tabs unless told otherwise
}

TEST(EditDistance, CountsInsertionsDeletionsReplacementsAndNeighbourSwaps) {
    struct Case {
        std::string_view a, b;
        std::size_t want;
    };
    const Case cases[] = {
        {"", "", 0},
        {"", "abc", 3},
        {"foot", "foot", 0},
        {"kitten", "sitting", 3},  // k->s, e->i, +g
        {"flaw", "lawn", 2},       // -f, +n
        {"meter", "metre", 1},     // one swap of neighbours
        {"ab", "ba", 1},
        // A swapped pair is not edited again: "ca" -> "ac" -> "abc" would be 2, but the
        // count allows no edit inside a swap, so it is 3.
        {"ca", "abc", 3},
        {"FT", "ft", 2},  // letter case counts: callers fold first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " -> " << c.b);
        EXPECT_EQ(EditDistance(c.a, c.b), c.want);
        EXPECT_EQ(EditDistance(c.b, c.a), c.want);
    }
}

TEST(NearestNames, RanksByEditsIgnoringCaseWithTiesInTheGivenOrder) {
    const Names units{"FOOT", "FOOTS", "feet", "FURLONG", "", "Foot", "fort"};
    struct Case {
        std::string_view wanted;
        std::size_t most;
        std::size_t max_edits;
        Names by_edits;  // NearestByEdits
        Names names;     // NearestNames: a name holding the text comes first
    };
    const Case cases[] = {
        // FOOT and fort 1 edit, FOOTS and feet 2; "Foot" repeats FOOT and is left out.
        {"fot", 5, 2, {"FOOT", "fort", "FOOTS", "feet"}, {"FOOT", "fort", "FOOTS", "feet"}},
        {"fot", 2, 2, {"FOOT", "fort"}, {"FOOT", "fort"}},
        {"fot", 5, 1, {"FOOT", "fort"}, {"FOOT", "fort"}},
        // FOOT 1 edit, fort and FOOTS 2, feet 3; FOOT and FOOTS hold "oot".
        {"oot", 3, 1, {"FOOT"}, {"FOOT", "FOOTS"}},
        {"furlongs", 3, 3, {"FURLONG"}, {"FURLONG"}},
        {"xyz", 3, 2, {}, {}},
        // No limit: every name, an empty one never, each once.
        {"FOOT",
         10,
         std::string_view::npos,
         {"FOOT", "FOOTS", "fort", "feet", "FURLONG"},
         {"FOOT", "FOOTS", "fort", "feet", "FURLONG"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.wanted << ", " << c.most << " at most, edits " << c.max_edits);
        EXPECT_EQ(NearestByEdits(c.wanted, units, c.most, c.max_edits), c.by_edits);
        EXPECT_EQ(NearestNames(c.wanted, units, c.most, c.max_edits), c.names);
    }
    // An empty text holds nothing: only edits count.
    EXPECT_EQ(NearestNames("", units, 1, 4), Names{"FOOT"});
    EXPECT_TRUE(NearestNames("fot", units, 0).empty());
}

TEST(AsciiCase, FoldsAsciiLettersOnly) {
    struct Case {
        std::string_view a, b;
        bool equal;
        bool less;  // a before b
    };
    const Case cases[] = {
        {"Length", "LENGTH", true, false},
        {"length", "Lengths", false, true},
        {"", "", true, false},
        // Folded to small letters: "_" (5F) comes before every letter, as "a" is 61.
        {"_x", "Ax", false, true},
        {"Ax", "_x", false, false},
        // UTF-8 bytes are compared unsigned and kept as they are: after every ASCII letter.
        {"\xC3\xA9t\xC3\xA9", "zz", false, false},
        {"zz", "\xC3\xA9t\xC3\xA9", false, true},
        {"\xC3\x89", "\xC3\xA9", false, true},  // "E" and "e" acute differ
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(EqualIgnoringCase(c.a, c.b), c.equal);
        EXPECT_EQ(LessIgnoringCase(c.a, c.b), c.less);
    }
    EXPECT_EQ(ToLower("Km/H \xC3\x89"), "km/h \xC3\x89");
    EXPECT_EQ(ToUpper("km/h \xC3\xA9"), "KM/H \xC3\xA9");

    struct Holding {
        std::string_view text, fragment;
        bool want;
    };
    const Holding holding[] = {
        {"Flowrate (Mass or Volume)", "MASS", true},
        {"Flowrate", "rate", true},
        {"Flowrate", "rates", false},
        {"Flowrate", "", true},
        {"", "", true},
        {"", "a", false},
    };
    for (const Holding& h : holding) {
        SCOPED_TRACE(::testing::Message() << h.text << " holds " << h.fragment);
        EXPECT_EQ(ContainsIgnoringCase(h.text, h.fragment), h.want);
    }
}

// The search's cost is bounded by what it compares, counted here rather than timed.
TEST(NearestNames, SearchesNoNameLongerThanTheBoundAndComparesABoundedSet) {
    const Names units{"FOOT", "METRE", std::string(kLongestSearchedName, 'm')};
    const std::uint64_t before = NameComparisons();
    // One letter off a candidate of the longest searched length: found.
    EXPECT_EQ(NearestByEdits(std::string(kLongestSearchedName - 1, 'm') + "n", units, 3, 2),
              Names{std::string(kLongestSearchedName, 'm')});
    EXPECT_GT(NameComparisons(), before);
    // One letter longer than the bound, or ten million: nothing compared, nothing offered.
    const std::uint64_t at_bound = NameComparisons();
    EXPECT_TRUE(NearestByEdits(std::string(kLongestSearchedName + 1, 'm'), units, 3).empty());
    EXPECT_TRUE(NearestNames(std::string(10'000'000, 'm'), units, 3).empty());
    EXPECT_EQ(NameComparisons(), at_bound);

    // Names out of reach by length or letters are skipped without a comparison.
    const std::uint64_t skipped = NameComparisons();
    EXPECT_TRUE(NearestByEdits("xyz", Names{"FOOT", "METRE", "FURLONG"}, 3, 1).empty());
    EXPECT_EQ(NameComparisons(), skipped);

    // Thousands of names all within reach: at most kMostComparisons are compared, the
    // first ones in the given order.
    Names many;
    for (int i = 0; i < 5000; ++i) many.push_back("u" + std::to_string(i));
    const std::uint64_t start = NameComparisons();
    const Names near = NearestByEdits("u", many, 2, 4);
    EXPECT_EQ(NameComparisons() - start, kMostComparisons);
    EXPECT_EQ(near, (Names{"u0", "u1"}));
}

// The filter by length and letters only skips names no edit count could bring within reach:
// over a set small enough to be compared whole, the search finds what comparing every name
// finds.
TEST(NearestNames, FindsWhatComparingEveryNameFinds) {
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1664525U + 1013904223U;
        return state >> 8;
    };
    // Names over a few letters, so that many lie within a few edits of each other.
    const auto word = [&](std::size_t length) {
        std::string w;
        for (std::size_t i = 0; i < length; ++i) w += static_cast<char>('a' + next() % 7);
        return w;
    };
    std::vector<std::string> names;
    for (int i = 0; i < 200; ++i) names.push_back(word(1 + next() % 12));
    const NameIndex index(names);
    for (int q = 0; q < 300; ++q) {
        const std::string wanted = word(1 + next() % 12);
        for (const std::size_t most_edits :
             {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{7}, std::string_view::npos}) {
            std::vector<std::pair<std::size_t, std::string>> all;
            std::vector<std::string> seen;
            for (const std::string& n : names) {
                if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
                seen.push_back(n);
                if (const std::size_t d = EditDistance(wanted, n); d <= most_edits) all.emplace_back(d, n);
            }
            std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::string> want;
            for (std::size_t i = 0; i < all.size() && i < 5; ++i) want.push_back(all[i].second);
            if (all.size() > kMostComparisons) continue;  // then the bound decides
            EXPECT_EQ(index.nearest(wanted, 5, most_edits), want) << wanted << " within " << most_edits;
        }
    }
}

TEST(QuotedName, QuotesUpToTheBoundThenCutsAtACharacterWithAnEllipsis) {
    const std::string at(kLongestQuotedName, 'm');
    EXPECT_EQ(QuotedName("ft"), "\"ft\"");
    EXPECT_EQ(QuotedName(at), "\"" + at + "\"");
    EXPECT_EQ(QuotedName(at + "m"), "\"" + at + "\u2026\"");
    EXPECT_EQ(QuotedName(std::string(10'000'000, 'm')), "\"" + at + "\u2026\"");
    // A two-byte letter across the bound is left out whole, not split.
    const std::string across = std::string(kLongestQuotedName - 1, 'm') + "\xC3\xA9" + "m";
    EXPECT_EQ(QuotedName(across), "\"" + std::string(kLongestQuotedName - 1, 'm') + "\u2026\"");
}

}  // namespace
}  // namespace velmora::engine
