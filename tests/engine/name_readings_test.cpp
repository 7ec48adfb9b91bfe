// Every reading a typed name has, from every table that reads names, and the rule that a
// name read by a scale is no further name as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/name_readings.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/symbols.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

using B = Base;
using K = ReadingKind;

// NIST SP 811 and the SI Brochure: 1 psi = 0.45359237 kg x 9.80665 m/s^2 / (0.0254 m)^2;
// 1 bar = 1E+05 Pa; 1 h = 3600 s; a degree Fahrenheit is 5/9 K; 1 rad (dose) = 0.01 Gy;
// 1 ton of refrigeration = 12000 Btu(IT)/h, 1 Btu(IT) = 1055.05585262 J. The darcy passes
// 1 cm^3/s of a 1 cP fluid through 1 cm^2 under 1 atm/cm: 1E-03 x 1E-06 / (1E-04 x 101325 /
// 1E-02) m^2.
constexpr double kPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
constexpr double kTonOfRefrigeration = 12000 * 1055.05585262 / 3600;
constexpr double kDarcy = 1E-03 * 1E-06 / (1E-04 * 101325 / 1E-02);

constexpr Dimension kPressure = Dimension::Of({{B::Length, -1}, {B::Mass, 1}, {B::Time, -2}});
constexpr Dimension kTime = Dimension::Of({{B::Time, 1}});
constexpr Dimension kKelvin = Dimension::Of({{B::Temperature, 1}});
constexpr Dimension kAngle = Dimension::Of({{B::Angle, 1}});
constexpr Dimension kArea = Dimension::Of({{B::Length, 2}});

struct Expected {
    ReadingKind kind;
    std::string name;
    std::string what;
    double factor;  // 0: the reading has no quantity
    Dimension dimension;
};

struct Row {
    const char* name;
    std::vector<Expected> readings;
};

TEST(NameReadings, GathersEveryTableThatReadsTheName) {
    const Row rows[] = {
        {"C",
         {{K::TableName, "C", "temperature interval", 1, kKelvin},
          {K::Symbol, "C", "electric charge", 1, Dimension::Of({{B::Current, 1}, {B::Time, 1}})}}},
        {"rad",
         {{K::TableName, "RAD", "plane angle", 1, kAngle},
          {K::Symbol, "rad", "plane angle", 1, kAngle},
          {K::FurtherName, "RAD", "absorbed dose", 0.01, Dimension::Of({{B::Length, 2}, {B::Time, -2}})}}},
        // Only the scale reads psia and bara; inside an expression they stand for the unit
        // the scale measures in.
        {"psia", {{K::Scale, "psia", "absolute pressure", kPsi, kPressure}}},
        {"BARA", {{K::Scale, "bara", "absolute pressure", 1E+05, kPressure}}},
        {"psig", {{K::Scale, "psig", "gauge pressure", 0, {}}}},
        {"kPaa", {{K::Scale, "kPaa", "absolute pressure", 0, {}}}},
        {"bar",
         {{K::TableName, "BAR", "pressure", 1E+05, kPressure}, {K::Symbol, "bar", "pressure", 1E+05, kPressure}}},
        {"h",
         {{K::TableName, "H", "time", 3600, kTime},
          {K::TableName, "H", "inductance", 1,
           Dimension::Of({{B::Length, 2}, {B::Mass, 1}, {B::Time, -2}, {B::Current, -2}})},
          {K::Symbol, "h", "time", 3600, kTime}}},
        {"F",
         {{K::TableName, "F", "temperature interval", 5.0 / 9, kKelvin},
          {K::Symbol, "F", "capacitance", 1,
           Dimension::Of({{B::Length, -2}, {B::Mass, -1}, {B::Time, 4}, {B::Current, 2}})}}},
        {"ton",
         {{K::TableName, "TON", "mass", 1000, Dimension::Of({{B::Mass, 1}})},
          {K::FurtherName, "TON", "power", kTonOfRefrigeration,
           Dimension::Of({{B::Length, 2}, {B::Mass, 1}, {B::Time, -3}})}}},
        {"MD", {{K::FurtherName, "MD", "area", kDarcy * 1E-03, kArea}}},
        {"mD",
         {{K::Symbol, "mD", "permeability", kDarcy * 1E-03, kArea},
          {K::FurtherName, "MD", "area", kDarcy * 1E-03, kArea}}},
        {"degrees Celsius", {{K::TemperatureWord, "C", "temperature interval", 1, kKelvin}}},
        {"st", {{K::ValueAlias, "stone", "", 0, {}}}},
        {"awg", {{K::Scale, "AWG", "wire gauge", 0, {}}}},
        {"furlongs per fortnight", {}},
    };
    const UnitTable table;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<NameReading> got = NameReadings(table, row.name);
        ASSERT_EQ(got.size(), row.readings.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            const Expected& want = row.readings[i];
            EXPECT_EQ(got[i].kind, want.kind);
            EXPECT_EQ(got[i].name, want.name);
            EXPECT_EQ(got[i].what, want.what);
            if (want.factor == 0) {
                EXPECT_FALSE(got[i].quantity);
                continue;
            }
            ASSERT_TRUE(got[i].quantity);
            EXPECT_NEAR(got[i].quantity->factor, want.factor, 1E-12 * want.factor);
            EXPECT_EQ(got[i].quantity->dimension, want.dimension);
        }
    }
}

// A name a scale reads is no further name and no table name too: two rows for one name
// could one day say different things, and the step that runs first would decide which is
// heard.
TEST(NameReadings, NoScaleNameIsAFurtherNameOrATableName) {
    const UnitTable table;
    for (std::string_view further : FurtherNames()) EXPECT_FALSE(FindScaleName(further)) << further;
    for (std::string_view scale : ScaleNames()) {
        EXPECT_FALSE(FindFurtherName(table, scale)) << scale;
        EXPECT_TRUE(table.places(scale).empty()) << scale;
    }
}

// A scale that stands for a unit inside an expression names a unit the table has, so that
// its reading there never silently disappears.
TEST(NameReadings, AScaleStandingForAUnitNamesOneTheTableHas) {
    const UnitTable table;
    int standing = 0;
    for (std::string_view key : ScaleNames()) {
        const std::optional<ScaleName> scale = FindScaleName(key);
        ASSERT_TRUE(scale) << key;
        if (scale->unit.empty()) continue;
        ++standing;
        std::vector<NameReading> readings;
        CaseBlindNameReadings(table, key, readings);
        ASSERT_EQ(readings.size(), 1U) << key;
        ASSERT_TRUE(readings[0].quantity) << key;
        EXPECT_EQ(readings[0].quantity->dimension, kPressure) << key;
    }
    EXPECT_EQ(standing, 2);  // psia and bara
}

// A name one letter from psia or bara is offered them, as it is offered the table's names.
TEST(NameReadings, TyposOfMarkedPressuresAreOfferedThem) {
    const UnitTable table;
    const struct {
        const char* typed;
        const char* offered;
    } rows[] = {{"psiaa", "PSIA"}, {"bsra", "BARA"}, {"psiz", "PSIA"}};
    for (const auto& r : rows) {
        const std::vector<std::string> near = NearestNames(table, r.typed);
        EXPECT_NE(std::find(near.begin(), near.end(), r.offered), near.end()) << r.typed;
    }
}

// The marked pressures alone go by the scale; inside a larger expression psia and bara read
// as psi and bar, and a mark that never stood for a unit there still reads as none.
TEST(NameReadings, MarkedPressuresInsideExpressions) {
    const UnitTable table;
    FixedContext ctx;
    Converter conv(table, ctx);
    conv.set_by_dimension(true);
    const struct {
        const char* from;
        const char* to;
        double expected;  // 0: no result
    } rows[] = {
        {"psia/s", "kPa/s", kPsi / 1E+03},
        {"bara*m^3", "J", 1E+05},
        {"bara-m^3", "kJ", 1E+02},
        {"psia^2", "psi^2", 1},
        {"1/psia", "1/Pa", 1 / kPsi},
        {"Pa*s", "psia*s", 1 / kPsi},
        {"psig/s", "kPa/s", 0},
        {"kPaa/s", "kPa/s", 0},
        {"psi(a)/s", "kPa/s", 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        const ConversionResult c = conv.Convert("1", r.from, r.to);
        if (r.expected == 0) {
            EXPECT_FALSE(c.ok) << c.text;
            continue;
        }
        ASSERT_TRUE(c.ok) << c.text;
        EXPECT_NEAR(LeadingNumber(c.text), r.expected, 1E-12 * r.expected);
    }
}

}  // namespace
}  // namespace velmora::engine
