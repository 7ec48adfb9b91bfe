// Units written side by side with a power between them, as datasheets print U-values and
// thermal resistances: the power is one digit, so the letter after it starts the next unit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

constexpr double kFt = 0.3048;
constexpr double kBtu = 1055.05585262;  // international table
constexpr double kFahrenheit = 5.0 / 9;

struct Case {
    const char* value;
    const char* from;
    const char* to;
    double want;
};

TEST(JuxtaposedUnits, APowerBetweenTwoUnitsEndsTheFirst) {
    UnitTable table;
    FixedContext context;
    Converter converter{table, context};
    converter.set_by_dimension(true);
    const double u_imperial = kBtu / 3600 / (kFt * kFt * kFahrenheit);  // W/(m^2 K) in one Btu/(h ft^2 F)
    static const Case kCases[] = {
        {"0.35", "W/m²K", "W/m^2-K", 0.35},
        {"0.35", "W/m^2K", "W/m^2-K", 0.35},
        {"1", "W/m²K", "Btu/hr-ft^2-F", 1 / u_imperial},
        {"3.5", "m²K/W", "m^2-K/W", 3.5},
        {"1", "m^2K/W", "hr-ft^2-F/Btu", u_imperial},
        {"1", "m²·K/W", "m^2K/W", 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        const ConversionResult got = converter.Convert(c.value, c.from, c.to);
        ASSERT_TRUE(got.ok) << got.text;
        EXPECT_NEAR(LeadingNumber(got.text), c.want, c.want * 1E-12);
    }
}

// Lists of units named in words, and inches to a named fraction, as the list forms
// "ft;in" and --fraction N write them. 2.5 m = 2500 / 25.4 in = 98.4252 in; 1.75 m =
// 68.8976 in; 7.5 mm = 0.295276 in, 19/64 in = 0.296875 in, 3/10 in = 0.3 in; 1 kg =
// 1 / 0.45359237 lb = 2 lb 3.27396 oz.
TEST(ToExpressionsInWords, ListsAndInchFractions) {
    UnitTable table;
    FixedContext context;
    Converter converter{table, context};
    struct Written {
        const char* value;
        const char* from;
        const char* to;
        const char* written;
    };
    static const Written kCases[] = {
        {"2.5", "m", "feet and inches", "8 ft 2.4252 in"},
        {"1.75", "m", "ft and in", "5 ft 8.8976 in"},
        {"1", "kg", "pounds and ounces", "2 lb 3.274 oz"},
        {"100", "min", "hours and minutes", "1 h 40 min"},
        {"7.5", "mm", "1/64 in", "≈ 19/64 in (+0.0016 in)"},
        {"7.5", "mm", "1/10 inch", "≈ 3/10 in (+0.0047 in)"},
        {"12.7", "mm", "1/16 in", "1/2 in"},
    };
    for (const Written& c : kCases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        const ConversionResult got = converter.Convert(c.value, c.from, c.to);
        ASSERT_TRUE(got.ok) << got.text;
        EXPECT_EQ(got.written, c.written);
    }
}

}  // namespace
}  // namespace velmora::engine
