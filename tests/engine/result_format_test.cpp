#include "engine/result_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace velmora::engine {
namespace {

TEST(ResultFormat, FormatFixedCutsAndPads) {
    struct Case {
        double x;
        int width;
        int d;
        const char* want;
        double cut;  // the value handed back
    };
    const Case cases[] = {
        {2.9999, 1, 3, " 2.999", 2.999},
        {12, 1, 3, " 12.000", 12},
        {-12.5, 1, 3, "-12.500", -12.5},
        {-12.3456, 1, 3, "-12.346", -12.346},
        {5, 3, 2, "  5.00", 5},
        {5.5, 3, 1, "  5.5", 5.5},
        {0.345, 3, 3, "   .345", 0.345},
        {1000, 1, 2, " 1000.00", 1000},
        {1e20, 1, 3, " 1E+20.", 1e20},  // exponent form gets no trailing zeros
        {387500775.001, 1, 3, " 387500775.001", 387500775.001},
        {123456789012345.6, 1, 3, " 123456789012346.000", 123456789012345.6},  // 15 digits at most
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        const FixedText f = FormatFixed(c.x, c.width, c.d);
        EXPECT_EQ(f.text, c.want);
        EXPECT_DOUBLE_EQ(f.value, c.cut);
    }
}

// x moved n representable doubles toward minus infinity.
double below(double x, int n) {
    for (int i = 0; i < n; ++i) x = std::nextafter(x, -std::numeric_limits<double>::infinity());
    return x;
}

// The cut toward minus infinity keeps a decimal that binary noise alone falls short of
// (within 16 x 2^-52 of the value), and cuts anything further below.
TEST(ResultFormat, TheCutKeepsADecimalBinaryNoiseFallsShortOf) {
    struct Case {
        double x;
        const char* want;
    };
    const Case cases[] = {
        // Conversions as the table computes them: 10 knot in km/h (1 kn = 1852/3600 m/s), 79 cP
        // in poise, 1 speed of sound (331 m/s) through the speed of light and back.
        {10 * (1852.0 / 3600) * 3.6, " 18.520"},
        {79 * (1.0 / 100), " .7900"},
        {1 / (299792458.0 / 331) * 299792458, " 331.000"},
        // One to sixteen units in the last place below a decimal show it.
        {below(18.52, 1), " 18.520"},
        {below(18.52, 8), " 18.520"},
        {below(18.52, 16), " 18.520"},
        {below(0.79, 4), " .7900"},
        {below(331, 1), " 331.000"},
        {below(331, 16), " 331.000"},
        {below(1e-3, 3), " .001000"},
        {below(1, 2), " 1.000"},
        {below(-18.52, 8), "-18.520"},
        {below(123456.789, 4), " 123456.789"},
        // Further below, the cut is the designed one.
        {below(18.52, 64), " 18.519"},
        {18.52 - 1.7e-9, " 18.519"},
        {2.9999, " 2.999"},
        {0.78999999999, " .7899"},
        {330.99999999, " 330.999"},
        {-18.5201, "-18.521"},
        // A value on or above its decimal is untouched.
        {18.52, " 18.520"},
        {std::nextafter(18.52, 100.0), " 18.520"},
        {12, " 12.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatResult(c.x), c.want) << std::hexfloat << c.x;
    }
    // A whole number of cut units is never pushed up, however large.
    EXPECT_EQ(TruncateDecimals(4e14, 3), 4e14);
    EXPECT_EQ(TruncateDecimals(below(4e14, 1), 0), 4e14);
    EXPECT_EQ(TruncateDecimals(1e6 - 0.5, 0), 1e6 - 1);
    // The decimals follow the decimal shown: a hair below 0.001 is 0.001.
    EXPECT_EQ(DecimalMagnitude(below(1e-3, 3)), 3);
    EXPECT_EQ(DecimalMagnitude(below(1e-3, 64)), 4);
}

TEST(ResultFormat, FormatResultDecimalsFollowMagnitude) {
    struct Case {
        double x;
        const char* want;
    };
    const Case cases[] = {
        {12.3456, " 12.345"},
        {0.05, " .05000"},
        {0.5, " .5000"},
        {-0.5, "-.5000"},
        {0, " 0.000"},
        {1000, " 1000.000"},
        {0.000123, " .0001230"},
        {std::numeric_limits<double>::infinity(), " 0.000"},
        {std::nan(""), " 0.000"},
        {1e308, " 1E+308."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatResult(c.x), c.want);
    }
}

TEST(ResultFormat, DecimalMagnitudeAndTruncate) {
    EXPECT_EQ(DecimalMagnitude(0), 0);
    EXPECT_EQ(DecimalMagnitude(7), 0);
    EXPECT_EQ(DecimalMagnitude(0.5), 1);
    EXPECT_EQ(DecimalMagnitude(0.05), 2);
    EXPECT_EQ(DecimalMagnitude(-0.000123), 4);
    EXPECT_EQ(DecimalMagnitude(std::nan("")), 0);
    EXPECT_EQ(DecimalMagnitude(std::numeric_limits<double>::infinity()), 0);
    EXPECT_LE(DecimalMagnitude(std::numeric_limits<double>::denorm_min()), 330);  // terminates
    EXPECT_DOUBLE_EQ(TruncateDecimals(-1.2345, 3), -1.235);
    EXPECT_DOUBLE_EQ(TruncateDecimals(1e308, 3), 1e308);
}

// Each chosen precision on a few values: 1 m in ft (1 ft = 0.3048 m), -2.5 in in cm
// (1 in = 2.54 cm), 1 mm in miles (1 mile = 1609.344 m), and the edges of plain decimals.
TEST(ResultFormat, FormatSignificantRoundsToTheChosenDigits) {
    const double m_in_ft = 1 / 0.3048;
    const double mm_in_mile = 0.001 / 1609.344;
    struct Case {
        double x;
        int digits;
        const char* want;
    };
    const Case cases[] = {
        {m_in_ft, 4, "3.281"},
        {m_in_ft, 6, "3.28084"},
        {m_in_ft, 8, "3.2808399"},
        {m_in_ft, 10, "3.280839895"},
        {m_in_ft, 15, "3.28083989501312"},
        {-2.5 * 2.54, 4, "-6.35"},
        {-2.5 * 2.54, 15, "-6.35"},
        {mm_in_mile, 4, "6.214E-07"},
        {mm_in_mile, 6, "6.21371E-07"},
        {mm_in_mile, 15, "6.21371192237334E-07"},
        {1E-7, 6, "1E-07"},
        {1E-7, 15, "1E-07"},
        {123456789012345, 4, "1.235E+14"},
        {123456789012345, 6, "1.23457E+14"},
        {123456789012345, 10, "1.23456789E+14"},
        {123456789012345, 15, "1.23456789012345E+14"},
        {-123456789012345, 8, "-1.2345679E+14"},
        {0.0001, 6, "0.0001"},         // plain from 1E-4
        {0.00009999999, 6, "0.0001"},  // rounds up into the plain range
        {0.0000999, 6, "9.99E-05"},
        {999999999999, 15, "999999999999"},
        {999999999999.6, 12, "1E+12"},  // rounds up out of it
        {1000, 4, "1000"},
        {1000, 1, "1000"},
        {1234, 1, "1000"},
        {0.5, 6, "0.5"},
        {9.99996, 5, "10"},
        {0, 6, "0"},
        {-0.0, 6, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " at " + std::to_string(c.digits));
        EXPECT_EQ(FormatSignificant(c.x, c.digits), c.want);
    }
    EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::quiet_NaN(), 6), "0");
    EXPECT_EQ(FormatSignificant(std::numeric_limits<double>::infinity(), 6), "0");
}

TEST(ResultFormat, FormatScientificDigitsKeepsEveryMantissaDigit) {
    struct Case {
        double x;
        int digits;
        const char* want;
    };
    const Case cases[] = {
        {2 / 25.4, 6, "7.87402 x E-02"},
        {12345.678, 4, "1.235 x E+04"},  // the standard display's three decimals
        {1000, 6, "1.00000 x E+03"},
        {-9.99996, 5, "-1.0000 x E+01"},
        {1E-7, 15, "1.00000000000000 x E-07"},
        {1.5E+120, 2, "1.5 x E+120"},
        {0.0787, 1, "8 x E-02"},
        {0, 4, "0.000 x E+00"},
        {0, 1, "0 x E+00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatScientificDigits(c.x, c.digits), c.want);
    }
}

}  // namespace
}  // namespace velmora::engine
