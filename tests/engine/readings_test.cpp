// Which unit a name means: SI symbols in their exact case, trade abbreviations in
// capitals, and the readings no step may guess.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/ascii_case.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/text_match.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

class Readings : public ::testing::Test {
protected:
    Readings() { conv.set_by_dimension(true); }
    ConversionResult convert(const char* value, const char* from, const char* to) {
        return conv.Convert(value, from, to);
    }
    UnitTable table;
    FixedContext ctx;
    Converter conv{table, ctx};
};

// 1 nautical mile = 1852 m, 1 knot = 1852 m/h (SI Brochure table 8); 1 lbf = 4.4482216152605 N.
constexpr double kNauticalMile = 1852;
constexpr double kKnot = 1852.0 / 3600;
constexpr double kPoundForce = 0.45359237 * 9.80665;

// A name written in the exact case of an SI prefix and an SI symbol is that unit; the
// case-blind walk read them otherwise before (the old result, kept here as the record).
TEST_F(Readings, SiSymbolsInTheirExactCaseMeanWhatTheySay) {
    const struct {
        const char* value;
        const char* from;
        const char* to;
        double expected;
        const char* old;  // what the case-blind walk gave
    } rows[] = {
        {"1", "mW", "W", 1E-03, " 1000000"},
        {"1", "W", "mW", 1E+03, " .000001"},
        {"1", "MV", "V", 1E+06, " .001"},
        {"1", "Mm", "km", 1E+03, " 1E-06"},
        {"1", "Mg", "kg", 1E+03, " 1E-06"},
        {"1", "Mg", "t", 1, " 1E-09"},
        {"1", "MA", "A", 1E+06, " .001"},
        {"1", "Mbar", "bar", 1E+06, " .001"},
        {"1", "mPa", "Pa", 1E-03, " 1000000"},
        {"1", "mJ", "J", 1E-03, " 1000000"},
        {"1", "mHz", "Hz", 1E-03, " 1000000"},
        {"1", "pA", "Pa", 0, " 1"},  // the pascal before; 0: no result now
        {"1", "nT", "nit", 0, " 1"},
        {"1", "kN", "knot", 0, " 1"},
        {"1", "pA", "A", 1E-12, " 1E-12"},  // by dimension already, where the walk failed
        {"1", "kN", "lbf", 1000 / kPoundForce, " 224.80894309971"},
        {"1", "kN-m", "N-m", 1E+03, " 1000"},
        {"1", "mW/m^2", "W/m^2", 1E-03, " 1000000"},
        {"250", "NM", "km", 250 * kNauticalMile / 1000, " 2.5E-10"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to + ", was" + r.old);
        const ConversionResult c = convert(r.value, r.from, r.to);
        if (r.expected == 0) {
            EXPECT_FALSE(c.ok) << c.text;  // an SI unit does not convert to what it is not
            continue;
        }
        ASSERT_TRUE(c.ok);
        EXPECT_NEAR(LeadingNumber(c.text), r.expected, 1E-12 * r.expected);
    }
}

// Everything that is no SI symbol in the case written keeps its reading: MM and mm the
// millimetre, KN, kn and Kn the knot, nmi the nautical mile, and the trade names a rare
// combination would displace (pK the peck, not the picokelvin; Grad the gon).
TEST_F(Readings, OtherCasesKeepTheirReading) {
    const struct {
        const char* from;
        const char* to;
        double expected;
    } rows[] = {
        {"MM", "m", 1E-03},         {"ML", "L", 1E-03},   {"ml", "L", 1E-03},   {"mm", "m", 1E-03},
        {"KN", "m/s", kKnot},       {"kn", "m/s", kKnot}, {"Kn", "m/s", kKnot}, {"nmi", "m", kNauticalMile},
        {"nm", "m", 1E-09},         {"MW", "W", 1E+06},   {"kW", "W", 1E+03},   {"Grad", "deg", 0.9},
        {"pK", "L", 8.80976754172},  // 1 peck = 8.80976754172 L (Handbook 44)
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        const ConversionResult c = convert("1", r.from, r.to);
        ASSERT_TRUE(c.ok);
        EXPECT_NEAR(LeadingNumber(c.text), r.expected, 1E-9 * r.expected);
    }
}

// A bare power of ten is the number it writes.
TEST_F(Readings, BarePowerOfTenIsANumber) {
    for (const char* v : {"10^5", "10\xE2\x81\xB5", "1E5", "1e+5", "+10^5"}) {
        SCOPED_TRACE(v);
        const ConversionResult c = convert(v, "Pa", "bar");
        ASSERT_TRUE(c.ok);
        EXPECT_EQ(LeadingNumber(c.text), 1);
    }
    EXPECT_EQ(LeadingNumber(convert("10^-3", "m", "mm").text), 1);
    EXPECT_EQ(LeadingNumber(convert("-10^3", "Pa", "kPa").text), -1);
}

// A plural scale name is the same absolute scale: 100 °F = 37.7778 °C, 100 °C = 212 °F.
TEST_F(Readings, PluralScaleNamesAreTheScale) {
    EXPECT_NEAR(LeadingNumber(convert("100", "fahrenheits", "C").text), (100 - 32) * 5.0 / 9, 1E-4);
    EXPECT_NEAR(LeadingNumber(convert("100", "C", "fahrenheits").text), 212, 1E-4);
    EXPECT_NEAR(LeadingNumber(convert("0", "celsiuses", "K").text), 273.15, 1E-4);
    EXPECT_NEAR(LeadingNumber(convert("491.67", "rankines", "C").text), 0, 1E-4);
}

// No guesses: a temperature spelled in a way no name reads is refused, not converted as
// an angle times an interval; an angle is dropped only between a rate of turns and a plain
// rate, and the refusal names both dimensions.
TEST_F(Readings, NoReadingByGuess) {
    const struct {
        const char* value;
        const char* from;
        const char* to;
        const char* reason;
    } refused[] = {
        {"425", "deg. F", "deg. C", "no temperature"},
        {"425", "deg.F", "C", "no temperature"},
        {"1", "1/rev-s", "Hz", "is s^-1 rad^-1 and \"Hz\" is s^-1"},
        {"60", "rpm", "rad^2/s", "is s^-1 rad and \"rad^2/s\" is s^-1 rad^2"},
        {"1500", "rev^2/min", "rpm", "different dimensions"},
        {".0006", "1/month/S", "1/DAY", "different dimensions"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        Explanation e;
        const ConversionResult c = conv.Convert(r.value, r.from, r.to, &e);
        EXPECT_FALSE(c.ok);
        std::string reasons;
        for (const std::string& f : e.failures) reasons += f + "\n";
        EXPECT_NE(reasons.find(r.reason), std::string::npos) << reasons;
    }
    // The rule itself stays: 1500 rev/min is 25 Hz, 1 Hz is 2 pi rad/s.
    EXPECT_NEAR(LeadingNumber(convert("1500", "rpm", "Hz").text), 25, 1E-12);
    EXPECT_NEAR(LeadingNumber(convert("1", "Hz", "rad/s").text), 2 * std::numbers::pi, 1E-12);
}

// Radices are never ratios: two number formats convert as digits in any category, and a
// number format against any other unit is refused with the reason.
TEST(Radices, ConvertAsDigitsOutsideTheirCategory) {
    UnitTable table;
    for (const char* category : {"", "Length", "Density"}) {
        FixedContext ctx(category);
        Converter conv(table, ctx);
        conv.set_by_dimension(true);
        const struct {
            const char* value;
            const char* from;
            const char* to;
            const char* digits;
        } rows[] = {
            {"255", "Decimal", "Hexadecimal", "FF"}, {"10", "Decimal", "Binary", "1010"},
            {"ff", "Hexadecimal", "Decimal", "255"}, {"777", "Octal", "Binary", "111111111"},
            {"1994", "Decimal", "Roman", "MCMXCIV"}, {"MMXXIV", "Roman", "Decimal", "2024"},
            {"143", "Decimal", "Duodecimal", "BB"},
        };
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(category) + ": " + r.value + " " + r.from + " -> " + r.to);
            const ConversionResult c = conv.Convert(r.value, r.from, r.to);
            ASSERT_TRUE(c.ok);
            EXPECT_TRUE(c.digits);
            EXPECT_EQ(std::string(Trimmed(c.text)), r.digits);
        }
        for (const auto& [from, to] : {std::pair{"Decimal", "m"}, std::pair{"kg", "Hexadecimal"}}) {
            Explanation e;
            EXPECT_FALSE(conv.Convert("255", from, to, &e).ok);
            ASSERT_FALSE(e.failures.empty());
            EXPECT_NE(e.failures[0].find("is a number format"), std::string::npos) << e.failures[0];
        }
        // A value that is no whole number of the radix gives no digits.
        EXPECT_FALSE(conv.Convert("12.5", "Decimal", "Hexadecimal").ok);
        EXPECT_FALSE(conv.Convert("2", "Binary", "Decimal").ok);
    }
}

// Dimensions that are exact reciprocals convert as k / value, both ways, and say so.
// 1 mi = 1609.344 m, 1 US gal = 3.785411784 L (Handbook 44, appendix C).
TEST_F(Readings, ReciprocalPairsConvertBothWays) {
    constexpr double kMile = 1609.344;
    constexpr double kGallon = 3.785411784;
    const struct {
        const char* value;
        const char* from;
        const char* to;
        double expected;
    } rows[] = {
        {"8", "L/100 km", "mpg", (100000 / kMile) / (8 / kGallon)},
        {"29.4018229166667", "mpg", "L/100 km", 8},
        {"30", "mpg", "L/100km", 100 * kGallon / (30 * kMile / 1000)},
        {"10", "km/L", "L/100 km", 10},
        {"10", "L/100 km", "km/L", 10},
        {"20", "ms", "Hz", 50},
        {"50", "Hz", "ms", 20},
        {"5", "min/km", "km/h", 12},
        {"12", "km/h", "min/km", 5},
        {"4", "ohm", "S", 0.25},
        {"0.25", "S", "ohm", 4},
        {"15", "kWh/100 km", "mi/kWh", 100 / (15 * kMile / 1000)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        const ConversionResult c = convert(r.value, r.from, r.to);
        ASSERT_TRUE(c.ok);
        EXPECT_TRUE(c.reciprocal);
        EXPECT_NEAR(LeadingNumber(c.text), r.expected, 1E-12 * r.expected);
    }
    // Same dimension is no reciprocal: 15 kWh/100 km = 241.4016 Wh/mi.
    const ConversionResult same = convert("15", "kWh/100 km", "Wh/mi");
    ASSERT_TRUE(same.ok);
    EXPECT_FALSE(same.reciprocal);
    EXPECT_NEAR(LeadingNumber(same.text), 15000 * kMile / 100000, 1E-9);
}

TEST_F(Readings, ReciprocalOfZeroAndOfTemperaturesIsRefused) {
    Explanation e;
    EXPECT_FALSE(conv.Convert("0", "L/100 km", "mpg", &e).ok);
    ASSERT_FALSE(e.failures.empty());
    EXPECT_NE(e.failures.back().find("0 has no reciprocal"), std::string::npos) << e.failures.back();
    EXPECT_FALSE(convert("2", "K", "1/K").ok);
    EXPECT_FALSE(convert("2", "C", "1/C").ok);
    // A scale takes none either: dBm is a level, not a power to invert.
    EXPECT_FALSE(convert("10", "dBm", "1/W").ok);
}

}  // namespace
}  // namespace velmora::engine
