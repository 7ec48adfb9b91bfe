#include "dictionary/definition_table.h"

#include <gtest/gtest.h>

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
    for (std::string_view key : entry.keys.all()) {
        if (!joined.empty()) joined += " / ";
        joined += key;
    }
    return joined;
}

TEST(DefinitionTable, HoldsTheListedKeysAndRulesInOrder) {
    const auto listed = fixture_lines("keys.txt");
    const auto table = definition_table();
    ASSERT_EQ(listed.size(), 287u);
    ASSERT_EQ(table.size(), listed.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + ": " + listed[i]);
        const auto fields = split(listed[i], "\t");
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(table[i].rule == MatchRule::exact ? "exact" : "upper", fields[1]);
        EXPECT_EQ(joined_keys(table[i]), fields[2]);
    }
}

TEST(DefinitionTable, CountsEntriesAndKeys) {
    std::size_t keys = 0;
    std::map<std::size_t, int> entries_by_key_count;
    for (const Definition& entry : definition_table()) {
        keys += entry.keys.all().size();
        ++entries_by_key_count[entry.keys.all().size()];
    }
    EXPECT_EQ(definition_table().size(), 287u);
    EXPECT_EQ(keys, 392u);
    EXPECT_EQ(entries_by_key_count, (std::map<std::size_t, int>{{1, 191}, {2, 88}, {3, 7}, {4, 1}}));
}

// Keys are unique across the table, so no term can match two entries.
TEST(DefinitionTable, NoKeyBelongsToTwoEntries) {
    std::map<std::string_view, int> owners;
    for (const Definition& entry : definition_table()) {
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
            ASSERT_EQ(entry.keys.all().size(), 1u);
            exact_keys.insert(entry.keys.all()[0]);
            continue;
        }
        for (std::string_view key : entry.keys.all()) {
            SCOPED_TRACE(std::string(key));
            EXPECT_FALSE(key.empty());
            EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ .'()-"), std::string_view::npos);
            // An upper-case "G" or "H" key would shadow the exact symbols.
            EXPECT_NE(key, "G");
            EXPECT_NE(key, "H");
        }
    }
    EXPECT_EQ(exact_keys, (std::set<std::string_view>{"g", "G", "h", "H"}));
}

TEST(DefinitionTable, TextsArePrintableLinesJoinedByCrLf) {
    std::map<std::size_t, int> entries_by_line_count;
    for (const Definition& entry : definition_table()) {
        const std::string_view text = entry.text;
        SCOPED_TRACE(joined_keys(entry));
        EXPECT_GE(text.size(), 22u);
        EXPECT_LE(text.size(), 470u);
        EXPECT_FALSE(text.starts_with("\r\n"));
        EXPECT_FALSE(text.ends_with("\r\n"));
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r') {
                EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at " << i;
            } else if (c == '\n') {
                EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at " << i;
            } else {
                EXPECT_TRUE(c >= ' ' && c <= '~') << "character " << int(static_cast<unsigned char>(c)) << " at " << i;
            }
        }
        ++entries_by_line_count[split(text, "\r\n").size()];
    }
    EXPECT_EQ(entries_by_line_count, (std::map<std::size_t, int>{{1, 268}, {2, 16}, {3, 2}, {23, 1}}));
}

TEST(DefinitionTable, SiPrefixTableIsExact) {
    const auto lines = fixture_lines("si_prefixes.txt", testing::Comments::Keep);
    ASSERT_EQ(lines.size(), 23u);
    ASSERT_TRUE(lines[11].empty());
    const auto table = FindDefinition("SI PREFIXES");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table, join(lines, "\r\n"));
    EXPECT_EQ(FindDefinition("PREFIXES")->data(), table->data());
}

// Texts held word for word, among them the ones whose wrong figures were put right (each mend
// is noted in the fixture).
TEST(DefinitionTable, QuotedTextsAreHeldWordForWord) {
    const auto lines = fixture_lines("quoted_texts.txt");
    ASSERT_EQ(lines.size(), 46u);
    for (const std::string& line : lines) {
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
