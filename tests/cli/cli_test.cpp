#include "cli/cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace velmora::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run_cli(std::vector<std::string_view> args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(args, in, out, err, Environment{});
    return {status, out.str(), err.str()};
}

TEST(Cli, ConvertPrintsTheResultVerbatim) {
    struct Case {
        std::vector<std::string_view> args;
        const char* want;
    };
    const Case cases[] = {
        {{"convert", "1000", "kg/m^3", "lb/ft^3"}, " 62.4279564472421\n"},
        {{"convert", "--", "-40", "C", "F"}, "-40\n"},
        {{"convert", "--category", "Number formats", "255", "Decimal", "Hexadecimal"}, "FF\n"},
        {{"convert", "--category", "Number formats", "0", "Decimal", "Binary"}, "\n"},
        {{"convert", "1", "m/s", "ft"}, " 0\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.want);
        EXPECT_EQ(o.err, "");
    }
}

TEST(Cli, RomanLimitMessageGoesToStderr) {
    const Outcome o = run_cli({"convert", "--category", "Number formats", "12000", "Decimal", "Roman"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "\n");
    EXPECT_EQ(o.err, "message: Number should be integer, and less than 9999\n");
}

TEST(Cli, ExplainTellsWhyOnStderr) {
    const Outcome o = run_cli({"convert", "--explain", "1", "kg/m^3", "lb/gal"});
    EXPECT_EQ(o.out, " 0\n");
    EXPECT_NE(o.err.find("numerator 1: KG -> LB: KG -> LB in group 2 (mass)"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("denominator 1: M^3 -> GAL: the to-token has no matching power ^3"), std::string::npos)
        << o.err;
}

TEST(Cli, BatchKeepsOneLinePerInputLine) {
    const Outcome o = run_cli({"batch"}, "1\tft\tin\nbroken\n3\tkm\tm\r\n\n-1\tC\tF\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, " 12\n\n 3000\n\n 30.2\n");
    EXPECT_NE(o.err.find("line 2"), std::string::npos);
    EXPECT_NE(o.err.find("line 4"), std::string::npos);
    EXPECT_EQ(o.err.find("line 3"), std::string::npos);

    const Outcome nf = run_cli({"batch", "--category", "Number formats"}, "10\tDecimal\tBinary\nFF\tHexadecimal\tDecimal\n");
    EXPECT_EQ(nf.out, "1010\n255\n");
}

TEST(Cli, UsageErrorsExitNonZero) {
    const std::vector<std::vector<std::string_view>> bad = {
        {}, {"frobnicate"}, {"convert", "1", "m"}, {"convert", "--category"},
        {"convert", "--bogus", "1", "m", "ft"}, {"batch", "extra"},
    };
    for (const auto& args : bad) {
        const Outcome o = run_cli(args);
        EXPECT_NE(o.status, 0);
        EXPECT_FALSE(o.err.empty());
        EXPECT_EQ(o.out, "");
    }
    const Outcome help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("milli_g/deci_m^2-day"), std::string::npos);
}

}  // namespace
}  // namespace velmora::cli
