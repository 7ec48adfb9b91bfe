#include "engine/grammar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::engine {
namespace {

std::vector<std::string> tokens(const TokenList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count; ++i) out.emplace_back(list.tokens[i]);
    return out;
}

using Tokens = std::vector<std::string>;

TEST(SplitUnitExpression, Shapes) {
    struct Case {
        std::string expression;
        Tokens numerator;
        Tokens denominator;
    };
    const Case cases[] = {
        {"KG/M^3", {"KG"}, {"M^3"}}, {"MILLI_G/DECI_M^2-DAY", {"MILLI_G"}, {"DECI_M^2", "DAY"}},
        {"N-M", {"N", "M"}, {}},     {"M-", {"M", ""}, {}},
        {"A/B/C", {"A"}, {"B/C"}},   {"", {""}, {}},
        {"/", {""}, {""}},           {"A B-C", {"A B", "C"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const SplitExpression s = SplitUnitExpression(c.expression);
        EXPECT_EQ(tokens(s.numerator), c.numerator);
        EXPECT_EQ(tokens(s.denominator), c.denominator);
    }
}

TEST(SplitUnitExpression, Limits) {
    // Ten tokens at most; a stop in the numerator leaves the denominator unread.
    const SplitExpression eleven = SplitUnitExpression("A-B-C-D-E-F-G-H-I-J-K/S");
    EXPECT_EQ(eleven.numerator.count, 10);
    EXPECT_EQ(eleven.numerator.tokens[9], "J");
    EXPECT_EQ(eleven.denominator.count, 0);
    const SplitExpression ten = SplitUnitExpression("A-B-C-D-E-F-G-H-I-J/S");
    EXPECT_EQ(ten.numerator.count, 10);
    EXPECT_EQ(tokens(ten.denominator), Tokens{"S"});

    // 99 characters are read whole; at 100 the last token is never closed.
    const std::string t99 = std::string(97, 'X') + "-M";
    ASSERT_EQ(t99.size(), 99u);
    EXPECT_EQ(tokens(SplitUnitExpression(t99).numerator), (Tokens{std::string(97, 'X'), "M"}));
    const std::string t100 = std::string(97, 'X') + "-MM";
    EXPECT_EQ(tokens(SplitUnitExpression(t100).numerator), Tokens{std::string(97, 'X')});

    const std::string slashes(50, '/');
    const SplitExpression s = SplitUnitExpression(slashes);
    EXPECT_EQ(tokens(s.numerator), Tokens{""});
    EXPECT_EQ(tokens(s.denominator), Tokens{std::string(49, '/')});
    const std::string huge(10000, '-');
    EXPECT_EQ(SplitUnitExpression(huge).numerator.count, 10);
}

TEST(FindPrefix, WordsAndPowers) {
    struct Case {
        const char* token;
        const char* word;
        double value;
        const char* power;
    };
    const Case cases[] = {
        {"KILO_M^2", "KILO_", 1E+03, "2"},
        {"M^2", "", 1, "2"},
        {"CENTI_STOKE", "CENTI_", 1E-02, ""},
        {"MICRO_AMP", "MICRO_", 1E-06, ""},
        {"MICRON", "", 1, ""},
        // Containment anywhere; the last of the twenty tested wins.
        {"M_KILO_", "KILO_", 1E+03, ""},
        {"DECI_YOTTA_M", "YOTTA_", 1E+24, ""},
        {"M^2_X", "", 1, "2"},
        {"M_X^2", "", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        const PrefixMatch m = FindPrefix(c.token);
        EXPECT_EQ(m.found, std::string(c.word) != "");
        EXPECT_EQ(m.word, c.word);
        EXPECT_DOUBLE_EQ(m.value, c.value);
        EXPECT_EQ(m.power, c.power);
    }
}

TEST(TextHelpers, ReplaceFirstAndCountOccurrences) {
    EXPECT_EQ(ReplaceFirst("ccccc", "CCCC", "cd"), "CDC");
    EXPECT_EQ(ReplaceFirst("abc", "x", "y"), "ABC");
    EXPECT_EQ(CountOccurrences("m/s/s", "/"), 2);
    EXPECT_EQ(CountOccurrences("AAA", "aa"), 2);
    EXPECT_EQ(CountOccurrences("", "/"), 0);
    EXPECT_EQ(ToUpper("kg/m\xc3\xa8"), "KG/M\xc3\xa8");
}

}  // namespace
}  // namespace velmora::engine
