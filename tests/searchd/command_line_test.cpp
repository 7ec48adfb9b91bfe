// The desktop program's own options, as main() reads them before Qt sees the rest.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora::app {
namespace {

// Puts "velmora" in front as argv[0] and points argv at the strings of this by-value copy. Those
// pointers stay valid only while args lives, which covers the ReadCommandLine call.
CommandLine read(std::vector<std::string> args) {
    args.insert(args.begin(), "velmora");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ReadCommandLine(argv);
}

// An empty value means the case expects no conversion. The other three fields are then not
// compared.
struct Case {
    std::vector<std::string> args;
    std::string value, from, to, category;  // the conversion; all empty for none
};

class ReadsAConversion : public ::testing::TestWithParam<Case> {};

TEST_P(ReadsAConversion, AsGiven) {
    const Case& c = GetParam();
    const CommandLine line = read(c.args);
    EXPECT_EQ(line.error, "");
    EXPECT_FALSE(line.help);
    EXPECT_FALSE(line.version);
    if (c.value.empty()) {
        EXPECT_FALSE(line.convert.has_value());
        return;
    }
    ASSERT_TRUE(line.convert.has_value());
    EXPECT_EQ(line.convert->value, c.value);
    EXPECT_EQ(line.convert->from, c.from);
    EXPECT_EQ(line.convert->to, c.to);
    EXPECT_EQ(line.convert->category, c.category);
}

// "--" ends option reading, so "-40" after it is taken as the value. --category is accepted before
// or after --convert, and single-dash options such as "-style Fusion" must not break a conversion
// around them.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ReadsAConversion,
    ::testing::Values(Case{{}, "", "", "", ""}, Case{{"-platform", "offscreen"}, "", "", "", ""},  // Qt's, left alone
                      Case{{"--convert", "5", "ft", "m"}, "5", "ft", "m", ""},
                      Case{{"--convert", "-40", "C", "F"}, "-40", "C", "F", ""},
                      Case{{"--convert", "--", "-40", "C", "F"}, "-40", "C", "F", ""},
                      Case{{"--category", "Length", "--convert", "5", "ft", "m"}, "5", "ft", "m", "Length"},
                      Case{{"--convert", "100", "US Dollar", "Euro", "--category", "Currencies", "-style", "Fusion"},
                           "100",
                           "US Dollar",
                           "Euro",
                           "Currencies"}));

TEST(CommandLine, HelpAndVersion) {
    EXPECT_TRUE(read({"--help"}).help);
    EXPECT_TRUE(read({"--version"}).version);
    // --help is still reported when a complete conversion comes before it.
    EXPECT_TRUE(read({"--convert", "5", "ft", "m", "--help"}).help);
}

// Each list must produce a non-empty error: an unknown option, a conversion short of its to-unit
// (with or without "--"), --category with no name or with no conversion, and a stray word alone or
// after a full conversion. The joined arguments name the failing list in the message.
TEST(CommandLine, UsageErrors) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--bogus"},
                                               {"--convert"},
                                               {"--convert", "5", "ft"},
                                               {"--convert", "--", "5", "ft"},
                                               {"--category"},
                                               {"--category", "Length"},
                                               {"--convert", "5", "ft", "m", "stray"},
                                               {"stray"}}) {
        std::string joined;
        for (const std::string& a : args) joined += a + " ";
        EXPECT_NE(read(args).error, "") << joined;
    }
}

}  // namespace
}  // namespace velmora::app
