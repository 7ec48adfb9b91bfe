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
        double x = c.x;
        EXPECT_EQ(FormatFixed(x, c.width, c.d), c.want);
        EXPECT_DOUBLE_EQ(x, c.cut);
    }
}

TEST(ResultFormat, FormatResultDecimalsFollowMagnitude) {
    struct Case {
        double x;
        const char* want;
    };
    const Case cases[] = {
        {12.3456, " 12.345"}, {0.05, " .05000"}, {0.5, " .5000"}, {-0.5, "-.5000"},
        {0, " 0.000"},        {1000, " 1000.000"}, {0.000123, " .0001230"},
        {std::numeric_limits<double>::infinity(), " 0.000"}, {std::nan(""), " 0.000"},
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

}  // namespace
}  // namespace velmora::engine
