// The display patterns "0.000 x E+00", "#.####" and "MMM YYYY".
#include <chrono>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/display_format.h"

namespace velmora::platform {
namespace {

// The non-finite inputs checked to fall back to the zero forms.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    double value;
    const char* want;
};

TEST(DisplayFormatTest, Scientific) {
    // A three-decimal mantissa, then " x E", the sign of the exponent and at least two exponent
    // digits; zero and negative zero both give the unsigned zero form.
    const Case cases[] = {
        {12345.678, "1.235 x E+04"},
        {0.000123, "1.230 x E-04"},
        {0, "0.000 x E+00"},
        {-0.0, "0.000 x E+00"},
        {-12345.678, "-1.235 x E+04"},
        {1, "1.000 x E+00"},
        {9.9996, "1.000 x E+01"},  // the mantissa rounds up into the next power
        {-9.9996e-5, "-1.000 x E-04"},
        {9.9994, "9.999 x E+00"},
        {0.5, "5.000 x E-01"},
        {1.5e20, "1.500 x E+20"},
        {2.5e-300, "2.500 x E-300"},  // three exponent digits are kept
        {1.7976931348623157e308, "1.798 x E+308"},
        {4.9406564584124654e-324, "4.941 x E-324"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(format_scientific(c.value), c.want);
    }
}

TEST(DisplayFormatTest, UpToFourDecimals) {
    // Up to four decimals with trailing zeros dropped, no leading zero before the point, and the
    // point always kept, so 0 gives ".".
    const Case cases[] = {
        {2, "2."},
        {0.5, ".5"},
        {1234.56789, "1234.5679"},
        {0, "."},
        {-0.5, "-.5"},
        {-2, "-2."},
        {0.00004, "."},   // rounds to zero: no digits
        {-0.00004, "."},  // and no sign for a zero
        {0.99996, "1."},  // rounding carries into the integer digits
        {0.0001, ".0001"},
        {10.1, "10.1"},
        {1e15, "1000000000000000."},
        {123456.00001, "123456."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(format_four_decimals(c.value), c.want);
    }
}

// The largest double has 309 integer digits, all written out instead of switching to an exponent.
TEST(DisplayFormatTest, LargestDoubleIsWrittenInFull) {
    const std::string text = format_four_decimals(-1.7976931348623157e308);
    EXPECT_EQ(text.substr(0, 6), "-17976");
    EXPECT_EQ(text.size(), 1u + 309u + 1u);  // sign, every integer digit, the point
    EXPECT_EQ(text.back(), '.');
}

TEST(DisplayFormatTest, NonFiniteValuesGiveTheZeroForms) {
    for (const double v : {kInf, -kInf, kNaN}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(format_scientific(v), "0.000 x E+00");
        EXPECT_EQ(format_four_decimals(v), ".");
    }
}

TEST(DisplayFormatTest, MonthYear) {
    using namespace std::chrono;
    struct DateCase {
        year_month_day date;
        const char* want;
    };
    const DateCase cases[] = {
        {2004y / March / 15, "Mar 2004"},  {1999y / January / 1, "Jan 1999"},   {2024y / December / 31, "Dec 2024"},
        {year{987} / May / 2, "May 0987"}, {2021y / February / 30, "Feb 2021"},  // the day is not part of the pattern
        {2021y / month{13} / 1, ""},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(format_month_year(c.date), c.want);
    }
    // English three-letter month names, checked for every month.
    const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (unsigned m = 1; m <= 12; ++m) {
        EXPECT_EQ(format_month_year(2010y / month{m} / 1), std::string(names[m - 1]) + " 2010");
    }
}

}  // namespace
}  // namespace velmora::platform
