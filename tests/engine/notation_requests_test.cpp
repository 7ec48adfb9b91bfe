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

}  // namespace
}  // namespace velmora::engine
