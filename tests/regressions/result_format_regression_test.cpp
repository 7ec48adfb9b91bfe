// FormatResult on values whose fraction is smaller than the rounding of their magnitude:
// the soak once showed " 387500775.001.000" in the result box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/number_text.h"
#include "engine/result_format.h"

namespace velmora::engine {
namespace {

struct Case {
    double x;
    const char* want;
};

TEST(FormatResultRegression, LargeValuesKeepOnePointAndTheirDecimals) {
    constexpr Case kCases[] = {
        {387500775.001, " 387500775.001"},
        {-387500775.001, "-387500775.001"},
        {99999999.999, " 99999999.999"},
        {2147483647.125, " 2147483647.125"},
        {12345678.9, " 12345678.900"},
        {4294967296.0, " 4294967296.000"},
        {1.5e20, " 1.5E+20."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FormatResult(c.x), c.want);
    }
}

// Every value with up to 12 integer digits and a last decimal of 1: one point, three decimals,
// and the text reads back as the cut value.
TEST(FormatResultRegression, OnePointWhateverTheMagnitude) {
    for (double whole = 1; whole < 1e12; whole = whole * 10 + 7) {
        const double x = whole + 0.001;
        SCOPED_TRACE(NumberText(x));
        const std::string text = FormatResult(x);
        EXPECT_EQ(std::count(text.begin(), text.end(), '.'), 1) << text;
        EXPECT_EQ(text.size() - text.find('.') - 1, 3u) << text;
        EXPECT_EQ(LeadingNumber(text), TruncateDecimals(x, 3)) << text;
    }
}

}  // namespace
}  // namespace velmora::engine
