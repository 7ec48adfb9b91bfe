#include "engine/unit_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

const std::vector<double> kFootInch{12, 1};
const std::vector<std::string> kFootInchLabels{"ft", "in"};

TEST(FormatInUnits, WholeLargerUnitsAndTheRemainder) {
    struct Case {
        double value;  // in the last unit
        std::vector<double> sizes;
        std::vector<std::string> labels;
        const char* want;
    };
    const Case cases[] = {
        // 1.75 m = 1.75 / 0.0254 in = 68.8976377952756 in.
        {1.75 / 0.0254, kFootInch, kFootInchLabels, "5 ft 8.8976 in"},
        {-14, kFootInch, kFootInchLabels, "-1 ft 2 in"},
        {72, kFootInch, kFootInchLabels, "6 ft 0 in"},
        {6, kFootInch, kFootInchLabels, "6 in"},
        {11.99996, kFootInch, kFootInchLabels, "1 ft 0 in"},  // rounds to 12.0000: carries
        {0, kFootInch, kFootInchLabels, "0 in"},
        // 2.3 h = 138 min.
        {138, {60, 1}, {"h", "min"}, "2 h 18 min"},
        {8274, {3600, 60, 1}, {"h", "min", "s"}, "2 h 17 min 54 s"},
        {3605, {3600, 60, 1}, {"h", "min", "s"}, "1 h 0 min 5 s"},
        // 100 kg = 100 / 0.45359237 lb = 220.462262184878 lb; 1 st = 14 lb.
        {100 / 0.45359237, {14, 1}, {"st", "lb"}, "15 st 10.4623 lb"},
        {20, {16, 1}, {"lb", "oz"}, "1 lb 4 oz"},
        {30, {24, 1}, {"d", "h"}, "1 d 6 h"},
        {45015, {3600, 60, 1}, {"deg", "arcmin", "arcsec"}, "12 deg 30 arcmin 15 arcsec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatInUnits(c.value, c.sizes, c.labels, {}), c.want);
    }
}

TEST(FormatInUnits, InchFractionsInLowestTermsWithCarry) {
    struct Case {
        double inches;
        int n;
        bool list;  // ft;in, else in alone
        const char* want;
    };
    const Case cases[] = {
        // 7.5 mm = 0.295275590551181 in; 19/64 = 0.296875, above it by 0.0015994.
        {7.5 / 25.4, 64, false, "\u2248 19/64 in (+0.0016 in)"},
        {1, 64, false, "1 in"},
        {0.375, 64, false, "3/8 in"},
        {0.375, 8, false, "3/8 in"},
        {0.5, 64, false, "1/2 in"},
        {68.99, 64, true, "\u2248 5 ft 8 63/64 in (-0.0056 in)"},  // 68.984375
        {68.995, 64, true, "\u2248 5 ft 9 in (+0.0050 in)"},       // rounds to 69: carries into the foot
        {143.999, 16, true, "\u2248 12 ft 0 in (+0.0010 in)"},     // 144 in = 12 ft
        // Half of the last fraction rounds away from zero: 1/32 to the 1/16, -1/32 to -1/16;
        // the difference 1/32 = 0.03125 shows at four decimals, its tie to the even digit.
        {1.0 / 32, 16, false, "\u2248 1/16 in (+0.0312 in)"},
        {-1.0 / 32, 16, false, "\u2248 -1/16 in (-0.0312 in)"},
        {3.0 / 64 - 1e-6, 32, false, "\u2248 1/32 in (-0.0156 in)"},
        {-14.5, 2, true, "-1 ft 2 1/2 in"},
        {2.0 + 6.0 / 64, 64, false, "2 3/32 in"},
        {100.0, 4, true, "8 ft 4 in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        const std::vector<double> one{1};
        const std::vector<std::string> in{"in"};
        const std::string got = c.list ? FormatInUnits(c.inches, kFootInch, kFootInchLabels, {c.n, {}})
                                       : FormatInUnits(c.inches, one, in, {c.n, {}});
        EXPECT_EQ(got, c.want);
    }
}

TEST(FormatInUnits, DecimalCommaWhenChosen) {
    EXPECT_EQ(FormatInUnits(1.75 / 0.0254, kFootInch, kFootInchLabels, {0, {true}}), "5 ft 8,8976 in");
}

TEST(ParseUnitList, ListsBySemicolonOrPlus) {
    const std::vector<ListedUnit> a = ParseUnitList("ft;in");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].unit, "ft");
    const std::vector<ListedUnit> b = ParseUnitList("st + lb");
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].label, "st");
    EXPECT_EQ(b[0].unit, "stone");
    EXPECT_TRUE(ParseUnitList("kg/m^3").empty());
}

// Through the converter: the value converted once to the last unit, then split.
TEST(ConvertToUnitList, ResultsInSeveralUnits) {
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        const char* want;
    };
    const Case cases[] = {
        {"1.75", "m", "ft;in", "5 ft 8.8976 in"}, {"1.75", "m", "ft+in", "5 ft 8.8976 in"},
        {"2.3", "h", "h;min", "2 h 18 min"},      {"2.3", "h", "h;min;s", "2 h 18 min 0 s"},
        {"1.25", "d", "d;h", "1 d 6 h"},          {"220.5", "lb", "st;lb", "15 st 10.5 lb"},
        {"1.25", "lb", "lb;oz", "1 lb 4 oz"},     {"12.5", "deg", "deg;arcmin;arcsec", "12 deg 30 arcmin 0 arcsec"},
        {"-0.3556", "m", "ft;in", "-1 ft 2 in"},  // 0.3556 m = 14 in
        {"160.02", "cm", "ft;in", "5 ft 3 in"},   {"5 ft 3 in", "", "cm", ""},
    };
    UnitTable table;
    FixedContext ctx;
    Converter conv(table, ctx);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        const ConversionResult r = conv.Convert(c.value, c.from, c.to);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.written, c.want);
    }
}

TEST(ConvertToUnitList, ValuesWithUnitsAndInchFractions) {
    UnitTable table;
    FixedContext ctx;
    Converter conv(table, ctx);
    // 63 in = 63 x 2.54 cm = 160.02 cm.
    EXPECT_EQ(conv.Convert("5 ft 3 in", "", "cm").text, " 160.02");
    EXPECT_EQ(conv.Convert("5'3\"", "ft;in", "cm").text, " 160.02");
    EXPECT_EQ(conv.Convert("3/8", "in", "mm").text, " 9.525");
    EXPECT_EQ(conv.Convert("1 1/2", "in", "mm").text, " 38.1");
    EXPECT_EQ(conv.Convert("1,000", "psi", "psi").text, " 1000");
    EXPECT_EQ(conv.Convert("2 h 30 min", "", "min").text, " 150");
    EXPECT_EQ(conv.Convert("1:30:00", "h", "min").text, " 90");
    // A value with several units never runs from another unit.
    const ConversionResult other = conv.Convert("5 ft 3 in", "m", "cm");
    EXPECT_FALSE(other.ok);
    EXPECT_EQ(other.text, " 0");
    // One unit after the number and another from-unit: the described reading (12.5 m).
    EXPECT_EQ(conv.Convert("12.5 kg", "m", "cm").text, " 1250");
    // Units listed as a from-unit need a value written with them.
    EXPECT_FALSE(conv.Convert("5", "ft;in", "cm").ok);
    // "2,5" is refused, never read as 2.
    const ConversionResult comma = conv.Convert("2,5", "bar", "kPa");
    EXPECT_FALSE(comma.ok);
    EXPECT_EQ(comma.text, " 0");

    ctx.set_inch_fraction(64);
    EXPECT_EQ(conv.Convert("7.5", "mm", "in").written, "\u2248 19/64 in (+0.0016 in)");
    EXPECT_EQ(conv.Convert("25.4", "mm", "in").written, "1 in");
    EXPECT_EQ(conv.Convert("1.75", "m", "ft;in").written, "\u2248 5 ft 8 57/64 in (-0.0070 in)");
    EXPECT_EQ(conv.Convert("1", "m", "cm").written, "");  // not inches: no fraction

    ctx.set_number_options({true});
    EXPECT_EQ(conv.Convert("2,5", "ft", "in").text, " 30");
}

}  // namespace
}  // namespace velmora::engine
