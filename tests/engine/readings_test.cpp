// Which unit a name means: SI symbols in their exact case, trade abbreviations in
// capitals, and the readings no step may guess.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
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

}  // namespace
}  // namespace velmora::engine
