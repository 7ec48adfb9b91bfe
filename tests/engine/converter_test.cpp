#include "engine/converter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/explain.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

struct Case {
    const char* value;
    const char* from;
    const char* to;
    const char* want;
};

class ConverterTest : public ::testing::Test {
protected:
    std::string convert(const char* value, const char* from, const char* to, const char* category = "Length") {
        ctx.set_category(category);
        ctx.set_texts(value, from, to);
        return conv.GetResult(value, from, to);
    }
    void check(const Case* cases, std::size_t n, const char* category) {
        for (std::size_t i = 0; i < n; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
            EXPECT_EQ(convert(c.value, c.from, c.to, category), c.want);
        }
    }
    UnitTable table;
    FixedContext ctx;
    Converter conv{table, ctx};
};

TEST_F(ConverterTest, FactorPath) {
    const Case cases[] = {
        {"1", "FT", "IN", " 12"},
        {"1", "M", "FT", " 3.28083989501312"},
        {"2", "KILO_M^2", "M^2", " 2000000"},
        {"1", "M^2", "KILO_M^2", " 1E-06"},
        {"1000", "kg/m^3", "lb/ft^3", " 62.4279605761446"},  // 1000 * 0.3048^3 / 0.45359237
        {"1", "CENTI_STOKE", "STOKE", " .01"},
        {"12.5 kg", "m", "cm", " 1250"},
        {"", "M", "FT", " 0"},
        {"-2", "ft", "in", "-24"},
        // Group order decides which group a shared name resolves in.
        {"1", "MIL", "PT", " .072"},
        {"1", "MIN", "S", " 60"},
        {"1", "DEG", "MIN", " 60"},
        {"1", "MIL", "DEG", " .05625"},
        {"1", "GILBERT", "AMPTURNS", " .795774715459477"},  // 10 / (4 pi) = 0.79577471545947668
        {"1", "1/m", "1/ft", " .3048"},
        // Corrected factors, exact from their definitions: the slug is 1 lbf s^2/ft
        // (9.80665 / 0.3048 lb), the faraday N_A e, the darcy 1E-11 / 10.1325 m^2.
        {"1", "SLUG", "LB", " 32.1740485564304"},
        {"1", "LB", "OZ", " 16"},
        {"1", "LB", "DRAM", " 256"},
        {"1", "FARADAY", "COUL", " 96485.33212331"},
        {"1", "DARCY", "M2", " 9.86923266716013E-13"},
        {"1", "BARLEYCORN", "IN", " .333333333333333"},
        {"1", "EM", "IN", " .166666666666667"},
    };
    check(cases, std::size(cases), "Length");
    EXPECT_NEAR(LeadingNumber(convert("1", "GILBERT", "AMPTURN")), 10 / (4 * 3.14159265358979323846), 1e-12);
}

TEST_F(ConverterTest, PairingIsPositional) {
    const double n_m = LeadingNumber(convert("1", "N-M", "LBF-FT"));
    const double n = LeadingNumber(convert("1", "N", "LBF"));
    const double m = LeadingNumber(convert("1", "M", "FT"));
    EXPECT_NEAR(n_m, n * m, 1e-13);
    EXPECT_EQ(convert("1", "M-N", "LBF-FT"), " 0");  // M with LBF never share a group
    EXPECT_EQ(convert("1", "N-M", "LBF"), " 0");     // no to-token for M
    EXPECT_EQ(convert("1", "M^2", "FT"), " 0");      // the to side loses two characters
}

TEST_F(ConverterTest, UnmatchedTokensFailInsteadOfAnsweringPartly) {
    const Case cases[] = {
        {"1", "kg/m^3", "lb/gal", " 0"},  // the mass ratio alone would be 260 times off
        {"1", "m/s", "ft", " 0"},        {"1", "m", "ft-s", " 0"},
        {"1", "m", "ft/s", " 0"},        {"1", "kg/XYZ/q", "lb/ABC", " 0"},
    };
    check(cases, std::size(cases), "Density");
    // The same unresolved text on both sides cancels.
    EXPECT_EQ(convert("3", "kg/XYZ", "lb/XYZ"), convert("3", "kg", "lb"));
    EXPECT_EQ(convert("3", "kg/", "lb/"), convert("3", "kg", "lb"));
    EXPECT_EQ(convert("1", "m-", "ft-"), " 0");  // an empty numerator pair never resolves
}

TEST_F(ConverterTest, AbsoluteTemperatures) {
    const Case cases[] = {
        {"100", "C", "F", " 212"},
        {"100", "c", "f", " 212"},
        {"-40", "C", "F", "-40"},
        {"98.6", "F", "C", " 37"},
        {"0", "C", "K", " 273.15"},
        {"32", "F", "K", " 273.15"},
        {"1.23456789", "C", "C", " 1.234568"},
        {"0", "R", "F", "-459.67"},
        {"671.67", "R", "F", " 212"},
        {"1E+39", "C", "F", " 0"},
        {"3E+38", "C", "F", " 0"},
        {"1E+38", "C", "C", " 1E+38"},
        // the scales by name, as degC/degF, and with the degree sign
        {"300", "kelvin", "celsius", " 26.85"},
        {"100", "Celsius", "Fahrenheit", " 212"},
        {"0", "rankine", "kelvins", " 0"},
        {"20", "degC", "degF", " 68"},
        {"-40",
         "\xC2\xB0"
         "F",
         "\xC2\xB0"
         "C",
         "-40"},
        {"491.67",
         "\xC2\xB0"
         "R",
         "K", " 273.15"},
        {"1", "kelvin", "m", " 0"},
        {"1",
         "\xC2\xB0"
         "K",
         "C", " 0"},
    };
    check(cases, std::size(cases), "Temperature");
    // Inside a compound unit the letters are intervals: 1 J/kg-C is 1/1.8 J/kg-F.
    EXPECT_NEAR(LeadingNumber(convert("1", "J/kg-C", "J/kg-F")), 1 / 1.8, 1e-12);
    EXPECT_EQ(convert("1.23456789", "C-S", "C-S"), " 1.23456789");
}

TEST_F(ConverterTest, BadInputNeverGivesGarbage) {
    const Case cases[] = {
        {"1e999", "M", "FT", " 0"},
        {"nan", "M", "FT", " 0"},
        {"--5", "M", "FT", " 0"},
        {"1,5", "M", "M", " 0"},  // a decimal comma with the point chosen is refused, never read as 1
        {"-0", "M", "FT", " 0"},
        {"1", "LIGHTYEAR^9", "PLANCK^9", " 0"},
        {"1e308", "KM", "MM", " 0"},
        {"1", "M^99", "FT^99", " 0"},
        {"1", "M^", "FT^", " 0"},
        {"1", "KILO_M^X", "M", " 0"},
        {"1", "M_KILO_", "M", " 0"},
        {"1", "", "", " 0"},
        {"1", "   ", "   ", " 0"},
        {"1", "\x01\x02", "\x7f", " 0"},
        {"1", "m\xc3\xa8tre", "ft", " 0"},
        {"1", "//////////////////////////////////////////////////", "m", " 0"},
    };
    check(cases, std::size(cases), "Length");
    const std::string long_text(10000, 'M');
    EXPECT_EQ(convert("1", long_text.c_str(), long_text.c_str()), " 0");
    const std::string long_value(10000, '9');
    EXPECT_EQ(convert(long_value.c_str(), "M", "FT"), " 0");
}

TEST_F(ConverterTest, NumberFormats) {
    struct NfCase {
        const char* value;
        const char* from;
        const char* to;
        const char* want;
    };
    const NfCase cases[] = {
        {"255", "Decimal", "Hexadecimal", "FF"},
        {"FF", "Hexadecimal", "Decimal", "255"},
        {"10", "Decimal", "Binary", "1010"},
        {"144", "Decimal", "Duodecimal", "100"},
        {"1010", "Binary", "Octal", "12"},
        {"0", "Decimal", "Binary", ""},
        {"ff", "Hexadecimal", "Decimal", "255"},
        {"fF", "Hexadecimal", "Binary", "11111111"},
        {"1b", "Duodecimal", "Decimal", "23"},
        {" 255 ", "Decimal", "Hexadecimal", "FF"},  // blanks around the digits
        {"1994", "Decimal", "Roman", "MCMXCIV"},
        {"9999", "Decimal", "Roman", "MMMMMMMMMCMXCIX"},
        {"MMMMM", "Roman", "Decimal", "5000"},
        {"MMMMMI", "Roman", "Decimal", "5001"},
        {"MMMMMM", "Roman", "Decimal", "6000"},
        {"IIII", "Roman", "Decimal", ""},
        {"XII", "Roman", "Binary", "12"},
        {"1994", "Decimal", "ROMAN", ""},  // radix 1 has no digits
        {"5", "Decimal", "Furlong", ""},   // no pair, no radices
        // More than 25 positions: every digit is written.
        {"100000000", "Decimal", "Binary", "101111101011110000100000000"},
        {"9007199254740992", "Decimal", "Hexadecimal", "20000000000000"},
        {"9007199254740994", "Decimal", "Hexadecimal", ""},  // beyond exact whole numbers
    };
    for (const NfCase& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        EXPECT_EQ(convert(c.value, c.from, c.to, "Number formats"), c.want);
    }
    EXPECT_EQ(ctx.message_count(), 0);
    EXPECT_EQ(convert("10000", "Decimal", "Roman", "Number formats"), "");
    EXPECT_EQ(ctx.message_count(), 1);
    EXPECT_EQ(ctx.last_message(), "Number should be integer, and less than 9999");
}

// A true zero and a failure both write " 0"; only the flag tells them apart.
TEST_F(ConverterTest, FailureIsNotAZero) {
    struct Row {
        const char* value;
        const char* from;
        const char* to;
        const char* category;
        const char* text;
        bool ok;
    };
    const Row rows[] = {
        // True zeros.
        {"0", "m", "ft", "Length", " 0", true},
        {"-0", "kg/m^3", "lb/ft^3", "Density", " 0", true},
        {"0 kg", "kg", "lb", "Mass", " 0", true},
        {"0", "kilo_m^2", "ft^2", "Area", " 0", true},
        {"32", "F", "C", "Temperature", " 0", true},
        {"-273.15", "C", "K", "Temperature", " 0", true},
        {"273.15", "K", "C", "Temperature", " 0", true},
        {"459.67", "R", "F", "Temperature", " 0", true},
        {"0", "Decimal", "Binary", "Number formats", "", true},
        {"0", "kg/xyz", "lb/xyz", "Mass", " 0", true},  // the same unknown text cancels
        // Results that are not zero.
        {"1", "ft", "in", "Length", " 12", true},
        {"100", "c", "f", "Temperature", " 212", true},
        {"-40", "C", "F", "Temperature", "-40", true},
        {"1e-300", "m", "ft", "Length", " 3.28083989501312E-300", true},
        // Failures.
        {"1", "furlongz", "m", "Length", " 0", false},        // a pair that does not resolve
        {"1", "m", "kg", "Length", " 0", false},              // names in different groups
        {"1", "kg/m^3", "lb/gal-s", "Density", " 0", false},  // surplus to-token
        {"1", "m-s", "ft", "Length", " 0", false},            // missing to-token
        {"1", "kg/m", "lb/s", "Mass", " 0", false},           // a denominator that does not cancel
        {"1", "", "ft", "Length", " 0", false},               // no tokens
        {"1", "/", "/", "Length", " 0", false},
        {"1E+300", "kilo_m^3", "m^3", "Length", " 0", false},  // overflow
        {"1E-320", "m^3", "kilo_m^3", "Length", " 0", false},  // underflow of a non-zero value
        {"1e999", "m", "ft", "Length", " 0", false},           // the value itself is out of range
        {"1e39", "C", "F", "Temperature", " 0", false},        // beyond single precision
        {"", "m", "ft", "Length", " 0", false},                // nothing typed
        {"abc", "m", "ft", "Length", " 0", false},             // no number at all
        {".", "C", "C", "Temperature", " 0", false},
        {"", "C", "F", "Temperature", " 32", false},  // converts as 0 for the text, but no result
        {"12", "Binary", "Decimal", "Number formats", "", false},
        {"", "Decimal", "Binary", "Number formats", "", false},
        {"5", "Decimal", "Furlong", "Number formats", "", false},
        {"IIII", "Roman", "Decimal", "Number formats", "", false},
        {"10000", "Decimal", "Roman", "Number formats", "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.category) + ": '" + r.value + "' " + r.from + " -> " + r.to);
        ctx.set_category(r.category);
        ctx.set_texts(r.value, r.from, r.to);
        const ConversionResult got = conv.Convert(r.value, r.from, r.to);
        EXPECT_EQ(got.text, r.text);
        EXPECT_EQ(got.ok, r.ok);
        EXPECT_EQ(conv.GetResult(r.value, r.from, r.to), got.text);
    }
    // A number passed as a number is always a value; a non-finite one is not.
    ctx.set_category("Length");
    EXPECT_TRUE(conv.Convert(0.0, "m", "ft").ok);
    EXPECT_FALSE(conv.Convert(std::nan(""), "m", "ft").ok);
}

// A character that is no digit of the format is refused with a message that
// names it; nothing is converted.
TEST_F(ConverterTest, NumberFormatsRefuseForeignDigits) {
    struct Row {
        const char* value;
        const char* from;
        const char* to;
        const char* message;
    };
    const Row rows[] = {
        {"1012", "Binary", "Decimal", "'2' is not a Binary digit"},
        {"10.5", "Decimal", "Binary", "'.' is not a Decimal digit"},
        {"1E3", "Decimal", "Hexadecimal", "'E' is not a Decimal digit"},
        {"-5", "Decimal", "Binary", "'-' is not a Decimal digit"},
        {"+5", "Decimal", "Octal", "'+' is not a Decimal digit"},
        {"FG", "Hexadecimal", "Decimal", "'G' is not a Hexadecimal digit"},
        {"78", "Octal", "Decimal", "'8' is not an Octal digit"},
        {"1C", "Duodecimal", "Decimal", "'C' is not a Duodecimal digit"},
        {"1 0", "Binary", "Decimal", "' ' is not a Binary digit"},  // a blank inside the number
        {"12.5", "Decimal", "Roman", "'.' is not a Decimal digit"},
        {"1\xc2\xbd", "Decimal", "Binary", "'\xc2\xbd' is not a Decimal digit"},  // a character of two bytes
        {"\xbd", "Decimal", "Binary", "'\xbd' is not a Decimal digit"},           // a stray byte
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        ctx.set_category("Number formats");
        ctx.set_texts(r.value, r.from, r.to);
        const int before = ctx.message_count();
        const ConversionResult got = conv.Convert(r.value, r.from, r.to);
        EXPECT_EQ(got.text, "");
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(ctx.message_count(), before + 1);
        EXPECT_EQ(ctx.last_message(), r.message);
    }
    // Roman numerals keep their own rules: no digit check, no message.
    const int before = ctx.message_count();
    EXPECT_EQ(convert("XIV", "Roman", "Decimal", "Number formats"), "14");
    EXPECT_EQ(convert("xiv", "Roman", "Binary", "Number formats"), "14");
    EXPECT_EQ(convert("IIII", "Roman", "Decimal", "Number formats"), "");
    EXPECT_EQ(ctx.message_count(), before);
}

TEST_F(ConverterTest, CurrencySlotsRewrite) {
    EXPECT_EQ(convert("3.755", "Saudi Riyal", "US Dollar", "Currencies"), " 1");
    table.set_unit(kCurrencyGroup, 1, "Zloty", 2.0);
    table.set_unit(kCurrencyGroup, 2, "Euro", 4.0);
    EXPECT_EQ(convert("1", "zloty", "EURO", "Currencies"), " 2");
    EXPECT_EQ(convert("1", "Australian Dollar", "Saudi Riyal", "Currencies"), " 0");  // gone
    EXPECT_EQ(convert("1", "ft", "in"), " 12");
}

// A currency answers to its ISO 4217 code in any letter case, wherever the rates file puts its
// name; a slot rewritten to another currency takes its code along.
TEST_F(ConverterTest, CurrencyCodesFollowTheirNames) {
    EXPECT_EQ(convert("3.755", "SAR", "USD", "Currencies"), " 1");
    EXPECT_EQ(convert("3.755", "sar", "us dollar", "Length"), " 1");
    EXPECT_NEAR(LeadingNumber(convert("1", "EUR", "frf")), 6.55957, 6.55957e-12);  // the irrevocable rate
    table.set_unit(kCurrencyGroup, 1, "Polish Zloty", 2.0);                        // was Australian Dollar
    table.set_unit(kCurrencyGroup, 11, "US Dollar", 0.25);                         // was Euro
    EXPECT_EQ(convert("1", "PLN", "usd"), " .125");
    EXPECT_EQ(convert("1", "AUD", "SAR"), " 0");  // gone with its name
    EXPECT_EQ(convert("1", "EUR", "SAR"), " 0");
    table.InitUnitTable();
    EXPECT_NE(convert("1", "AUD", "SAR"), " 0");
    EXPECT_EQ(convert("1", "PLN", "SAR"), " 0");
}

// A chain goes on from its first step at double precision: 1 mach (331.46 m/s) and 1 knot
// (1852/3600 m/s) through the speed of light come back to their definitions.
TEST_F(ConverterTest, ChainsKeepEveryDigit) {
    ctx.set_category("Velocity (Linear or Angular)");
    const double c = 299792458;
    EXPECT_EQ(conv.GetResult2("1", "MACH", "SPEED_OF_LIGHT", c, "m/s", "m/s", "/"), " 331.46");
    EXPECT_EQ(conv.GetResult2("1", "SPEED_OF_SOUND", "SPEED_OF_LIGHT", c, "m/s", "m/s", "/"), " 331");
    EXPECT_EQ(conv.GetResult2("3600", "KNOT", "SPEED_OF_LIGHT", c, "m/s", "m/s", "/"), " 1852");
    EXPECT_EQ(conv.GetResult2("10", "KNOT", "SPEED_OF_LIGHT", c, "m/s", "km/hr", "/"), " 18.52");
}

TEST_F(ConverterTest, Bridges) {
    ctx.set_category("Discharge");
    EXPECT_EQ(conv.getM3PerS("5", "Lit/s"), " .005");
    EXPECT_EQ(conv.getM3PerS("1", "ft^3/s"), NumberText(0.3048 * 0.3048 * 0.3048));
    EXPECT_EQ(conv.getmuKgMS("1", "Poise"), " .1");
    EXPECT_EQ(conv.getmuKgMS("0", "Poise"), " 0");
    EXPECT_EQ(conv.getmuKgMS("1", "Pa-s"), " 1");
    // A trailing blank of the second bridge unit is dropped.
    ctx.set_category("Illumination");
    EXPECT_EQ(conv.GetResult2("2", "lambert", "lambert", 1.0, "phot ", "phot", " "), " 2");
    // No marker in "phot": to lux, times the factor, then lm/m^2 to lm/ft^2.
    EXPECT_NEAR(LeadingNumber(conv.GetResult2("1", "phot", "lux", 1.0, "lm/m^2", "lm/ft^2", "^")),
                10000 * 0.3048 * 0.3048, 1e-6);
    // A marker in the source unit takes the second side: 3 g/cm-s is 3 Poise.
    EXPECT_EQ(conv.GetResult2("3", "g/cm-s", "Poise", 1, "g/cm-s", "Poise", "/"), " 3");
}

// A Value keeps its own text: one made from a temporary string reads the same later.
TEST(Value, OutlivesTheStringItWasMadeFrom) {
    const auto padded = [](const char* number) { return std::string(40, ' ') + number + " kg"; };
    const Value v = padded("12.5");
    const Value none = padded("kg");
    EXPECT_EQ(v.read(), 12.5);
    EXPECT_EQ(v.number(), 12.5);
    EXPECT_EQ(none.read(), std::nullopt);
    EXPECT_FALSE(v.is_number());
}

TEST_F(ConverterTest, ExplanationNamesTheFailingPair) {
    const auto lines = [&](const char* from, const char* to) {
        return ExplanationLines(table, ExplainConversion(table, "Length", from, to));
    };
    auto joined = [&](const char* from, const char* to) {
        std::string s;
        for (const auto& l : lines(from, to)) s += l + "\n";
        return s;
    };
    EXPECT_NE(joined("kg/m^3", "lb/ft^3").find("group 2 (mass)"), std::string::npos);
    EXPECT_NE(joined("m", "furlongz").find("unknown unit name \"FURLONGZ\""), std::string::npos);
    EXPECT_NE(joined("m", "kg").find("different unit groups"), std::string::npos);
    EXPECT_NE(joined("m^2", "ft").find("no matching power ^2"), std::string::npos);
    EXPECT_NE(joined("m^12", "ft^12").find("power outside 2..9"), std::string::npos);
    EXPECT_NE(joined("m/s", "ft").find("no to-token"), std::string::npos);
    EXPECT_NE(joined("m", "ft-s").find("more numerator units"), std::string::npos);
    EXPECT_NE(joined("kg/XYZ", "lb/XYZ").find("cancels"), std::string::npos);
    EXPECT_TRUE(ExplainConversion(table, "Length", "kg/XYZ", "lb/XYZ").ok);
    EXPECT_FALSE(ExplainConversion(table, "Length", "kg/m^3", "lb/gal").ok);
}

}  // namespace
}  // namespace velmora::engine
