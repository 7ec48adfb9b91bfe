// Arithmetic in the value. Every expected value is worked out by hand from the
// definitions: 1 in = 25.4 mm, 1 ft = 12 in, 1 mile = 1609.344 m, 1 h = 3600 s,
// 1 L = 1E-3 m^3, 1 K per degree Celsius, 5/9 K per degree Fahrenheit, 0 °C = 273.15 K.
#include "engine/value_expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"
#include "engine/value_text.h"

namespace velmora::engine {
namespace {

struct Case {
    const char* text;
    double want;
};

// The expected note is compared whole, including the text quoted at its start.
struct Refusal {
    const char* text;
    const char* reason;
};

// Every case must come back as a Number with computed set. The plain trade forms in a later test
// read with computed false.
TEST(ValueArithmetic, NumbersFollowPrecedenceAndReadAsWritten) {
    // "1-1/2 * 2" is 1.5 × 2 = 3, because the hyphen before a fraction joins it to the whole
    // number. "3 - 1/2" has blanks around the minus, so it is a difference: 2.5.
    const Case cases[] = {
        {"150*1.5", 225},
        {"2*3", 6},
        {"(12+3)/4", 3.75},
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"10 - 4 - 3", 3},  // left to right
        {"2^3^2", 512},     // powers from the right
        {"-2^2", -4},       // the sign after the power
        {"2**10", 1024},
        {"-(3+4)", -7},
        {"3 - -2", 5},
        {"2 \u00D7 3 \u00F7 4", 1.5},
        {"2\u00B73", 6},
        {"2.5E3 / 5", 500},
        {"1 1/2 * 2", 3},  // a mixed number is one number
        {"1-1/2 * 2", 3},  // and so is the trade's 1-1/2
        {"3 - 1/2", 2.5},  // a difference has blanks
        {"(3)-(1/2)", 2.5},
        {"\u00BD * 4", 2},
        {"1,000 * 3", 3000},  // groups of three digits
        {"12,500.75 + 0.25", 12501},
        {"2 pi", 2 * std::numbers::pi},
        {"2\u03C0", 2 * std::numbers::pi},
        {"sqrt(16) + pi", 4 + std::numbers::pi},
        {"sqrt(2)*sqrt(8)", 4},
        {"pi", std::numbers::pi},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, {});
        ASSERT_EQ(r.kind, ValueReading::Kind::Number) << r.note;
        EXPECT_TRUE(r.computed);
        // The tolerance is scaled by the wanted value, so every case is held to the same relative
        // precision.
        EXPECT_NEAR(r.number, c.want, 1E-12 * std::fabs(c.want));
    }
}

TEST(ValueArithmetic, TheDecimalCommaKeepsItsReading) {
    // NumberOptions{true} selects the decimal comma, and the default {} is the point. "1.000,5 *
    // 2" reads the point as a thousands separator: 1000.5 × 2 = 2001.
    const NumberOptions comma{true};
    const Case cases[] = {{"2,5*2", 5}, {"1.000,5 * 2", 2001}, {"(1,5 + 0,5) / 4", 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, comma);
        ASSERT_EQ(r.kind, ValueReading::Kind::Number) << r.note;
        EXPECT_DOUBLE_EQ(r.number, c.want);
    }
    // With the point, "2,5" is refused inside an expression as it is alone.
    const ValueReading point = ReadValueText("2,5*2", {});
    EXPECT_EQ(point.kind, ValueReading::Kind::Refused);
    // The note quotes the whole text, then the offending number, its point-written form and where
    // to switch formats.
    EXPECT_EQ(point.note, "2,5*2: 2,5: write 2.5, or choose the decimal comma (View > Number format)");
}

TEST(ValueArithmetic, TradeFormsAndPartialReadingsStay) {
    // These read as single numbers with no arithmetic, so computed stays false. "1-1/2" is 1 + 1/2
    // = 1.5, while "1-3" below is no trade form and keeps only the leading 1.
    const Case whole[] = {{"1-1/2", 1.5}, {"1 1/2", 1.5}, {"3/8", 0.375}, {"-5", -5}, {"1E+5", 1E5}};
    for (const Case& c : whole) {
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, {});
        ASSERT_EQ(r.kind, ValueReading::Kind::Number);
        EXPECT_FALSE(r.computed);
        EXPECT_DOUBLE_EQ(r.number, c.want);
    }
    const ValueReading partial = ReadValueText("12abc", {});
    EXPECT_EQ(partial.kind, ValueReading::Kind::Partial);
    EXPECT_EQ(partial.number, 12);
    EXPECT_EQ(partial.note, "Read as 12 (\"abc\" ignored)");
    // Text that is no expression before any operator keeps the leading number too.
    const ValueReading aside = ReadValueText("5 (about)", {});
    EXPECT_EQ(aside.kind, ValueReading::Kind::Partial);
    EXPECT_EQ(aside.note, "Read as 5 (\"(about)\" ignored)");
    const ValueReading range = ReadValueText("1-3", {});
    EXPECT_EQ(range.kind, ValueReading::Kind::Partial);
    EXPECT_EQ(range.number, 1);
}

// Each note starts with the whole text and no partial value is kept. "2*3-1" is refused because a
// minus without blanks between two numbers is not read as subtraction. "1E200*1E200" is about
// 1E400, which is beyond the double range.
TEST(ValueArithmetic, RefusesWithTheReasonNeverInPart) {
    const Refusal cases[] = {
        {"150*", "150*: the expression is unfinished"},
        {"2/(1 - 1)", "2/(1 - 1): division by zero"},
        {"2*3-1", "2*3-1: a difference is written with blanks (3 - 1/2): \"-\" between two numbers is no minus"},
        {"1/0 * 2", "1/0 * 2: 1/0: a fraction cannot have 0 below the line"},
        {"1E200*1E200", "1E200*1E200: the result leaves the number range"},
        {"(2+3", "(2+3: a parenthesis is not closed"},
        {"2+3)", "2+3): \")\" has no \"(\" before it"},
        {"*5", "*5: \"*\" has nothing before it"},
        {"sqrt(-4)", "sqrt(-4): the square root of a negative number"},
        {"(-8)^(1/3)", "(-8)^(1/3): a negative number has no real power \"(1/3)\""},
        {"150*1.5abc", "150*1.5abc: \"abc\" is no number"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, {});
        EXPECT_EQ(r.kind, ValueReading::Kind::Refused);
        EXPECT_EQ(r.note, c.reason);
    }
}

TEST(ValueArithmetic, HostileTextCostsLittle) {
    // 40 levels of parentheses are refused as nested too deeply, while the 20 levels below
    // compute.
    const std::string deep = std::string(40, '(') + "1" + std::string(40, ')');
    const ComputedValue nested = ComputeValue(deep, {}, nullptr);
    EXPECT_EQ(nested.kind, ComputedValue::Kind::Refused);
    EXPECT_EQ(nested.reason, deep + ": nested too deeply");
    std::string sum = "1";
    while (sum.size() <= kMaxExpressionLength) sum += "+1";
    const ComputedValue long_one = ComputeValue(sum, {}, nullptr);
    EXPECT_EQ(long_one.kind, ComputedValue::Kind::Refused);
    EXPECT_EQ(long_one.reason, "the expression is longer than 256 characters");
    // Just inside both bounds, the same texts compute.
    const std::string fits = std::string(20, '(') + "1" + std::string(20, ')');
    EXPECT_EQ(ComputeValue(fits, {}, nullptr).value, 1);
    // The first 255 characters are "1" followed by 127 "+1", so they sum to 128.
    EXPECT_EQ(ComputeValue(sum.substr(0, 255), {}, nullptr).value, 128);
}

// table and ctx are declared before conv, so both exist when conv is built from them.
class QuantityArithmetic : public ::testing::Test {
protected:
    // The value converted with no from-unit: it carries its own units.
    ConversionResult convert(const char* value, const char* to, Explanation* why = nullptr) {
        // With an empty from-unit, the dimension comes only from the units written in the value.
        return conv.Convert(value, "", to, why);
    }
    UnitTable table;
    FixedContext ctx;
    Converter conv{table, ctx};
};

// 60 mph × 2 h is 120 miles, and 120 × 1.609344 = 193.12128 km. "(3 ft + 5 in) * 2" is 41 in × 2 =
// 82 in, and 82 × 0.0254 = 2.0828 m.
TEST_F(QuantityArithmetic, ProductsQuotientsAndSumsOfOneDimension) {
    struct QuantityCase {
        const char* value;
        const char* to;
        double want;
    };
    const QuantityCase cases[] = {
        {"60 mph * 2 h", "km", 120 * 1.609344},
        {"10 kW * 3 h", "kWh", 30},
        {"5 kg / 2 L", "kg/m^3", 2500},
        {"2 * 4 in", "mm", 203.2},
        {"(3 ft + 5 in) * 2", "m", 82 * 0.0254},
        {"3 ft + 5 in", "in", 41},
        {"5 ft - 3 in", "in", 57},
        {"1500 W / 230 V", "A", 1500.0 / 230},
        {"(5 ft 3 in) / 3", "in", 21},
        {"2 m * 3 m", "ft^2", 6 / (0.3048 * 0.3048)},
        {"1 L / 1 min", "m^3/s", 1E-3 / 60},
    };
    for (const QuantityCase& c : cases) {
        SCOPED_TRACE(c.value);
        const ConversionResult r = convert(c.value, c.to);
        ASSERT_TRUE(r.ok) << r.text;
        EXPECT_NEAR(LeadingNumber(r.text), c.want, 1E-12 * c.want);
    }
    // A number expression keeps the from-unit: 150 × 1.5 = 225 psi = 225 × 6894.757293168 Pa.
    const ConversionResult psi = conv.Convert("150*1.5", "psi", "kPa");
    ASSERT_TRUE(psi.ok);
    EXPECT_NEAR(LeadingNumber(psi.text), 225 * 6.894757293168, 1E-9);
}

// A scale temperature only takes a difference added or subtracted: K, Δ°C or Δ°F. 9 Δ°F is 9 × 5/9
// = 5 K, so 20 °C + 9 Δ°F gives 25 °C.
TEST_F(QuantityArithmetic, TemperaturesOnAScaleTakeOnlyADifference) {
    // 20 °C + 5 K = 25 °C; 70 °F - 10 Δ°F = 60 °F; 100 °C - 20 K = 80 °C.
    const Case cases[] = {{"20 \u00B0C + 5 K", 25}, {"5 K + 20 \u00B0C", 25}, {"100 \u00B0C - 20 K", 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ConversionResult r = convert(c.text, "\u00B0C");
        ASSERT_TRUE(r.ok);
        EXPECT_NEAR(LeadingNumber(r.text), c.want, 1E-4);
    }
    const ConversionResult f = convert("70 \u00B0F - 10 \u0394\u00B0F", "\u00B0F");
    ASSERT_TRUE(f.ok);
    EXPECT_NEAR(LeadingNumber(f.text), 60, 1E-4);
    // 20 °C + 9 Δ°F is 25 °C, which is 298.15 K.
    const ConversionResult k = convert("20 \u00B0C + 9 \u0394\u00B0F", "K");
    ASSERT_TRUE(k.ok);
    EXPECT_NEAR(LeadingNumber(k.text), 298.15, 1E-3);
}

// Each reason must match both from ReadValue and as the first failure in Convert's Explanation.
// The failure comes from the value, not from the to-unit m.
TEST_F(QuantityArithmetic, RefusalsNameTheReason) {
    const Refusal cases[] = {
        {"2 m + 3 kg", "2 m + 3 kg: \"2 m\" is m and \"3 kg\" is kg: a sum needs one dimension"},
        {"20 \u00B0C * 2",
         "20 \u00B0C * 2: \"20 \u00B0C\" is a temperature on a scale: it takes no product; only a difference "
         "(K, \u0394\u00B0C) adds to it or comes off it"},
        {"70 \u00B0F - 10 \u00B0F",
         "70 \u00B0F - 10 \u00B0F: \"70 \u00B0F\" minus \"10 \u00B0F\": two temperatures on scales do not add "
         "up; write the difference in K or \u0394\u00B0F"},
        {"20 \u00B0C + 5 m",
         "20 \u00B0C + 5 m: \"5 m\" is no temperature difference: only a difference (K, \u0394\u00B0C) adds to "
         "\"20 \u00B0C\""},
        {"10 dBm * 2", "10 dBm * 2: \"dBm\" is a scale, and a scale takes no arithmetic"},
        {"2 m / (1 m - 1 m)", "2 m / (1 m - 1 m): division by zero"},
        {"2 m ^ 0.5", "2 m ^ 0.5: \"2 m\" is m: its power must be a whole number from -16 to 16"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = conv.ReadValue(c.text, "");
        EXPECT_EQ(r.kind, ValueReading::Kind::Refused);
        EXPECT_EQ(r.note, c.reason);
        Explanation why;
        EXPECT_FALSE(convert(c.text, "m", &why).ok);
        ASSERT_FALSE(why.failures.empty());
        EXPECT_EQ(why.failures.front(), c.reason);
    }
}

// A well-formed value can still fail on its to-unit: 60 mph × 2 h is a length and kg a mass. A
// scale temperature fails against m, which is no scale.
TEST_F(QuantityArithmetic, TheResultMustAgreeWithTheToUnit) {
    Explanation why;
    EXPECT_FALSE(convert("60 mph * 2 h", "kg", &why).ok);
    ASSERT_FALSE(why.failures.empty());
    EXPECT_EQ(why.failures.front(), "\"60 mph * 2 h\" is m and \"kg\" is kg: different dimensions");
    Explanation scale;
    EXPECT_FALSE(convert("20 \u00B0C + 5 K", "m", &scale).ok);
    ASSERT_FALSE(scale.failures.empty());
    EXPECT_EQ(scale.failures.front(), "\"20 \u00B0C + 5 K\" is a temperature on a scale, and \"m\" is no scale");
}

TEST_F(QuantityArithmetic, AValueWithItsUnitsAloneIsNoArithmetic) {
    // "5 ft 3 in" and "4'-8 3/8\"" keep their reading as a value in several units.
    EXPECT_EQ(conv.ReadValue("5 ft 3 in", "").kind, ValueReading::Kind::WithUnits);
    const ValueReading trade = conv.ReadValue("4'-8 3/8\"", "");
    ASSERT_EQ(trade.kind, ValueReading::Kind::WithUnits);
    // 4 ft 8 3/8 in is 48 + 8.375 = 56.375, the total in the last unit, inches.
    EXPECT_DOUBLE_EQ(trade.number, 4 * 12 + 8.375);
    EXPECT_EQ(conv.ReadValue("12.5 kg", "").kind, ValueReading::Kind::WithUnits);
}

}  // namespace
}  // namespace velmora::engine
