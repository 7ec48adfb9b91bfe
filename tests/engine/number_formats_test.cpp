/*
 * Checks the engine's radix and Roman numeral conversions: reading digit text in a given base into
 * decimal text, writing a number as digits of a base, looking up single digits, and Roman numerals
 * in both directions. The decimal text read from a base starts with a blank, as a positive number
 * does in the engine's number text, while digits written to a base have no blank. Radices that are
 * not whole numbers of at least two, negative values and values too large give an empty text
 * instead of looping.
 */
#include "engine/number_formats.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/context.h"

namespace velmora::engine {
namespace {

TEST(NumberFormats, DigitsBothWays) {
    EXPECT_EQ(BaseToDecimal("FF", 16), " 255");
    EXPECT_EQ(BaseToDecimal("1B", 12), " 23");
    EXPECT_EQ(BaseToDecimal("-5", 10), " 5");  // the sign is just a zero digit
    EXPECT_EQ(DecimalToBase(255, 16), "FF");
    EXPECT_EQ(DecimalToBase(23, 12), "1B");
    EXPECT_EQ(DecimalToBase(10.9, 2), "1010");  // the fraction is dropped
    // A digit value is written as a letter only where the radix needs letters; in radix 10 the
    // value 11 comes back as its decimal text.
    EXPECT_EQ(DigitToChar(11, 12), "B");
    EXPECT_EQ(DigitToChar(11, 10), "11");
    EXPECT_EQ(CharToDigit('b', 16), 11);
    EXPECT_EQ(CharToDigit('b', 12), 11);
    // CharToDigit gives 0 for a character outside the radix, so 'C' in radix 12 reads like '0';
    // DigitValue below is the call that tells the two apart.
    EXPECT_EQ(CharToDigit('C', 12), 0);
}

TEST(NumberFormats, DigitValueKnowsEachRadix) {
    struct Row {
        char ch;
        double radix;
        int want;  // -1: not a digit of the radix
    };
    const Row rows[] = {
        {'0', 2, 0},   {'1', 2, 1},   {'2', 2, -1},  {'7', 8, 7},   {'8', 8, -1},  {'9', 10, 9},
        {'A', 10, -1}, {'b', 12, 11}, {'B', 12, 11}, {'C', 12, -1}, {'f', 16, 15}, {'F', 16, 15},
        {'G', 16, -1}, {'g', 16, -1}, {'.', 10, -1}, {'-', 10, -1}, {'+', 16, -1}, {' ', 2, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(1, r.ch) + " in radix " + std::to_string(r.radix));
        const std::optional<int> d = DigitValue(r.ch, r.radix);
        // value_or(-1) turns "not a digit" into the -1 the table uses.
        EXPECT_EQ(d.value_or(-1), r.want);
    }
}

TEST(NumberFormats, DegenerateRadicesTerminate) {
    for (double radix : {0.0, 1.0, -2.0, 2.5}) {
        SCOPED_TRACE(radix);
        EXPECT_EQ(DecimalToBase(1994, radix), "");
    }
    EXPECT_EQ(DecimalToBase(-5, 10), "");
    EXPECT_EQ(DecimalToBase(1e300, 10), "");
    // Five thousand hex ones overflow a double, and the result prints as zero in the same way the
    // number text writes an infinity.
    EXPECT_EQ(BaseToDecimal(std::string(5000, '1'), 16), " 0");  // overflow never prints "inf"
}

TEST(NumberFormats, RomanRoundTripsEveryValue) {
    FixedContext ctx;
    for (int i = 1; i <= 9999; ++i) {
        const auto roman = ToRoman(i, ctx);
        ASSERT_TRUE(roman.has_value());
        ASSERT_EQ(FromRoman(*roman), i) << *roman;
    }
    EXPECT_EQ(ToRoman(1994, ctx), "MCMXCIV");
    // A negative value is written by its magnitude, and 0 gives an empty numeral without a
    // message.
    EXPECT_EQ(ToRoman(-4, ctx), "IV");
    EXPECT_EQ(ToRoman(0, ctx), "");
    EXPECT_EQ(FromRoman("mcmxciv"), 1994);
    // Only the usual subtractive forms are accepted, so four I's in a row are refused.
    EXPECT_EQ(FromRoman("IIII"), std::nullopt);
    EXPECT_EQ(FromRoman(""), std::nullopt);
    EXPECT_EQ(ctx.message_count(), 0);
    // Values above 9999 are refused, and only this refusal reports a message on the context.
    EXPECT_EQ(ToRoman(10000, ctx), std::nullopt);
    EXPECT_EQ(ctx.message_count(), 1);
}

}  // namespace
}  // namespace velmora::engine
