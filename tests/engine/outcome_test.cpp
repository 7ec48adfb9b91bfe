// What a conversion reports besides its text: the road that answered, how the value read,
// the parameter it waits for, the scale's basis and the kind of failure every front end words.
#include <gtest/gtest.h>

#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

struct Case {
    const char* category;
    const char* value;
    const char* from;
    const char* to;
    Road road;
    FailureKind kind;
    ValueRead read;
    Needed needs = Needed::None;
    const char* basis = "";     // a part of the scale's note; "" for none
    const char* readings = "";  // the readings taken of names with several, joined by ", "
};

// As velmora-cli's convert runs a request: by dimension after the walk, scales included.
const Case kCases[] = {
    {"Density", "1000", "kg/m^3", "lb/ft^3", Road::Walk, FailureKind::None, ValueRead::Number},
    // h is the hour here, not the Planck constant.
    {"", "60", "mph", "km/h", Road::Dimension, FailureKind::None, ValueRead::Number, Needed::None, "", "h as time"},
    {"", "98.6", "F", "C", Road::Temperature, FailureKind::None, ValueRead::Number},
    {"", "1,000", "psig", "kPa", Road::Scale, FailureKind::None, ValueRead::Number, Needed::None, "gauge"},
    {"Density", "35", "API", "kg/m^3", Road::Scale, FailureKind::None, ValueRead::Number, Needed::None, "API"},
    // A gauge as wire tables write it is no number ("0 below the line"): the scale reads it.
    {"", "4/0", "AWG", "mm", Road::Scale, FailureKind::None, ValueRead::Refused, Needed::None, "AWG"},
    {"", "5 ft 3 in", "", "cm", Road::Walk, FailureKind::None, ValueRead::WithUnits},
    {"", "60 mph * 2 h", "", "km", Road::Quantity, FailureKind::None, ValueRead::Quantity},
    {"", "2.5x10^5", "Pa", "bar", Road::Walk, FailureKind::None, ValueRead::Number},
    // C is a temperature interval in the table and the coulomb by dimension; s the second of
    // time and of arc.
    {"", "1", "C/s", "A", Road::Dimension, FailureKind::None, ValueRead::Number, Needed::None, "",
     "C as electric charge, s as time"},
    {"", "1", "ft", "m", Road::Walk, FailureKind::None, ValueRead::Number},
    // Failures, in the kinds the status line, velmora-cli and the search word.
    {"", "", "m", "ft", Road::None, FailureKind::NoValue, ValueRead::NoNumber},
    {"", "abc", "m", "ft", Road::None, FailureKind::NoNumber, ValueRead::NoNumber},
    {"", "5", "ft", "", Road::None, FailureKind::NoUnitTo, ValueRead::Number},
    {"", "5", "", "ft", Road::None, FailureKind::NoUnitFrom, ValueRead::Number},
    {"", "5", "ft", "kg", Road::None, FailureKind::Units, ValueRead::Number},
    {"", "1", "furlongz", "m", Road::None, FailureKind::Units, ValueRead::Number},
    {"", "1", "cP", "m^2/s", Road::None, FailureKind::ParameterNeeded, ValueRead::Number, Needed::Density},
    {"", "1", "kg/s", "m^3/s", Road::None, FailureKind::ParameterNeeded, ValueRead::Number, Needed::Density},
    {"", "1E308", "m", "pm", Road::None, FailureKind::OutOfRange, ValueRead::Number},
    {"", "1E999", "m", "ft", Road::None, FailureKind::ValueBeyondRange, ValueRead::Number},
    {"", "0", "L/100 km", "mpg", Road::None, FailureKind::ValueRefused, ValueRead::Number},
    {"", "-10", "psia", "kPa", Road::None, FailureKind::Units, ValueRead::Number, Needed::None, "vacuum"},
    {"", "MCMXCIVQ", "Roman", "Decimal", Road::Radix, FailureKind::NumberFormat, ValueRead::Digits},
};

TEST(Outcome, EachRequestReportsItsRoadReadingAndFailure) {
    UnitTable table;
    for (const bool plans : {true, false})
        for (const Case& c : kCases) {
            FixedContext ctx(c.category);
            ctx.set_texts(c.value, c.from, c.to);
            Converter conv(table, ctx);
            conv.set_by_dimension(true);
            conv.set_plans(plans);
            const std::string what = std::string(c.value) + " | " + c.from + " -> " + c.to;
            // Twice: the second time a plan may answer, and must report the same.
            for (int round = 0; round < 2; ++round) {
                const ConversionResult r = conv.Convert(c.value, c.from, c.to);
                EXPECT_EQ(r.ok, c.kind == FailureKind::None) << what;
                EXPECT_EQ(r.road, c.road) << what;
                EXPECT_EQ(r.failure_kind, c.kind) << what;
                EXPECT_EQ(r.value_read, c.read) << what;
                EXPECT_EQ(r.needs, c.needs) << what;
                std::string readings;
                if (r.readings)
                    for (const std::string& reading : *r.readings) readings += (readings.empty() ? "" : ", ") + reading;
                EXPECT_EQ(readings, c.readings) << what;
                if (r.readings) {
                    EXPECT_FALSE(r.readings->empty()) << what;
                }
                if (*c.basis == '\0')
                    EXPECT_EQ(r.basis_note, "") << what;
                else
                    EXPECT_NE(r.basis_note.find(c.basis), std::string::npos) << what << ": " << r.basis_note;
            }
        }
}

// The value's reading travels with the outcome, so a front end tells the user what was read
// without reading the text again; it stays the same after later conversions.
TEST(Outcome, CarriesTheValuesReadingWhenItIsMoreThanOneNumber) {
    UnitTable table;
    FixedContext ctx("");
    Converter conv(table, ctx);
    conv.set_by_dimension(true);
    EXPECT_EQ(conv.Convert("1000", "kg", "lb").value_reading, nullptr);
    EXPECT_EQ(conv.Convert("2.5x10^5", "Pa", "bar").value_reading, nullptr);
    EXPECT_EQ(conv.Convert("1 1/2", "in", "mm").value_reading, nullptr);

    const ConversionResult computed = conv.Convert("150*1.5", "psi", "kPa");
    const ConversionResult partial = conv.Convert("12abc", "m", "ft");
    const ConversionResult units = conv.Convert("5 ft 3 in", "", "cm");
    const ConversionResult none = conv.Convert("abc", "m", "ft");
    conv.Convert("7 lb 2 oz", "", "kg");  // a later reading replaces the converter's own
    ASSERT_NE(computed.value_reading, nullptr);
    EXPECT_EQ(computed.value_reading->kind, ValueReading::Kind::Number);
    EXPECT_TRUE(computed.value_reading->computed);
    EXPECT_EQ(computed.value_reading->number, 225);
    ASSERT_NE(partial.value_reading, nullptr);
    EXPECT_EQ(partial.value_reading->kind, ValueReading::Kind::Partial);
    EXPECT_EQ(partial.value_reading->number, 12);
    EXPECT_NE(partial.value_reading->note.find("\"abc\" ignored"), std::string::npos) << partial.value_reading->note;
    ASSERT_NE(units.value_reading, nullptr);
    EXPECT_EQ(units.value_reading->units(), "ft;in");
    EXPECT_EQ(units.value_reading->parts.size(), 2u);
    ASSERT_NE(none.value_reading, nullptr);
    EXPECT_EQ(none.value_reading->kind, ValueReading::Kind::NoNumber);
    EXPECT_FALSE(none.value_reading->note.empty());
}

}  // namespace
}  // namespace velmora::engine
