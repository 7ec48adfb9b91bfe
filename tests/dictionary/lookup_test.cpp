/*
 * Tests FindDefinition: which entry each spelling of a term reaches, and which near-misses must
 * find nothing. It also checks that the lookup agrees with a brute-force scan of definition_table
 * over a large generated set of terms. Results are compared by the address of the entry's text, so
 * two entries with equal wording still count as different. scan_whole_table gives the reference
 * result, and title_case helps build the spellings to try.
 */
#include "dictionary/lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/definition_table.h"
#include "dictionary/term_list.h"
#include "tests/dictionary/fixture.h"

namespace velmora::dictionary {
namespace {

using testing::ascii_upper;
using testing::entry_with_key;

TEST(FindDefinition, LetterCaseRules) {
    struct Case {
        const char* term;
        const char* key;  // the key of the entry the term must find
    };
    // Each case pairs a typed spelling with the key of the one entry it must reach. Mixed case is
    // enough for ordinary keys, but for g, G, h and H the exact letter case decides the entry.
    const Case cases[] = {
        {"cup", "CUP"},
        {"Cup", "CUP"},
        {"CUP", "CUP"},
        {"henry", "HENRY"},
        {"hEnRy", "HENRY"},
        {"Prefixes", "PREFIXES"},
        {"si prefixes", "SI PREFIXES"},
        {"SI Prefixes", "SI PREFIXES"},
        {"Kilo", "KILO"},
        {"kW", "KW"},
        {"kw", "KW"},
        {"sigma", "SIGMA"},
        {"ampturns", "AMPTURNS"},
        {"Me (mass of electron)", "ME (MASS OF ELECTRON)"},
        {"me", "ME"},
        {"mass of electron", "MASS OF ELECTRON"},
        {"a.m.u.", "A.M.U."},
        {"ludolf's number", "LUDOLF'S NUMBER"},
        {"Stefan-Boltzmann constant", "STEFAN-BOLTZMANN CONSTANT"},
        {"wien displacement law constant", "WIEN DISPLACEMENT LAW CONSTANT"},  // the longest key
        // Exact entries: the letter's case picks the meaning.
        {"g", "g"},
        {"G", "G"},
        {"h", "h"},
        {"H", "H"},
        // Upper-case entries whose terms differ only in case.
        {"k", "K"},
        {"K", "K"},
        {"kip", "KIP"},
        {"Kip", "KIP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        const Definition* entry = entry_with_key(c.key);
        ASSERT_NE(entry, nullptr);
        const auto found = FindDefinition(c.term);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->data(), entry->text.data());  // that very entry, not an equal text
    }
    EXPECT_NE(*FindDefinition("g"), *FindDefinition("G"));
    EXPECT_NE(*FindDefinition("h"), *FindDefinition("H"));
    // The optionals are compared by value, so "gram" and "g" must give different texts (or only
    // one of them a text).
    EXPECT_NE(FindDefinition("gram"), FindDefinition("g"));
}

TEST(FindDefinition, BlanksAndStrayCharactersMiss) {
    // These show that the lookup does no trimming, no collapsing of blanks and no prefix or
    // partial matching. An embedded NUL, non-ASCII bytes and a term one character longer than the
    // longest key all miss.
    const std::string_view terms[] = {
        "",
        " ",
        " cup",
        "cup ",
        "\tcup",
        "cup\r\n",
        "c up",
        "SI  PREFIXES",
        " g",
        "g ",
        "gg",
        "cu",
        "cupp",
        std::string_view("cup\0", 4),
        "caf\xC3\xA9",
        "\xC3\xA9",
        "wien displacement law constants",  // one character longer than any key
    };
    for (std::string_view term : terms) {
        SCOPED_TRACE("\"" + std::string(term) + "\"");
        EXPECT_EQ(FindDefinition(term), std::nullopt);
    }
}

// The entry's text, told apart from an equal text of another entry by where it lies.
const char* entry_of(std::optional<std::string_view> definition) { return definition ? definition->data() : nullptr; }

// The plain lookup the index stands in for: visit every entry in order, the later match wins.
std::optional<std::string_view> scan_whole_table(std::string_view term) {
    // The upper-case form is built once and used for every key that is not exact.
    const std::string upper = ascii_upper(term);
    std::optional<std::string_view> found;
    for (const Definition& entry : definition_table()) {
        for (std::string_view key : entry.keys.all()) {
            // Exact entries compare the term as typed, and all others compare its ASCII upper-case
            // form. Because found is overwritten on each match, a later entry wins, so the index
            // has to reproduce that order.
            if (key == (entry.rule == MatchRule::exact ? std::string_view(term) : std::string_view(upper))) {
                found = entry.text;
            }
        }
    }
    return found;
}

std::string title_case(std::string_view text) {
    std::string out(text);
    bool start = true;
    for (char& c : out) {
        if (start && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!start && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // A word starts after a space, a hyphen or an opening parenthesis. So "STEFAN-BOLTZMANN
        // CONSTANT" becomes "Stefan-Boltzmann Constant", and "ME (MASS OF ELECTRON)" becomes "Me
        // (Mass Of Electron)".
        start = (c == ' ' || c == '-' || c == '(');
    }
    return out;
}

TEST(FindDefinition, AgreesWithAScanOfTheWholeTable) {
    // The seed terms probe the empty term, a lone blank, an unknown letter, a trailing blank after
    // a symbol, and a trailing non-ASCII byte.
    std::vector<std::string> terms = {"", " ", "x", "G ", "Zz", "prefixes\xff"};
    for (const Definition& entry : definition_table()) {
        for (std::string_view key : entry.keys.all()) {
            std::string lower(key);
            for (char& c : lower) {
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            }
            // Each key is tried in its own case, in lower case and in title case. Each of these is
            // also tried with a leading blank, with a trailing blank and doubled: "CUP" gives
            // "CUP", " CUP", "CUP " and "CUPCUP".
            for (const std::string& variant : {std::string(key), lower, title_case(key)}) {
                terms.push_back(variant);
                terms.push_back(" " + variant);
                terms.push_back(variant + " ");
                terms.push_back(variant + variant);
            }
        }
    }
    for (std::string_view term : DictionaryTerms()) terms.emplace_back(term);
    for (const std::string& term : terms) {
        SCOPED_TRACE("\"" + term + "\"");
        // entry_of turns a miss into nullptr, so two misses compare equal and two hits must point
        // to the same text.
        EXPECT_EQ(entry_of(FindDefinition(term)), entry_of(scan_whole_table(term)));
    }
}

}  // namespace
}  // namespace velmora::dictionary
