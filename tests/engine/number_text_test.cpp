/*
 * Checks the engine's number text and number readers. NumberText writes a double as fifteen
 * significant digits with a leading blank or minus and no zero before the point, and SingleText
 * does the same for floats. LeadingNumber reads the number at the start of a text,
 * ReadLeadingNumber also reports when no number is there, and StrictValue accepts only a text that
 * is one number. The tests compare the writer with printf and check that reading its text gives
 * back exactly the double NumberTextValue returns, and that none of this depends on the C locale.
 */
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace velmora::engine {
namespace {

TEST(NumberText, Forms) {
    struct Case {
        double x;
        const char* want;
    };
    const Case cases[] = {
        {0, " 0"},
        {-0.0, " 0"},
        {12, " 12"},
        {-12.5, "-12.5"},
        {0.5, " .5"},
        {-0.5, "-.5"},
        {1.5e20, " 1.5E+20"},
        {1e-7, " 1E-07"},
        {0.0001, " .0001"},
        {1e-5, " 1E-05"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3, " .333333333333333"},
        {123456789012345.0, " 123456789012345"},
        {1234567890123456.0, " 1.23456789012346E+15"},
        {62.42795644724207, " 62.4279564472421"},
        {1e308, " 1E+308"},
        {std::numeric_limits<double>::infinity(), " 0"},
        {std::nan(""), " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(NumberText(c.x), c.want);
    }
    // Floats get seven significant digits: 1.23456789f prints as 1.234568.
    EXPECT_EQ(SingleText(1.23456789f), " 1.234568");
    EXPECT_EQ(SingleText(-273.15f), "-273.15");
    EXPECT_EQ(SingleText(3e38f), " 3E+38");
}

// The number a step reads from another's result must be the one its text holds, to the bit:
// random doubles over the whole range, and doubles next to a tie in the sixteenth digit.
TEST(NumberText, NumberTextValueReadsWhatTheTextHolds) {
    // Comparing bit patterns means a result of -0.0 does not match 0.0, which a plain == would
    // allow, and a NaN can still match itself.
    const auto same = [](double x) {
        const double want = LeadingNumber(NumberText(x));
        const double got = NumberTextValue(x);
        std::uint64_t a = 0, b = 0;
        std::memcpy(&a, &want, sizeof a);
        std::memcpy(&b, &got, sizeof b);
        return a == b;
    };
    for (const double x : {0.0, -0.0, 1.0, -1.0, 1e14, 1e15, 999999999999999.5, 99999999999999.95, 0.1, 1e-7, 1e22,
                           1e23, 1e-22, 1e-23, 5e-324, 2.2250738585072014e-308, std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_TRUE(same(x)) << x;

    std::mt19937_64 random(20261214);
    int differing = 0;
    for (int i = 0; i < 200000; ++i) {
        // A random mantissa at a random scale.
        const double mantissa = 1 + static_cast<double>(random() >> 11) / 9007199254740992.0;
        const double x = std::ldexp(mantissa, static_cast<int>(random() % 260) - 130) * (i % 2 == 0 ? 1 : -1);
        if (!same(x)) ++differing;
        // Next to a tie: fifteen digits, then 5 and a few more digits, at a random power.
        char text[64];
        // Fifteen digits followed by a 5 put the sixteenth digit exactly on the rounding tie; the
        // tail "000001" moves the text just above the tie and "999999" just below it, e.g.
        // "1234567890123455000001e3".
        const std::uint64_t digits = 100000000000000ULL + random() % 900000000000000ULL;
        const int power = static_cast<int>(random() % 80) - 40;
        const int tail = static_cast<int>(random() % 3);
        const int n = std::snprintf(text, sizeof text, "%llu5%se%d", static_cast<unsigned long long>(digits),
                                    tail == 0 ? "" : (tail == 1 ? "000001" : "999999"), power);
        double near = 0;
        std::from_chars(text, text + n, near);
        if (!same(near)) ++differing;
    }
    EXPECT_EQ(differing, 0);
}

// The result text is %.15G of the magnitude with "E" upper case, no "0" before the point, and
// a blank or "-" in front: compared over the same doubles as above, every form (fixed, small,
// large, exponents of three digits, ties in the sixteenth digit).
TEST(NumberText, TextIsFifteenSignificantDigitsAsPrintfWritesThem) {
    const auto reference = [](double x) {
        // Non-finite values and zero, including -0, write as " 0", as the Forms cases show.
        if (!std::isfinite(x) || x == 0) return std::string(" 0");
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.15G", std::fabs(x));
        std::string t = buffer;
        // This removes the zero of a leading "0.", so 0.5 becomes ".5".
        if (t.rfind("0.", 0) == 0) t.erase(0, 1);
        return (x < 0 ? "-" : " ") + t;
    };
    std::vector<double> xs = {1e-4,
                              1e-5,
                              0.000123456789012345,
                              1e14,
                              999999999999999.0,
                              1e15,
                              123456789012345678.0,
                              1e100,
                              1e-100,
                              1.5e300,
                              5e-324,
                              0.5,
                              2.5,
                              1000,
                              1234.5,
                              -0.1};
    std::mt19937_64 random(1214);
    for (int i = 0; i < 100000; ++i) {
        const double mantissa = 1 + static_cast<double>(random() >> 11) / 9007199254740992.0;
        xs.push_back(std::ldexp(mantissa, static_cast<int>(random() % 200) - 100) * (i % 3 == 0 ? -1 : 1));
        char text[64];
        const std::uint64_t digits = 100000000000000ULL + random() % 900000000000000ULL;
        const int n = std::snprintf(text, sizeof text, "%llu5e%d", static_cast<unsigned long long>(digits),
                                    static_cast<int>(random() % 60) - 30);
        double near = 0;
        std::from_chars(text, text + n, near);
        xs.push_back(near);
    }
    int differing = 0;
    for (const double x : xs)
        if (NumberText(x) != reference(x) && ++differing <= 5) ADD_FAILURE() << NumberText(x) << " " << reference(x);
    EXPECT_EQ(differing, 0);
}

TEST(NumberText, LeadingNumberRule) {
    struct Case {
        const char* text;
        double want;
    };
    // Blanks between digits are skipped, in the mantissa and in the exponent, so "3e0 0 … 1" reads
    // exponent 1 and gives 30. D works like E, an exponent letter with no digits after it leaves
    // the mantissa as it is, and a comma or a second point ends the number.
    const Case cases[] = {
        {"12.5 kg", 12.5},
        {"  -3e2x", -300},
        {"1 000", 1000},
        {"1D3", 1000},
        {"2.5d-1", 0.25},
        {"1e", 1},
        {"1e+", 1},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"", 0},
        {"abc", 0},
        {"--5", 0},
        {"+-5", 0},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"Error", 0},
        {"1.235 x E+04", 1.235},
        {" 1E-07", 1e-7},
        {"1e-999", 0},
        {"-0", 0},
        // Leading zeros of an exponent carry no value, however many there are.
        {"1.0e0000000000000000002", 100},
        {"5E-00000000000000000001", 0.5},
        {"2d+000000000000000000000000000000003", 2000},
        {"7e0000000000000000000", 7},
        {"1e-0000000000000000000000000400", 0},
        {"1e-12345678901234567890", 0},
        {"3e0 0 0 0 0 0 0 0 0 0 0 1", 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.want);
    }
    EXPECT_TRUE(std::isinf(LeadingNumber("1e999")));
    EXPECT_TRUE(std::isinf(LeadingNumber("1e00000000000000000000000400")));
    EXPECT_TRUE(std::isinf(LeadingNumber("-1e12345678901234567890")));
    EXPECT_LT(LeadingNumber("-1e12345678901234567890"), 0);
    // The mantissa's digits go far beyond the range of a double but are combined with the exponent
    // before anything overflows: 10 to the 9999 times 1.111… times 10 to the -9990 is 1.111…e9.
    EXPECT_DOUBLE_EQ(LeadingNumber(std::string(10000, '1') + "e-9990"), LeadingNumber("1.1111111111111111e9"));
}

// No number at all and a written 0 read alike as 0, but only one is a number.
TEST(NumberText, ReadLeadingNumberTellsNoNumberFromZero) {
    // Each of these texts has no digit where the number should start, because text in front of a
    // number is not skipped, as in "x 1".
    for (const char* text : {"", "   ", "abc", ".", "-", "+.", "e5", "x 1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadLeadingNumber(text), std::nullopt);
    }
    for (const char* text : {"0", "-0", " 0.0", ".0", "0e5", "0 kg", "0.000 x E+00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadLeadingNumber(text), 0.0);
    }
    EXPECT_EQ(ReadLeadingNumber("12.5 kg"), 12.5);
}

// The text must be a single number with at most surrounding blanks; a unit after it, the "x E+00"
// form or a bare exponent letter makes it fail, although LeadingNumber would read the number at
// the front.
TEST(NumberText, StrictValue) {
    EXPECT_EQ(StrictValue(" 1000"), 1000);
    EXPECT_EQ(StrictValue("-12.5 "), -12.5);
    EXPECT_EQ(StrictValue("1E-07"), 1e-7);
    EXPECT_EQ(StrictValue("12.5 kg"), std::nullopt);
    EXPECT_EQ(StrictValue(""), std::nullopt);
    EXPECT_EQ(StrictValue("   "), std::nullopt);
    EXPECT_EQ(StrictValue("0.000 x E+00"), std::nullopt);
    EXPECT_EQ(StrictValue("1e"), std::nullopt);
}

// A German or French locale must not turn the point into a comma.
TEST(NumberText, LocaleIndependent) {
    // Any one installed German or French locale is enough, since both write decimals with a comma.
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.utf8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no German or French locale installed";
    EXPECT_EQ(NumberText(1234.5), " 1234.5");
    EXPECT_DOUBLE_EQ(LeadingNumber("2.5"), 2.5);
    EXPECT_EQ(StrictValue("2.5"), 2.5);
    // This restores the C locale for the tests that run later in the process; the checks above are
    // EXPECTs, so this line still runs when one of them fails.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace velmora::engine
