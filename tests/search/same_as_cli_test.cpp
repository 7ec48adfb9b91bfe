// The desktop search against velmora-cli convert: the same requests, the same numbers, and
// the value said as it was typed. Both read the shipped data folder and its rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "engine/dimensional.h"
#include "engine/unit_table.h"
#include "platform/std_file_system.h"
#include "reference/currency_rates.h"
#include "reference/rates_update.h"
#include "search/answers.h"
#include "search/common_units.h"

namespace velmora::search {
namespace {

// Unit sizes from their definitions (NIST SP 811, NIST Handbook 44, SI Brochure).
constexpr double kInch = 0.0254;                           // m
constexpr double kFoot = 12 * kInch;                       // m
constexpr double kMile = 5280 * kFoot;                     // m
constexpr double kUsGallon = 231 * kInch * kInch * kInch;  // m^3
constexpr double kPoundForce = 0.45359237 * 9.80665;       // N
constexpr double kAcre = 43560 * kFoot * kFoot;            // m^2, the international acre
constexpr double kHour = 3600;                             // s
constexpr double kPsi = kPoundForce / (kInch * kInch);     // Pa
// A result compared between the two only: it depends on the rates file, or on a scale's
// published table.
constexpr double kCompareOnly = std::numeric_limits<double>::quiet_NaN();

// The data folder's rates for both, whatever the user running the tests has updated.
engine::UnitTable DataFolderTable() {
    engine::UnitTable table;
    reference::LoadRatesInEffect(table, {{}, VELMORA_SHIPPED_DATA_DIR}, platform::StdFileSystem());
    return table;
}

const Answerer& answerer() {
    static const Answerer a(ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR), DataFolderTable());
    return a;
}

struct CliRun {
    int status = 0;
    std::string out, err;
};

CliRun Convert(const std::vector<std::string>& words) {
    std::vector<std::string_view> args{"convert"};
    args.insert(args.end(), words.begin(), words.end());
    std::istringstream in;
    std::ostringstream out, err;
    const int status = cli::run(args, in, out, err, cli::Environment{VELMORA_SHIPPED_DATA_DIR});
    return {status, out.str(), err.str()};
}

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

struct Request {
    const char* query;
    std::vector<std::string> convert;  // velmora-cli convert's arguments for the same request
    const char* typed;                 // how the subtext states the value
    double expected;                   // from the definitions; NaN: rates, compared only
};

class SearchAgreesWithConvert : public ::testing::TestWithParam<Request> {};

TEST_P(SearchAgreesWithConvert, TheSameNumberWithTheValueAsTyped) {
    const Request& r = GetParam();
    const CliRun cli = Convert(r.convert);
    ASSERT_EQ(cli.status, 0) << r.query << ": " << cli.err;
    const std::vector<Answer> answers = answerer().answer(r.query);
    ASSERT_EQ(answers.size(), 1u) << r.query;
    const Answer& a = answers[0];
    EXPECT_EQ(Number(a.copy_text), Number(cli.out)) << r.query << ": convert printed " << cli.out;
    if (!std::isnan(r.expected)) {
        EXPECT_NEAR(Number(a.copy_text), r.expected, std::fabs(r.expected) * 1e-13) << r.query;
    }
    EXPECT_TRUE(a.description.starts_with(std::string(r.typed) + " = ")) << a.description;
    // A reciprocal conversion says so in both.
    const bool reciprocal = cli.err.find("reciprocal conversion") != std::string::npos;
    EXPECT_EQ(a.reciprocal, reciprocal) << r.query;
    EXPECT_EQ(a.description.find("(reciprocal conversion)") != std::string::npos, reciprocal) << a.description;
    // The id gives the same answer again.
    const std::optional<Answer> again = answerer().resolve(a.id);
    ASSERT_TRUE(again.has_value()) << a.id;
    EXPECT_EQ(again->description, a.description);
}

INSTANTIATE_TEST_SUITE_P(
    EngineersRequests, SearchAgreesWithConvert,
    ::testing::Values(
        Request{"60 mph in km/h", {"60", "mph", "km/h"}, "60 mph", 60 * kMile / 1000},
        Request{"1 kph to mph", {"1", "kph", "mph"}, "1 kph", 1000 / kMile},
        Request{"10 kN to lbf", {"10", "kN", "lbf"}, "10 kN", 10000 / kPoundForce},
        Request{"1 acre to m^2", {"1", "acre", "m^2"}, "1 acre", kAcre},
        Request{"1 m^3 to gal", {"1", "m^3", "gal"}, "1 m^3", 1 / kUsGallon},
        Request{"1 cP to Pa-s", {"1", "cP", "Pa-s"}, "1 cP", 1e-3},
        Request{"1 N-m to ft-lbf", {"1", "N-m", "ft-lbf"}, "1 N-m", 1 / (kFoot * kPoundForce)},
        Request{"\u00BD in to mm", {"\u00BD", "in", "mm"}, "\u00BD in", 0.5 * kInch * 1000},
        Request{"5 ft 3 in to cm", {"5 ft 3 in", "cm"}, "5 ft 3 in", 63 * kInch * 100},
        Request{"5'3\" to cm", {"5'3\"", "cm"}, "5'3\"", 63 * kInch * 100},
        Request{"10 \u00B5m to in", {"10", "\u00B5m", "in"}, "10 \u00B5m", 10e-6 / kInch},
        Request{"3/8 in mm", {"3/8", "in", "mm"}, "3/8 in", 0.375 * kInch * 1000},
        // A mixed number is one value, not 1 of "1/2 in" read as a reciprocal.
        Request{"1 1/2 in to mm", {"1 1/2", "in", "mm"}, "1 1/2 in", 1.5 * kInch * 1000},
        Request{"2.5x10^5 Pa to psi", {"2.5x10^5", "Pa", "psi"}, "2.5x10^5 Pa", 2.5e5 / kPsi},
        Request{"1:30:00 hr to min", {"1:30:00", "hr", "min"}, "1:30:00 hr", 90},
        // Reciprocal dimensions: fuel used per distance against distance per fuel, a period
        // against a frequency.
        Request{"8 L/100 km to mpg", {"8", "L/100 km", "mpg"}, "8 L/100 km", 100e3 * kUsGallon / (8e-3 * kMile)},
        Request{"20 ms to Hz", {"20", "ms", "Hz"}, "20 ms", 50},
        Request{"100 km/h to m/s", {"100", "km/h", "m/s"}, "100 km/h", 100e3 / kHour},
        Request{"150 psi kilo_Pa", {"150", "psi", "kilo_Pa"}, "150 psi", 150 * kPsi / 1000},
        Request{"1.50 ft to m", {"1.50", "ft", "m"}, "1.50 ft", 1.5 * kFoot},
        Request{"-40 C to F", {"-40", "C", "F"}, "-40 C", -40},
        Request{"4/0 AWG to mm", {"4/0", "AWG", "mm"}, "4/0 AWG", 0.46 * kInch * 1000},  // 4/0 AWG is 0.46 in
        // A scale whose name holds a number.
        Request{"35 API to SG 20/20", {"35", "API", "SG 20/20"}, "35 API", kCompareOnly},
        Request{"60 mph * 2 h in km", {"60 mph * 2 h", "km"}, "60 mph * 2 h", 120 * kMile / 1000},
        Request{"100 US Dollar to Euro", {"100", "US Dollar", "Euro"}, "100 US Dollar", kCompareOnly}));

struct Refusal {
    const char* query;
    std::vector<std::string> convert;
    const char* words;  // the search's sentence; "{reason}" where convert's stderr reason stands
};

class SearchRefusesAsConvertDoes : public ::testing::TestWithParam<Refusal> {};

// A request both sides of which name units, but which gives no result: the search says why in
// the status line's words, with the reason convert gives, and opening it opens the window.
TEST_P(SearchRefusesAsConvertDoes, NoResultWithConvertsReason) {
    const Refusal& r = GetParam();
    const CliRun cli = Convert(r.convert);
    ASSERT_EQ(cli.status, 1) << r.query << ": " << cli.out;
    const std::string prefix = "velmora-cli: ";
    ASSERT_TRUE(cli.err.starts_with(prefix)) << cli.err;
    std::string reason = cli.err.substr(prefix.size());
    reason.pop_back();  // the newline
    std::string expected = r.words;
    if (const std::size_t at = expected.find("{reason}"); at != std::string::npos) expected.replace(at, 8, reason);

    const std::vector<Answer> answers = answerer().answer(r.query);
    ASSERT_EQ(answers.size(), 1u) << r.query;
    const Answer& a = answers[0];
    EXPECT_TRUE(a.refused) << r.query;
    EXPECT_EQ(a.name, "no result");
    EXPECT_EQ(a.description, expected) << "convert said: " << cli.err;
    EXPECT_TRUE(a.copy_text.empty()) << a.copy_text;
    const std::optional<Answer> again = answerer().resolve(a.id);
    ASSERT_TRUE(again.has_value()) << a.id;
    EXPECT_EQ(again->description, a.description);
    EXPECT_TRUE(again->refused);
}

INSTANTIATE_TEST_SUITE_P(
    EngineersRequests, SearchRefusesAsConvertDoes,
    ::testing::Values(
        Refusal{"5 ft to kg", {"5", "ft", "kg"}, "No conversion from \"ft\" to \"kg\": {reason}"},
        Refusal{
            "1 cP to m^2/s", {"1", "cP", "m^2/s"}, "No result: this conversion needs a density; open it to enter one"},
        Refusal{"0 L/100 km to mpg", {"0", "L/100 km", "mpg"}, "No result: {reason}"},
        Refusal{"-10 psia to kPa", {"-10", "psia", "kPa"}, "No conversion from \"psia\" to \"kPa\": {reason}"},
        Refusal{"1E308 m to pm", {"1E308", "m", "pm"}, "No result: 1E308 m is too large to convert to pm"},
        Refusal{"1E-300 pm to ly", {"1E-300", "pm", "ly"}, "No result: 1E-300 pm is too small to convert to ly"}));

// Words no table reads are no request of ours: the desktop's other searches keep them.
TEST(SearchRefuses, NothingForWordsThatAreNoUnits) {
    for (const char* query : {"3 ways to cook rice", "5 ft to furlongz", "10 reasons in a list", "2 in to"})
        EXPECT_TRUE(answerer().answer(query).empty()) << query;
}

// What a bare "VALUE UNIT" offers is what convert gives for each offered unit.
TEST(SearchOffers, EachOfferedNumberIsConvertsNumber) {
    for (const char* query : {"100 km/h", "60 mph", "150 psi", "5 ft", "5 ft 3 in", "1 N-m", "20 ms", "1 cP", "100 C",
                              "500 g", "1000 rpm", "100 US Dollar", "4/0 AWG"}) {
        const std::vector<Answer> offered = answerer().answer(query);
        ASSERT_EQ(offered.size(), kTargetsOffered) << query;
        for (const Answer& a : offered) {
            const CliRun cli = Convert({a.value, a.from, a.to});
            ASSERT_EQ(cli.status, 0) << query << " -> " << a.to << ": " << cli.err;
            EXPECT_EQ(Number(a.copy_text), Number(cli.out)) << query << " -> " << a.to;
            EXPECT_FALSE(a.reciprocal) << query << " -> " << a.to;
        }
    }
}

struct Offer {
    const char* query;
    const char* category;
    std::vector<std::string> to;
    std::vector<double> expected;
};

class SearchOffersTheUnitsOwnQuantity : public ::testing::TestWithParam<Offer> {};

TEST_P(SearchOffersTheUnitsOwnQuantity, CoherentSiFirstThenTheMostUsed) {
    const Offer& o = GetParam();
    const std::vector<Answer> offered = answerer().answer(o.query);
    ASSERT_EQ(offered.size(), o.to.size()) << o.query;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        EXPECT_EQ(offered[i].to, o.to[i]) << o.query << " #" << i;
        EXPECT_EQ(offered[i].category, o.category) << o.query;
        EXPECT_TRUE(offered[i].description.ends_with(std::string(", ") + o.category)) << offered[i].description;
        EXPECT_NEAR(Number(offered[i].copy_text), o.expected[i], std::fabs(o.expected[i]) * 1e-13) << o.query;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByDimension, SearchOffersTheUnitsOwnQuantity,
    ::testing::Values(
        // km/h is in no unit list: its speed, not the corrosion rates that list km-less units.
        Offer{"100 km/h", "Velocity", {"m/s", "mph", "ft/s"}, {100e3 / kHour, 100e3 / kMile, 100e3 / kHour / kFoot}},
        // No Mach, no speed of light: 0.08 and 9E-08 of them.
        Offer{"60 mph", "Velocity", {"m/s", "km/h", "ft/s"}, {60 * kMile / kHour, 60 * kMile / 1000, 88}},
        // The kilometre would read 0.001524.
        Offer{"5 ft", "Length", {"m", "cm", "mm"}, {5 * kFoot, 500 * kFoot, 5000 * kFoot}},
        Offer{"5 ft 3 in", "Length", {"m", "cm", "mm"}, {63 * kInch, 6300 * kInch, 63000 * kInch}},
        // A torque, though the joule has its dimension; N-m itself is not offered.
        Offer{"1 N-m",
              "Moment",
              {"N-mm", "lbf-ft", "lbf-in"},
              {1000, 1 / (kFoot * kPoundForce), 1 / (kInch * kPoundForce)}},
        // A time, not the frequency it is the reciprocal of; the minute reads 0.00033.
        Offer{"20 ms", "Time", {"s", "micro_s", "min"}, {0.02, 20000, 0.02 / 60}},
        // A dynamic viscosity, not the fluidity it is the reciprocal of; Pa-s reads 0.001.
        Offer{"1 cP",
              "Viscosity (dynamic)",
              {"poise", "lb/ft-hr", "Pa-s"},
              {0.01, 1e-3 / 0.45359237 * kFoot* kHour, 1e-3}},
        Offer{"100 C", "Temperature", {"K", "F", "R"}, {373.15, 212, 373.15 * 1.8}}));

// The common units stand for what they claim: each row's first unit is coherent SI (a factor
// of one), every unit measures the row's quantity, and the row names a category of the unit
// file.
TEST(SearchCommonUnits, EachRowIsOneQuantityLedByItsCoherentUnit) {
    const engine::UnitTable table;
    const std::vector<UnitCategory> categories = ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR).categories(table);
    for (const CommonUnits& row : CommonUnitsByQuantity()) {
        const std::string_view first = row.units.front();
        EXPECT_TRUE(std::any_of(categories.begin(), categories.end(), [&](const UnitCategory& c) {
            return c.name == row.category;
        })) << row.category;
        // A first unit of several readings ("rad/s") is sized through a unit of one.
        const engine::ExpressionQuantity own = engine::ReadExpression(table, first);
        bool sized = false;
        if (own.quantity) {
            EXPECT_NEAR(own.quantity->factor, 1, 1e-12) << first;
            sized = true;
        }
        for (const std::string_view unit : row.units.subspan(1)) {
            const engine::DimensionalReading r = engine::ReadConversion(table, first, unit, false);
            ASSERT_TRUE(r.ok) << first << " -> " << unit << ": " << r.reason;
            EXPECT_FALSE(r.reciprocal) << first << " -> " << unit;
            const engine::ExpressionQuantity q = engine::ReadExpression(table, unit);
            if (own.quantity || !q.quantity || r.from_scale != 0) continue;
            EXPECT_NEAR(r.factor * q.quantity->factor, 1, 1e-12) << first << " via " << unit;
            sized = true;
        }
        EXPECT_TRUE(sized) << row.category;
    }
}

}  // namespace
}  // namespace velmora::search
