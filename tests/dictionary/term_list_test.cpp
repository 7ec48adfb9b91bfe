/*
 * Tests DictionaryTerms, the 400 terms offered to the user. They must be distinct and printable,
 * sorted without regard to case from "a" to "Zetta", and each must resolve through FindDefinition.
 * Exactly four terms also appear in a second spelling that differs only by case. The keys that no
 * term reaches are compared with the keys_without_terms.txt fixture.
 */
#include "dictionary/term_list.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/definition_table.h"
#include "dictionary/lookup.h"
#include "tests/dictionary/fixture.h"

namespace velmora::dictionary {
namespace {

using testing::ascii_upper;

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Only ASCII letters are lowered. Every term is ASCII anyway, as the test below checks.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

TEST(DictionaryTerms, AreDistinctAndSortedWithoutRegardToCase) {
    const auto terms = DictionaryTerms();
    ASSERT_EQ(terms.size(), 400u);
    EXPECT_EQ(terms.front(), "a");
    EXPECT_EQ(terms.back(), "Zetta");
    EXPECT_EQ(std::set<std::string_view>(terms.begin(), terms.end()).size(), terms.size());
    for (std::size_t i = 0; i < terms.size(); ++i) {
        SCOPED_TRACE(std::string(terms[i]));
        EXPECT_FALSE(terms[i].empty());
        for (char c : terms[i]) {
            EXPECT_TRUE(c >= ' ' && c <= '~');
        }
        if (i > 0) {
            // Neighbours are compared in lower case, and equality is allowed, so pairs such as "g"
            // and "G" may sit next to each other in either order.
            EXPECT_LE(lower_case(terms[i - 1]), lower_case(terms[i]));
        }
    }
}

TEST(DictionaryTerms, EveryTermFindsADefinition) {
    for (std::string_view term : DictionaryTerms()) {
        SCOPED_TRACE(std::string(term));
        const auto text = FindDefinition(term);
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->empty());
    }
}

// "g"/"G" and "h"/"H" are different symbols; "k"/"K" and "kip"/"Kip" are one entry each.
TEST(DictionaryTerms, OnlyFourPairsDifferByLetterCase) {
    std::map<std::string, std::vector<std::string_view>> by_lower_case;
    // Terms are grouped by their lower-case form. Any group with two or more spellings is a case
    // pair.
    for (std::string_view term : DictionaryTerms()) by_lower_case[lower_case(term)].push_back(term);
    std::set<std::string> pairs;
    for (const auto& [lower, spellings] : by_lower_case) {
        if (spellings.size() > 1) pairs.insert(lower);
    }
    EXPECT_EQ(pairs, (std::set<std::string>{"g", "h", "k", "kip"}));
    EXPECT_NE(FindDefinition("g"), FindDefinition("G"));
    EXPECT_NE(FindDefinition("h"), FindDefinition("H"));
    // "k" and "K" reach one entry because the lookup upper-cases both; the same holds for "kip"
    // and "Kip".
    EXPECT_EQ(FindDefinition("k"), FindDefinition("K"));
    EXPECT_EQ(FindDefinition("kip"), FindDefinition("Kip"));
}

// The two lists agree: exactly the listed keys are reachable only by typing them, and
// seventeen entries have no term at all.
TEST(DictionaryTerms, KeysReachedByNoTermAreTheListedOnes) {
    std::set<std::string> reached;
    for (std::string_view term : DictionaryTerms()) {
        // A term reaches exact keys as typed and all other keys in upper case. Inserting both
        // forms covers either rule.
        reached.insert(std::string(term));  // the exact symbols
        reached.insert(ascii_upper(term));
    }
    std::set<std::string> unreached;
    int entries_without_terms = 0;
    for (const Definition& entry : definition_table()) {
        bool any = false;
        for (std::string_view key : entry.keys.all()) {
            if (reached.count(std::string(key))) {
                any = true;
            } else {
                unreached.insert(std::string(key));
            }
        }
        // An entry counts as having no term when none of its keys is reached, even though each
        // unreached key is listed separately.
        if (!any) ++entries_without_terms;
    }
    const auto listed = testing::fixture_lines("keys_without_terms.txt");
    EXPECT_EQ(unreached, std::set<std::string>(listed.begin(), listed.end()));
    EXPECT_EQ(listed.size(), 35u);
    EXPECT_EQ(entries_without_terms, 17);
}

}  // namespace
}  // namespace velmora::dictionary
