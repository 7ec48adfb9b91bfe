#include "cli/cli.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace velmora::cli {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run_cli(std::vector<std::string_view> args, const std::string& input = "",
                const std::string& program_folder = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(args, in, out, err, Environment{program_folder});
    return {status, out.str(), err.str()};
}

// A program folder with a small unit file.
class CliWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("units.txt",
                  "#,#\n"
                  "\"Length\",\"m\",1\n\"Length\",\"km\",1\n"
                  "\"Flowrate (Mass or Volume)\",\"kg/s\",1\n\"Flowrate (Mass or Volume)\",\"Lit/s\",1\n"
                  "\"Velocity (Linear or Angular)\",\"m/s\",1\n\"Velocity (Linear or Angular)\",\"rad/s\",1\n"
                  "\"Temperature\",\"C\",1\n\"Temperature\",\"F\",1\n");
    }
    Outcome cli(std::vector<std::string_view> args) { return run_cli(std::move(args), "", dir.path().string()); }
    test::TempDir dir;
};

TEST_F(CliWindowTest, CalcShowsTheResultBoxAndTheStatusLine) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {{"calc", "--category", "Length", "1", "km", "m"}, " 1000.000\n", ""},
        {{"calc", "--category", "Temperature", "--", "-40", "C", "F"}, "-40.000\n", ""},
        {{"calc", "--category", "Length", "--sci", "12345.678", "m", "m"}, "1.235 x E+04\n", ""},
        {{"calc", "--category", "Length", "1", "m", "kg"}, "0.000 x E+00\n", "Error !\n"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density", "1000", "1", "Lit/s", "kg/s"}, " 1.000\n",
         "Density:   1000.00  kg/m^3\n"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density", "62.4279564472421", "--density-unit",
          "lb/ft^3", "1", "Lit/s", "kg/s"},
         " 1.000\n", "Density:   1000.00  kg/m^3\n"},
        {{"calc", "--category", "Velocity (Linear or Angular)", "--diameter", "2", "--diameter-unit", "in", "1", "m/s",
          "rad/s"},
         " 39.370\n", "Diameter:  2  in\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args.back()));
        const Outcome o = cli(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

TEST_F(CliWindowTest, CalcDigitsRoundsToSignificantDigits) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
    };
    // 1 ft = 0.3048 m and 1 in = 2.54 cm exactly; 1 mile = 1609.344 m.
    const Case cases[] = {
        {{"calc", "--category", "Length", "--digits", "6", "1", "m", "ft"}, "3.28084\n"},
        {{"calc", "--category", "Length", "--digits", "15", "1", "m", "ft"}, "3.28083989501312\n"},
        {{"calc", "--category", "Length", "--digits", "4", "1", "m", "ft"}, "3.281\n"},
        {{"calc", "--category", "Length", "--digits", "6", "--", "-2.5", "in", "cm"}, "-6.35\n"},
        {{"calc", "--category", "Length", "--digits", "6", "1", "mm", "mile"}, "6.21371E-07\n"},
        {{"calc", "--category", "Length", "--digits", "8", "1E-7", "m", "m"}, "1E-07\n"},
        {{"calc", "--category", "Length", "--digits", "15", "123456789012345", "m", "m"}, "1.23456789012345E+14\n"},
        {{"calc", "--category", "Length", "--digits", "10", "123456789012345", "m", "m"}, "1.23456789E+14\n"},
        {{"calc", "--category", "Length", "--digits", "1", "1", "km", "m"}, "1000\n"},
        {{"calc", "--category", "Length", "--digits", "6", "--sci", "2", "mm", "in"}, "7.87402 x E-02\n"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--digits", "10", "--density", "998.2", "1", "kg/s",
          "Lit/s"},
         "1.001803246\n"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = cli(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.out);
    }
    // Outside 1 to 15, or not a whole number: a usage error.
    for (std::string_view bad : {"0", "16", "six", "6.5", ""}) {
        const Outcome o = cli({"calc", "--digits", bad, "1", "m", "ft"});
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("--digits"), std::string::npos);
    }
    EXPECT_EQ(cli({"calc", "1", "m", "--digits"}).status, 2);
}

TEST_F(CliWindowTest, ListsAndErrors) {
    EXPECT_EQ(cli({"categories"}).out,
              "Currencies\nFlowrate (Mass or Volume)\nLength\nTemperature\nVelocity (Linear or Angular)\n");
    EXPECT_EQ(cli({"units", "Length"}).out, "m\nkm\n");
    EXPECT_EQ(cli({"units", "Nowhere"}).status, 2);
    EXPECT_EQ(cli({"calc", "--category", "Nowhere", "1", "m", "ft"}).status, 2);
    EXPECT_EQ(cli({"calc", "--density"}).status, 2);
    EXPECT_EQ(cli({"calc", "1", "m"}).status, 2);
}

TEST(Cli, DictionaryVerbs) {
    const Outcome cup = run_cli({"define", "Cup"});
    EXPECT_EQ(cup.status, 0);
    EXPECT_EQ(cup.out, "Cup : A unit of volume. 1 cup = 8 ozf, 189.25 cc\n");
    EXPECT_EQ(run_cli({"define", "Reynolds", "number"}).status, 0);
    EXPECT_NE(run_cli({"define", "SI", "Prefixes"}).out.find("(10)yotta (Y) : 1E+24\n"), std::string::npos);
    const Outcome none = run_cli({"define", "nosuch"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_FALSE(none.err.empty());
    const Outcome terms = run_cli({"terms"});
    EXPECT_EQ(terms.out.substr(0, 2), "a\n");
    EXPECT_EQ(terms.out.substr(terms.out.size() - 6), "Zetta\n");
    EXPECT_EQ(std::count(terms.out.begin(), terms.out.end(), '\n'), 359);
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
