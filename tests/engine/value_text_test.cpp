/*
 * Checks how value text is read: ReadValueText for plain numbers under the point or the comma, and
 * Converter::ReadValue for values with units. check_numbers runs table cases in which a NaN want
 * means a refusal with an exact note. The ValueWithUnits fixture builds a Converter over the
 * built-in UnitTable and a FixedContext. Its cases fix the unit list, the rewritten text and the
 * total in the last unit.
 */
#include "engine/value_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

struct NumberCase {
    const char* text;
    double want;  // NAN: refused
    // Compared only when want is NaN; otherwise left empty.
    const char* reason = "";
};

// NaN never equals itself, so isnan rather than a comparison picks the refusal branch. A refused
// case checks kind and note; any other case checks kind and the exact value.
void check_numbers(const NumberCase* cases, std::size_t n, const NumberOptions& o) {
    for (std::size_t i = 0; i < n; ++i) {
        const NumberCase& c = cases[i];
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, o);
        if (std::isnan(c.want)) {
            EXPECT_EQ(r.kind, ValueReading::Kind::Refused);
            EXPECT_EQ(r.note, c.reason);
        } else {
            EXPECT_EQ(r.kind, ValueReading::Kind::Number) << r.note;
            EXPECT_DOUBLE_EQ(r.number, c.want);
        }
    }
}

// With the point, "1,000" and "1,234,567" group thousands. "1,25", "1234,567" and "1,000,00" are
// refused, and the note suggests the point-written form. Thin spaces, narrow no-break spaces and
// apostrophes also group digits.
TEST(WrittenNumbers, ReadAsWrittenWithThePoint) {
    const NumberCase cases[] = {
        {"3/8", 0.375},
        {"1 1/2", 1.5},
        {"1-1/2", 1.5},
        {"1\u00A01/2", 1.5},
        {"-1 3/4", -1.75},
        {"1\u20443", 1.0 / 3},
        {"\u00BD", 0.5},
        {"\u00BC", 0.25},
        {"\u00BE", 0.75},
        {"\u215B", 0.125},
        {"\u215C", 0.375},
        {"\u215D", 0.625},
        {"\u215E", 0.875},
        {"1\u00BD", 1.5},
        {"2 \u00BC", 2.25},
        {"1,000", 1000},
        {"12,500.75", 12500.75},
        {"1,234,567", 1234567},
        {"1 000 000", 1000000},
        {"1\u2009000\u2009000", 1000000},
        {"1\u202F000", 1000},
        {"1'000", 1000},
        {"1'000'000.5", 1000000.5},
        {"-1,000", -1000},
        {"1,000e3", 1000000},
        // The described reading, unchanged.
        {"12.5", 12.5},
        {" -2e3 ", -2000},
        {"1 000", 1000},
        {"12 34", 1234},
        {".5", 0.5},
        {"2,5", NAN, "2,5: write 2.5, or choose the decimal comma (View > Number format)"},
        {"1,25", NAN, "1,25: write 1.25, or choose the decimal comma (View > Number format)"},
        {"1,5", NAN, "1,5: write 1.5, or choose the decimal comma (View > Number format)"},
        {"1234,567", NAN, "1234,567: write 1234.567, or choose the decimal comma (View > Number format)"},
        {"1,000,00", NAN, "1,000,00: write 1000.00, or choose the decimal comma (View > Number format)"},
        {"-2,5", NAN, "-2,5: write -2.5, or choose the decimal comma (View > Number format)"},
        {"3/0", NAN, "3/0: a fraction cannot have 0 below the line"},
        {"1 1/0", NAN, "1 1/0: a fraction cannot have 0 below the line"},
    };
    check_numbers(cases, std::size(cases), {});
}

// With the comma the roles swap: points group thousands, "1,000" is the decimal 1, and a point
// used as a decimal is refused.
TEST(WrittenNumbers, ReadAsWrittenWithTheComma) {
    const NumberCase cases[] = {
        {"2,5", 2.5},
        {"1.234,5", 1234.5},
        {"1.000.000", 1000000},
        {"1 000,25", 1000.25},
        {",5", 0.5},
        {"-0,125", -0.125},
        {"1,000", 1},
        {"3/8", 0.375},
        {"12", 12},
        {"1.5", NAN, "1.5: write 1,5, or choose the decimal point (View > Number format)"},
        {"1234.56", NAN, "1234.56: write 1234,56, or choose the decimal point (View > Number format)"},
    };
    check_numbers(cases, std::size(cases), {true});
}

// ValueNote gives each kind its note: empty for empty text, the ignored tail for Partial, and
// "read as 0" for other text without a number.
TEST(WrittenNumbers, TextAfterANumberIsStillNamed) {
    struct Case {
        const char* text;
        ValueReading::Kind kind;
        double number;
        const char* note;
    };
    const Case cases[] = {
        {"12abc", ValueReading::Kind::Partial, 12, "Read as 12 (\"abc\" ignored)"},
        {"1.5.5", ValueReading::Kind::Partial, 1.5, "Read as 1.5 (\".5\" ignored)"},
        {"3e", ValueReading::Kind::Partial, 3, "Read as 3 (\"e\" ignored)"},
        {"1-3", ValueReading::Kind::Partial, 1, "Read as 1 (\"-3\" ignored)"},
        {"abc", ValueReading::Kind::NoNumber, 0, "No number at the start: read as 0"},
        {"", ValueReading::Kind::NoNumber, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = ReadValueText(c.text, {});
        EXPECT_EQ(r.kind, c.kind);
        // An exact EXPECT_EQ on doubles holds here because each leading number is read as written.
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(ValueNote(r), c.note);
    }
}

// Values with their units, read through the converter over the built-in table.
class ValueWithUnits : public ::testing::Test {
protected:
    // A time from-unit lets colon clock text read in hours, minutes and seconds: "1:30" from min
    // reads as 1 h 30 min.
    ValueReading read(const char* text, const char* from = "") { return conv.ReadValue(text, from); }
    UnitTable table;
    FixedContext ctx;
    Converter conv{table, ctx};
};

// "1:30:00" from h is 1 h 30 min 0 s, which is 5400 s. "12 st 6 lb" is 12 × 14 + 6 = 174 lb.
TEST_F(ValueWithUnits, PartsSumInTheLastUnit) {
    struct Case {
        const char* text;
        const char* from;
        const char* units;
        const char* written;
        double total;  // in the last unit, from the definitions (1 ft = 12 in, 1 lb = 16 oz, ...)
    };
    const Case cases[] = {
        {"5 ft 3 in", "", "ft;in", "5 ft 3 in", 63},
        {"5'3\"", "", "ft;in", "5 ft 3 in", 63},
        {"5' 3-1/2\"", "", "ft;in", "5 ft 3.5 in", 63.5},
        {"4'-8 3/8\"", "", "ft;in", "4 ft 8.375 in", 56.375},
        {"5\u2032 3\u2033", "", "ft;in", "5 ft 3 in", 63},
        {"6 ft", "", "ft", "6 ft", 6},
        {"6'", "", "ft", "6 ft", 6},
        {"1 lb 4 oz", "", "lb;oz", "1 lb 4 oz", 20},
        {"12 st 6 lb", "", "st;lb", "12 st 6 lb", 12 * 14 + 6},
        {"2 h 30 min", "", "h;min", "2 h 30 min", 150},
        {"1 d 6 h", "", "d;h", "1 d 6 h", 30},
        {"1:30:00", "h", "h;min;s", "1 h 30 min 0 s", 5400},
        {"1:30", "min", "h;min", "1 h 30 min", 90},
        {"12\u00B0 30' 15\"", "", "deg;arcmin;arcsec", "12 deg 30 arcmin 15 arcsec", 12 * 3600 + 30 * 60 + 15},
        {"-5 ft 3 in", "", "ft;in", "-5 ft 3 in", -63},
        {"1,000 ft", "", "ft", "1000 ft", 1000},
        {"\u00BD in", "", "in", "0.5 in", 0.5},
        {"12.5 km", "", "km", "12.5 km", 12.5},
        // Parts written without blanks, as on drawings and forms.
        {"5ft6in", "", "ft;in", "5 ft 6 in", 66},
        {"5ft 6in", "", "ft;in", "5 ft 6 in", 66},
        {"1lb8oz", "", "lb;oz", "1 lb 8 oz", 24},
        {"2h30min", "", "h;min", "2 h 30 min", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ValueReading r = read(c.text, c.from);
        ASSERT_EQ(r.kind, ValueReading::Kind::WithUnits) << r.note;
        // units() joins the part units with ';', and written() spells each part with its unit and
        // a blank between them.
        EXPECT_EQ(r.units(), c.units);
        EXPECT_EQ(r.written(), c.written);
        EXPECT_NEAR(r.number, c.total, 1e-9 * std::fabs(c.total));
    }
}

// A digit after a unit's letters splits the name only when the whole name is no unit.
TEST_F(ValueWithUnits, UnspacedNamesKeepTheirDigits) {
    // "m2" and "mH2O" stay whole unit names, so each reading has one part.
    for (const char* text : {"5 m2", "5m2", "10 mH2O"}) {
        SCOPED_TRACE(text);
        const ValueReading r = read(text);
        ASSERT_EQ(r.kind, ValueReading::Kind::WithUnits) << r.note;
        EXPECT_EQ(r.parts.size(), 1u);
    }
}

TEST_F(ValueWithUnits, RefusalsSayWhy) {
    struct Case {
        const char* text;
        const char* note;
    };
    const Case cases[] = {
        {"5 ft 3 kg", "5 ft 3 kg: ft and kg do not convert to one another"},
        {"1 lb 4 in", "1 lb 4 in: lb and in do not convert to one another"},
        {"5 ft 3 xyz", "5 ft 3 xyz: \"xyz\" is no unit"},
        {"5'3", "5'3: the last number has no unit (write 5 ft 3 in or 5'3\")"},
        {"5 ft 3", "5 ft 3: the last number has no unit (write 5 ft 3 in or 5'3\")"},
        {"5 C 3 F", "5 C 3 F: temperatures on a scale do not add up"},
        {"5 ft 2,5 in", "2,5: write 2.5, or choose the decimal comma (View > Number format)"},
        {"1:75:00", "1:75:00: minutes and seconds run from 0 to 59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Texts starting with '1' are read with from-unit h, which the clock case needs. "1 lb 4
        // in" also gets h and is still refused for its mismatched units.
        const ValueReading r = read(c.text, c.text[0] == '1' ? "h" : "");
        EXPECT_EQ(r.kind, ValueReading::Kind::Refused);
        EXPECT_EQ(r.note, c.note);
    }
}

TEST_F(ValueWithUnits, TextThatIsNoUnitKeepsTheLeadingNumber) {
    EXPECT_EQ(read("12.5 xyz").kind, ValueReading::Kind::Partial);
    EXPECT_EQ(ValueNote(read("12.5 xyz")), "Read as 12.5 (\"xyz\" ignored)");
    // A clock reading needs a time to convert from.
    const ValueReading clock = read("1:30:00", "m");
    EXPECT_EQ(clock.kind, ValueReading::Kind::Partial);
    // With the length m as from-unit, the colon text keeps only its leading 1.
    EXPECT_EQ(clock.number, 1);
}

// Names compare case-blind and trimmed, with ';' and '+' both separating them, but their order
// must match.
TEST(SameUnits, ComparesNamesInOrderIgnoringCase) {
    EXPECT_TRUE(SameUnits("ft;in", "FT+in"));
    EXPECT_TRUE(SameUnits(" km ", "KM"));
    EXPECT_FALSE(SameUnits("in;ft", "ft;in"));
    EXPECT_FALSE(SameUnits("km", "m"));
}

}  // namespace
}  // namespace velmora::engine
