// A pair converted before answers from its plan: every value must then convert exactly as
// the whole conversion converts it, on every road and at every edge of the number range.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"
#include "tests/engine/engineer_requests.h"

namespace velmora::engine {
namespace {

struct Pair {
    std::string from;
    std::string to;
};

// Every road: the walk, temperatures, the dimensions (reciprocals too), scales, lists,
// inch fractions, radices, and failures of the names and of the value.
std::vector<Pair> pairs() {
    std::vector<Pair> out = {
        {"kg/m^3", "lb/ft^3"},
        {"C", "F"},
        {"F", "K"},
        {"degF", "degC"},
        {"mph", "km/h"},
        {"L/100 km", "mpg"},
        {"ms", "Hz"},
        {"AWG", "mm^2"},
        {"API", "kg/m^3"},
        {"psig", "kPa"},
        {"dBm", "W"},
        {"ft", "ft;in"},
        {"m", "1/16 in"},
        {"in", "in"},
        {"Decimal", "Hexadecimal"},
        {"furlongz", "m"},
        {"kg", "L"},
        {"", "m"},
        {"m", ""},
        {"m", "kg"},
        {"SCFM", "Nm^3/h"},
        {"Brix", "SG"},
        {"10^3 m", "km"},
        {"s", "1/s"},
        {"ft;in", "cm"},
        // Two pairs that would join to one text: each keeps its own answer.
        {std::string("m\x1f") + "ft", "in"},
        {"m", std::string("ft\x1f") + "in"},
    };
    for (const test::requests::Request& r : test::requests::kRequests) out.push_back({r.from, r.to});
    for (const test::requests::Refusal& r : test::requests::kRefusals) out.push_back({r.from, r.to});
    return out;
}

// Plain numbers of every kind first (the first one makes the plan), then texts that are not
// plain and must leave the plan alone.
const char* const kValues[] = {"1000", "0",  "-40", "2.5", "1E308", "1E-320", "-1E-300",  "4/0",
                               "12",   "35", "",    "abc", "12 kg", "1,5",    "2.5x10^5", "5 ft 3 in"};

struct Seen {
    std::string text;
    bool ok;
    std::string written;
    bool reciprocal;
    bool digits;
    std::string scale_note;
    std::string bridged;  // a chain over the result, which goes on from its unrounded number
    velmora::engine::FailureKind failure_kind;
    velmora::engine::ValueRead value_read;
    velmora::engine::Needed needs;
    std::string basis_note;
    std::vector<std::string> readings;
};

Seen convert(Converter& conv, const char* value, const Pair& p) {
    const ConversionResult r = conv.Convert(value, p.from, p.to);
    Seen s{r.text,       r.ok,           r.written,
           r.reciprocal, r.digits,       conv.scale_note(),
           {},           r.failure_kind, r.value_read,
           r.needs,      r.basis_note,   r.readings ? *r.readings : std::vector<std::string>{}};
    s.bridged = conv.GetResult2(value, p.from, p.to, 2.5, "m", "ft", "#");
    return s;
}

void expect_same(const Seen& planned, const Seen& whole, const std::string& what) {
    EXPECT_EQ(planned.text, whole.text) << what;
    EXPECT_EQ(planned.ok, whole.ok) << what;
    EXPECT_EQ(planned.written, whole.written) << what;
    EXPECT_EQ(planned.reciprocal, whole.reciprocal) << what;
    EXPECT_EQ(planned.digits, whole.digits) << what;
    EXPECT_EQ(planned.scale_note, whole.scale_note) << what;
    EXPECT_EQ(planned.bridged, whole.bridged) << what;
    EXPECT_EQ(planned.failure_kind, whole.failure_kind) << what;
    EXPECT_EQ(planned.value_read, whole.value_read) << what;
    EXPECT_EQ(planned.needs, whole.needs) << what;
    EXPECT_EQ(planned.basis_note, whole.basis_note) << what;
    EXPECT_EQ(planned.readings, whole.readings) << what;
}

struct Setting {
    const char* category;
    bool by_dimension;
    bool decimal_comma;
    int inch_fraction;
};

TEST(Plans, EveryValueConvertsAsTheWholeConversionDoes) {
    const UnitTable table;
    const Setting settings[] = {
        {"", true, false, 0},
        {"Length", false, false, 0},
        {"Density", true, true, 0},
        {"Length", true, false, 16},
    };
    for (const Setting& s : settings) {
        FixedContext planned_ctx(s.category);
        FixedContext whole_ctx(s.category);
        for (FixedContext* c : {&planned_ctx, &whole_ctx}) {
            c->set_number_options({.decimal_comma = s.decimal_comma});
            c->set_inch_fraction(s.inch_fraction);
        }
        Converter planned(table, planned_ctx);
        Converter whole(table, whole_ctx);
        planned.set_by_dimension(s.by_dimension);
        whole.set_by_dimension(s.by_dimension);
        whole.set_plans(false);
        for (const Pair& p : pairs())
            for (int round = 0; round < 2; ++round)
                for (const char* value : kValues) {
                    const std::string what = std::string(s.category) + ": \"" + value + "\" " + p.from + " -> " + p.to +
                                             (round ? " (again)" : "");
                    expect_same(convert(planned, value, p), convert(whole, value, p), what);
                }
    }
}

// A plan answers only what the whole conversion would: a change of the table (rates read, a
// unit file) or of the scale settings forgets it.
TEST(Plans, AChangedTableOrSettingIsNotAnsweredFromAnOldPlan) {
    UnitTable table;
    FixedContext ctx("");
    Converter conv(table, ctx);
    conv.set_by_dimension(true);
    // A gauge pressure is over the atmosphere the settings give.
    const double standard = LeadingNumber(conv.GetResult("1", "psig", "kPa"));
    EXPECT_NEAR(standard, (101325 + test::requests::kPsi) / 1000, 1e-9);
    ScaleSettings high;
    high.atmosphere = 200000;
    conv.set_scale_settings(high);
    EXPECT_NEAR(LeadingNumber(conv.GetResult("1", "psig", "kPa")), (200000 + test::requests::kPsi) / 1000, 1e-9);

    int euro = 0;
    for (int s = 1; s <= table.group_size(kCurrencyGroup); ++s)
        if (table.name(kCurrencyGroup, s) == "EURO") euro = s;
    ASSERT_NE(euro, 0);
    const double before = LeadingNumber(conv.GetResult("100", "Euro", "US Dollar"));
    ASSERT_GT(before, 0);
    ASSERT_TRUE(conv.Planned("100", "Euro", "US Dollar").has_value());
    // Twice as many euros to the base: a euro buys half as many dollars.
    table.set_unit(kCurrencyGroup, euro, "Euro", 2 * table.factor(kCurrencyGroup, euro));
    EXPECT_FALSE(conv.Planned("100", "Euro", "US Dollar").has_value());
    EXPECT_NEAR(LeadingNumber(conv.GetResult("100", "Euro", "US Dollar")), before / 2, before * 1e-12);
}

// A plain decimal read without the general reader is the double the text names, correctly
// rounded, as std::from_chars reads it: integers, decimals, a minus, leading zeros, and the
// longest texts of each kind the quick reading takes.
TEST(Plans, PlainDecimalsReadAsTheNumberTheyName) {
    UnitTable table;
    FixedContext ctx("");
    Converter conv(table, ctx);
    ASSERT_TRUE(conv.Convert("1", "m", "m").ok);  // the pair's plan: a factor of one
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 4 == 0 ? "-" : "";
        const int point = static_cast<int>(random() % (digits + 1));  // digits before the point
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        double expected = 0;
        const char* first = text.data() + (text[0] == '-' ? 1 : 0);
        std::from_chars(first, text.data() + text.size(), expected);
        if (text[0] == '-') expected = -expected;
        const std::optional<Converter::PlannedNumber> read = conv.PlanNumber(text, "m", "m");
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->number, expected) << text;
        EXPECT_EQ(std::signbit(read->number), std::signbit(expected)) << text;
    }
}

// What a converter keeps of a scale's legs is its own: a converter made later in the same
// place, over a table changed since, converts by the table as it now is, as one that keeps
// nothing does.
TEST(Plans, AScalesLegKeptByOneConverterIsNotAnothers) {
    UnitTable table;
    FixedContext ctx("");
    std::optional<Converter> conv;
    conv.emplace(table, ctx);
    conv->set_by_dimension(true);
    const std::string before = conv->GetResult("4/0", "AWG", "in");
    EXPECT_EQ(conv->GetResult("4/0", "AWG", "in"), before);  // the second from the kept leg
    EXPECT_NEAR(LeadingNumber(before), 0.46, 1e-12);         // 4/0 AWG is 0.46 in across
    conv.reset();

    const auto [group, slot] = table.places("IN").front();
    table.set_unit(group, slot, "IN", 0.03);
    conv.emplace(table, ctx);
    conv->set_by_dimension(true);
    Converter keeping_nothing(table, ctx);
    keeping_nothing.set_by_dimension(true);
    keeping_nothing.set_plans(false);
    const std::string after = keeping_nothing.GetResult("4/0", "AWG", "in");
    EXPECT_NE(after, before);
    EXPECT_EQ(conv->GetResult("4/0", "AWG", "in"), after);
}

}  // namespace
}  // namespace velmora::engine
