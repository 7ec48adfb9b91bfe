/*
 * Checks invariants that hold across the whole definition table. Each key reaches its own entry
 * through FindDefinition, and no key belongs to two entries. Only the four one-letter symbols use
 * exact matching, and every other key is upper-case ASCII from a fixed character set. Texts are
 * printable ASCII lines joined by CR LF, and two fixture files pin texts word for word.
 * joined_keys gives each entry a readable label for failure traces.
 */
#include "dictionary/definition_table.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "tests/dictionary/fixture.h"

namespace velmora::dictionary {
namespace {

using testing::fixture_lines;
using testing::join;
using testing::split;

std::string joined_keys(const Definition& entry) {
    std::string joined;
    // Keys are joined with " / ", so an entry with keys A and B is traced as "A / B".
    for (std::string_view key : entry.keys.all()) {
        if (!joined.empty()) joined += " / ";
        joined += key;
    }
    return joined;
}

// Every key finds its own entry: typed as it stands, and in lower case too unless the key is
// one of the case-sensitive symbols, which the other letter case must not find.
TEST(DefinitionTable, EveryKeyFindsItsOwnEntry) {
    for (const Definition& entry : definition_table()) {
        SCOPED_TRACE(joined_keys(entry));
        for (std::string_view key : entry.keys.all()) {
            const auto found = FindDefinition(key);
            ASSERT_TRUE(found) << key;
            EXPECT_EQ(*found, entry.text) << key;
            std::string other_case(key);
            for (char& c : other_case)
                c = static_cast<char>(c ^ (std::isalpha(static_cast<unsigned char>(c)) ? 0x20 : 0));
            const auto again = FindDefinition(other_case);
            // For an exact entry the other case may find nothing, or may find a different entry (g
            // and G), but it must never find this entry's text.
            if (entry.rule == MatchRule::exact) {
                EXPECT_TRUE(!again || *again != entry.text) << other_case;
            } else {
                ASSERT_TRUE(again) << other_case;
                EXPECT_EQ(*again, entry.text) << other_case;
            }
        }
    }
}

// Keys are unique across the table, so no term can match two entries.
TEST(DefinitionTable, NoKeyBelongsToTwoEntries) {
    std::map<std::string_view, int> owners;
    for (const Definition& entry : definition_table()) {
        // Every key of every entry is counted. A count above 1 means a typed term could match two
        // entries.
        for (std::string_view key : entry.keys.all()) ++owners[key];
    }
    for (const auto& [key, count] : owners) {
        EXPECT_EQ(count, 1) << "key \"" << key << "\"";
    }
}

TEST(DefinitionTable, OnlyTheFourCaseSensitiveSymbolsMatchExactly) {
    std::set<std::string_view> exact_keys;
    for (const Definition& entry : definition_table()) {
        if (entry.rule == MatchRule::exact) {
            // Each exact entry is expected to have exactly one key. That key is collected, and the
            // case checks below are skipped for it.
            ASSERT_EQ(entry.keys.all().size(), 1u);
            exact_keys.insert(entry.keys.all()[0]);
            continue;
        }
        for (std::string_view key : entry.keys.all()) {
            SCOPED_TRACE(std::string(key));
            EXPECT_FALSE(key.empty());
            // Keys that are not exact must already be upper case, since the lookup compares them
            // with the typed term in upper case. A lower-case letter in such a key could never
            // match.
            EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ .'()-"), std::string_view::npos);
            // An upper-case "G" or "H" key would shadow the exact symbols.
            EXPECT_NE(key, "G");
            EXPECT_NE(key, "H");
        }
    }
    // The set compare fails on a missing symbol and on an extra one.
    EXPECT_EQ(exact_keys, (std::set<std::string_view>{"g", "G", "h", "H"}));
}

TEST(DefinitionTable, TextsArePrintableLinesJoinedByCrLf) {
    for (const Definition& entry : definition_table()) {
        const std::string_view text = entry.text;
        SCOPED_TRACE(joined_keys(entry));
        EXPECT_FALSE(text.empty());
        // A text must neither start nor end with a line break, so the box shows no blank first or
        // last line.
        EXPECT_FALSE(text.starts_with("\r\n"));
        EXPECT_FALSE(text.ends_with("\r\n"));
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r') {
                // Every CR must be followed by LF, and every LF must be preceded by CR. Together
                // these allow only CR LF pairs.
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at " << i;
            } else if (c == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at " << i;
            } else {
                // Any other byte must be printable ASCII, from space to tilde. Tabs, other control
                // bytes and non-ASCII bytes fail here.
                EXPECT_TRUE(c >= ' ' && c <= '~') << "character " << int(static_cast<unsigned char>(c)) << " at " << i;
            }
        }
    }
}

TEST(DefinitionTable, SiPrefixTableIsExact) {
    // The file is read with its '#' lines kept, because such lines belong to the table text
    // itself. They count toward the 23 lines and the join.
    const auto lines = fixture_lines("si_prefixes.txt", testing::Comments::Keep);
    ASSERT_EQ(lines.size(), 23u);
    // The twelfth line must be empty, so the table holds one blank line between its two halves.
    ASSERT_TRUE(lines[11].empty());
    const auto table = FindDefinition("SI PREFIXES");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, join(lines, "\r\n"));
    // Both keys must lead to the same stored text (the same address), not just to equal texts.
    EXPECT_EQ(FindDefinition("PREFIXES")->data(), table->data());
}

// Texts held word for word, among them the ones whose wrong figures were put right (each mend
// is noted in the fixture).
TEST(DefinitionTable, QuotedTextsAreHeldWordForWord) {
    const auto lines = fixture_lines("quoted_texts.txt");
    ASSERT_EQ(lines.size(), 46u);
    for (const std::string& line : lines) {
        // Each fixture line holds the term, then the text's lines, all separated by tabs. The
        // fields after the term, joined with CR LF, must equal the definition.
        auto fields = split(line, "\t");
        const std::string term = fields.front();
        fields.erase(fields.begin());
        SCOPED_TRACE(term);
        const auto text = FindDefinition(term);
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, join(fields, "\r\n"));
    }
}

}  // namespace
}  // namespace velmora::dictionary
