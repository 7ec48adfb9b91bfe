// Requests as engineers type them, through the conversion the command-line tool runs:
// the described walk, then the conversion by dimension.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/explain.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"
#include "tests/engine/engineer_requests.h"

namespace velmora::engine {
namespace {

using test::requests::Check;
using test::requests::Request;

double tolerance(Check c) { return c == Check::Exact ? 1E-12 : 1E-06; }

class EngineerRequests : public ::testing::Test {
protected:
    EngineerRequests() { converter.set_by_dimension(true); }

    void expect(const Request& r) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        const ConversionResult got = converter.Convert(r.value, r.from, r.to);
        ASSERT_TRUE(got.ok) << got.text << ": " << reason(r.value, r.from, r.to);
        EXPECT_NEAR(LeadingNumber(got.text), r.want, std::fabs(r.want) * tolerance(r.check) + 1E-300);
    }
    std::string reason(std::string_view value, std::string_view from, std::string_view to) {
        Explanation e;
        converter.Convert(value, from, to, &e);
        return FailureReason(table, e);
    }

    UnitTable table;
    FixedContext context;
    Converter converter{table, context};
};

TEST_F(EngineerRequests, GiveWhatTheDefinitionsGive) {
    static_assert(std::size(test::requests::kRequests) >= 150);
    for (const Request& r : test::requests::kRequests) expect(r);
}

TEST_F(EngineerRequests, ASymbolTakesTheReadingWhoseDimensionAgrees) {
    for (const Request& r : test::requests::kReadings) expect(r);
}

TEST_F(EngineerRequests, RefusalsSayWhy) {
    for (const auto& r : test::requests::kRefusals) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        const ConversionResult got = converter.Convert("1", r.from, r.to);
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.text, " 0");
        EXPECT_NE(reason("1", r.from, r.to).find(r.reason), std::string::npos) << reason("1", r.from, r.to);
    }
}

// The walk comes first: what it answers stays its answer, and with the conversion by
// dimension off a failure stays a failure.
TEST_F(EngineerRequests, TheDescribedWalkStaysFirst) {
    FixedContext plain_context;
    Converter plain(table, plain_context);
    for (const Request& r : test::requests::kRequests) {
        const ConversionResult walk = plain.Convert(r.value, r.from, r.to);
        if (!walk.ok) continue;
        EXPECT_EQ(converter.Convert(r.value, r.from, r.to).text, walk.text) << r.from << " -> " << r.to;
    }
    EXPECT_FALSE(plain.Convert("60", "mph", "km/h").ok);
    EXPECT_EQ(plain.GetResult("60", "mph", "km/h"), " 0");
}

// Whatever is typed, a reading gives a factor or a reason.
TEST(ReadConversion, AnyTextGivesAResultOrAReason) {
    const UnitTable table;
    const char* texts[] = {"",
                           " ",
                           "^",
                           "-",
                           "/",
                           "//",
                           "m//s",
                           "m^",
                           "m^x",
                           "m^-",
                           "m^99",
                           "s-",
                           "-1",
                           "1-",
                           "(m)",
                           ")m(",
                           "m/(s·(K))",
                           "m/)",
                           ".",
                           "..",
                           "m..s",
                           "N.",
                           ".m",
                           "square",
                           "cubic m",
                           "m squared squared",
                           "per per",
                           "x10^5",
                           "\xC2",
                           "\xE2\x81",
                           "\xC2\xB2",
                           "m\xC2\xB2\xC2\xB2",
                           "deg",
                           "degrees",
                           "kilo_",
                           "kilo_kilo_m",
                           "sq",
                           "cu",
                           "SQ",
                           "1",
                           "1/1",
                           "a.u.",
                           "A.U.",
                           "hp(metric)",
                           "cable(long)",
                           "(long)"};
    for (const char* a : texts)
        for (const char* b : {"m", "1", "m^2", ""}) {
            const DimensionalReading r = ReadConversion(table, a, b);
            EXPECT_TRUE(r.ok ? std::isfinite(r.factor) || r.from_scale : !r.reason.empty()) << a << " -> " << b;
        }
}

// One expression alone reads to a factor to coherent SI and a dimension.
TEST(ReadExpression, GivesTheFactorToCoherentSiAndTheDimension) {
    const UnitTable table;
    const ExpressionQuantity psi = ReadExpression(table, "lbf/in²");
    ASSERT_TRUE(psi.quantity);
    EXPECT_EQ(psi.quantity->dimension.text(), "m^-1 kg s^-2");
    EXPECT_NEAR(psi.quantity->factor, test::requests::kPsi, test::requests::kPsi * 1E-06);
    // Case-blind, C is the Celsius degree alone; T is the tonne or the tesla.
    const ExpressionQuantity celsius = ReadExpression(table, "C");
    ASSERT_TRUE(celsius.quantity);
    EXPECT_EQ(celsius.quantity->dimension.text(), "K");
    const ExpressionQuantity c = ReadExpression(table, "T");
    EXPECT_FALSE(c.quantity);
    EXPECT_NE(c.reason.find("several readings"), std::string::npos) << c.reason;
    const ExpressionQuantity w = ReadExpression(table, "W/(m·K)");
    ASSERT_TRUE(w.quantity);
    EXPECT_EQ(w.quantity->dimension.text(), "m kg s^-3 K^-1");
    EXPECT_DOUBLE_EQ(w.quantity->factor, 1);
}

}  // namespace
}  // namespace velmora::engine
