// The desktop search's answers, read against the shipped unit file and the built-in dictionary.
#include "search/answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "dictionary/lookup.h"
#include "platform/std_file_system.h"
#include "reference/rates_update.h"

namespace velmora::search {
namespace {

// Unit sizes from their definitions (NIST SP 811, SI Brochure).
constexpr double kFoot = 0.3048;                        // m
constexpr double kInch = 0.0254;                        // m
constexpr double kPoundForce = 0.45359237 * 9.80665;    // N
constexpr double kPsi = kPoundForce / (kInch * kInch);  // Pa
constexpr double kMile = 1609.344;                      // m
// The built-in rates: riyal per US dollar and per euro.
constexpr double kRiyalPerDollar = 3.755;
constexpr double kRiyalPerEuro = 3.3607;

const Answerer& answerer() {
    static const Answerer a(ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR));
    return a;
}

double number(const Answer& a) { return std::strtod(a.copy_text.c_str(), nullptr); }

struct ConversionCase {
    const char* query;
    const char* from;
    const char* to;
    double expected;
    const char* category;
};

class Conversions : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, AnswerOnceWithTheEnginesResult) {
    const ConversionCase& c = GetParam();
    const std::vector<Answer> answers = answerer().answer(c.query);
    ASSERT_EQ(answers.size(), 1u) << c.query;
    const Answer& a = answers[0];
    EXPECT_EQ(a.kind, Answer::Kind::Conversion);
    EXPECT_EQ(a.from, c.from);
    EXPECT_EQ(a.to, c.to);
    EXPECT_EQ(a.category, c.category);
    EXPECT_NEAR(number(a), c.expected, std::fabs(c.expected) * 1e-12) << c.query;
    // The name is the result to six significant digits and its unit; the description the
    // sentence and the category.
    EXPECT_TRUE(a.name.ends_with(std::string(" ") + c.to)) << a.name;
    EXPECT_NEAR(std::strtod(a.name.c_str(), nullptr), c.expected, std::fabs(c.expected) * 5e-6) << a.name;
    EXPECT_LE(a.name.find(' '), 8u) << a.name;  // "-111.733": six digits, a sign and a point at most
    EXPECT_TRUE(a.description.starts_with(a.value + " " + c.from + " = ")) << a.description;
    if (*c.category) {
        EXPECT_TRUE(a.description.ends_with(std::string(", ") + c.category)) << a.description;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, Conversions,
    ::testing::Values(ConversionCase{"5 ft to m", "ft", "m", 5 * kFoot, "Length"},
                      ConversionCase{"5 ft m", "ft", "m", 5 * kFoot, "Length"},
                      ConversionCase{"5ft in mm", "ft", "mm", 5 * kFoot * 1000, "Length"},
                      ConversionCase{"  5   FT   AS   cm ", "FT", "cm", 5 * kFoot * 100, "Length"},
                      ConversionCase{"5 in -> mm", "in", "mm", 5 * kInch * 1000, "Length"},
                      // "in" the unit before "in" the word
                      ConversionCase{"2 in in cm", "in", "cm", 2 * kInch * 100, "Length"},
                      ConversionCase{"3 in mm", "in", "mm", 3 * kInch * 1000, "Length"},
                      ConversionCase{"60 mile/hr in km/hr", "mile/hr", "km/hr", 60 * kMile / 1000, "Velocity"},
                      ConversionCase{"150 psi kilo_Pa", "psi", "kilo_Pa", 150 * kPsi / 1000, "Pressure"},
                      ConversionCase{"-40 C to F", "C", "F", -40, "Temperature"},
                      ConversionCase{"100 C F", "C", "F", 212, "Temperature"},
                      ConversionCase{"100 US Dollar Euro", "US Dollar", "Euro", 100 * kRiyalPerDollar / kRiyalPerEuro,
                                     "Currencies"},
                      ConversionCase{"100 us dollar to euro", "us dollar", "euro",
                                     100 * kRiyalPerDollar / kRiyalPerEuro, "Currencies"}));

// Values as engineers write them: a fraction is said as typed, a gauge is read by its scale.
TEST(Answers, FractionsAndGaugesAreSaidAsTyped) {
    struct Case {
        const char* query;
        const char* sentence;  // the description's start
        double expected;
    };
    const Case cases[] = {
        {"3/8 in mm", "3/8 in = 9.525 mm", 0.375 * kInch * 1000},
        {"\u00BD in to mm", "\u00BD in = 12.7 mm", 0.5 * kInch * 1000},
        {"4/0 AWG to mm", "4/0 AWG = 11.684 mm", 0.46 * kInch * 1000},  // 4/0 AWG is 0.46 in
    };
    for (const Case& c : cases) {
        const std::vector<Answer> answers = answerer().answer(c.query);
        ASSERT_EQ(answers.size(), 1u) << c.query;
        EXPECT_TRUE(answers[0].description.starts_with(c.sentence)) << answers[0].description;
        EXPECT_NEAR(number(answers[0]), c.expected, 1e-9) << c.query;
        EXPECT_EQ(answerer().resolve(answers[0].id)->description, answers[0].description);
    }
}

TEST(Answers, TheSentenceReadsAsTheStatusLineWritesIt) {
    const std::vector<Answer> answers = answerer().answer("5 ft to m");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].name, "1.524 m");
    EXPECT_EQ(answers[0].description, "5 ft = 1.524 m, Length");
    // 1 in = 1/12 ft: the name rounds, the sentence and the copy keep fifteen digits.
    const std::vector<Answer> inch = answerer().answer("1 in to ft");
    ASSERT_EQ(inch.size(), 1u);
    EXPECT_EQ(inch[0].name, "0.0833333 ft");
    EXPECT_EQ(inch[0].description, "1 in = 0.0833333333333333 ft, Length");
    EXPECT_EQ(inch[0].copy_text, "0.0833333333333333");
}

// 60 mph x 2 h = 120 miles; 150 psi x 1.5 = 225 psi; a bar is 1E5 Pa.
TEST(Answers, ArithmeticOnQuantitiesConvertsToTheUnitAfterTheLastSeparator) {
    const std::vector<Answer> miles = answerer().answer("60 mph * 2 h in km");
    ASSERT_EQ(miles.size(), 1u);
    EXPECT_EQ(miles[0].value, "60 mph * 2 h");
    EXPECT_EQ(miles[0].from, "");
    EXPECT_EQ(miles[0].to, "km");
    EXPECT_NEAR(number(miles[0]), 120 * kMile / 1000, 120 * kMile / 1000 * 1e-12);
    EXPECT_EQ(miles[0].name, "193.121 km");
    EXPECT_EQ(miles[0].description, "60 mph * 2 h = 193.12128 km, Length");

    const std::vector<Answer> psi = answerer().answer("150 psi * 1.5 in bar");
    ASSERT_EQ(psi.size(), 1u);
    EXPECT_NEAR(number(psi[0]), 225 * kPsi / 1e5, 225 * kPsi / 1e5 * 1e-12);
    // "in" the inch before "to" the word.
    const std::vector<Answer> inch = answerer().answer("2 * 4 in to mm");
    ASSERT_EQ(inch.size(), 1u);
    EXPECT_NEAR(number(inch[0]), 8 * kInch * 1000, 1e-9);
    // The id gives the same answer again.
    const std::optional<Answer> again = answerer().resolve(miles[0].id);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->copy_text, miles[0].copy_text);
    // Arithmetic that is refused answers nothing.
    EXPECT_TRUE(answerer().answer("60 mph * 2 h in kg").empty());
    EXPECT_TRUE(answerer().answer("2 m + 3 kg in m").empty());
}

TEST(Answers, AValueAndAUnitOfferTheFirstReadableTargetsOfItsCategory) {
    // Pa would read 1034213.6: too long to take in at a glance.
    const std::vector<Answer> psi = answerer().answer("150 psi");
    ASSERT_EQ(psi.size(), kTargetsOffered);
    EXPECT_EQ(psi[0].to, "kilo_Pa");
    EXPECT_EQ(psi[1].to, "mega_Pa");
    EXPECT_EQ(psi[2].to, "bar");
    EXPECT_NEAR(number(psi[0]), 150 * kPsi / 1000, 1e-9);
    EXPECT_NEAR(number(psi[1]), 150 * kPsi / 1e6, 1e-12);
    EXPECT_NEAR(number(psi[2]), 150 * kPsi / 1e5, 1e-11);
    for (const Answer& a : psi) EXPECT_EQ(a.category, "Pressure");

    // km would read 0.001524.
    const std::vector<Answer> ft = answerer().answer("5 ft");
    ASSERT_EQ(ft.size(), kTargetsOffered);
    EXPECT_EQ(ft[0].to, "m");
    EXPECT_EQ(ft[1].to, "cm");
    EXPECT_EQ(ft[2].to, "mm");
}

TEST(Answers, AUnitOfSeveralCategoriesAnswersInTheOneItConvertsIn) {
    // "g" is listed with the accelerations first, but the engine reads it as the gram.
    const std::vector<Answer> g = answerer().answer("500 g");
    ASSERT_FALSE(g.empty());
    EXPECT_EQ(g[0].category, "Mass");
    EXPECT_EQ(g[0].to, "kg");
    EXPECT_NEAR(number(g[0]), 0.5, 1e-15);
}

TEST(Answers, AUnitNoListShowsOffersTheTargetsOfTheCategoryItConvertsIn) {
    // kilo_ft: the prefix word before a unit of the Length list.
    const std::vector<Answer> kft = answerer().answer("2 kilo_ft");
    ASSERT_EQ(kft.size(), kTargetsOffered);
    EXPECT_EQ(kft[0].category, "Length");
    EXPECT_EQ(kft[0].to, "m");
    EXPECT_NEAR(number(kft[0]), 2000 * kFoot, 1e-9);
    EXPECT_EQ(answerer().resolve(kft[0].id)->category, "Length");
}

TEST(Answers, ACurrencyAloneOffersTheMainCurrencies) {
    const std::vector<Answer> usd = answerer().answer("100 US Dollar");
    ASSERT_EQ(usd.size(), kTargetsOffered);
    EXPECT_EQ(usd[0].to, "Euro");
    EXPECT_EQ(usd[1].to, "Pound Sterling");
    EXPECT_EQ(usd[2].to, "Japanese Yen");
    EXPECT_NEAR(number(usd[0]), 100 * kRiyalPerDollar / kRiyalPerEuro, 1e-9);
}

// The search converts with the rates the window and velmora-cli use: after an update, the
// user's rates file, not the built-in table.
TEST(Answers, CurrenciesUseTheRatesInEffectAfterAnUpdate) {
    const std::filesystem::path home = std::filesystem::path(::testing::TempDir()) / "search-rates-home";
    std::filesystem::remove_all(home);
    ASSERT_EQ(setenv("XDG_DATA_HOME", home.c_str(), 1), 0);
    platform::StdFileSystem files;
    const reference::RatesPlaces places{reference::UserDataFolder(), VELMORA_SHIPPED_DATA_DIR};
    // 1.25 US dollars to the euro: 100 US dollars are 80 euros.
    const reference::RatesReport report = reference::UpdateRatesFromXml(
        "<Envelope><Cube><Cube time='2026-12-07'><Cube currency='USD' rate='1.25'/>"
        "<Cube currency='JPY' rate='170'/></Cube></Cube></Envelope>",
        places, files);
    ASSERT_TRUE(report.ok) << report.error;

    const Answerer updated(ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR), TableWithRatesInEffect(VELMORA_SHIPPED_DATA_DIR));
    const std::vector<Answer> answers = updated.answer("100 US Dollar Euro");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(number(answers[0]), 100 / 1.25, 1e-9);
    EXPECT_EQ(updated.resolve(answers[0].id)->copy_text, answers[0].copy_text);
    std::filesystem::remove_all(home);
    unsetenv("XDG_DATA_HOME");
}

TEST(Answers, TermsGiveTheFirstLineOfTheirDefinition) {
    const std::string_view full = *dictionary::FindDefinition("Reynolds number");
    const std::string first(full.substr(0, full.find_first_of("\r\n")));
    for (const char* query :
         {"define Reynolds number", "Reynolds number", "DEFINE reynolds number", "define reynolds"}) {
        const std::vector<Answer> answers = answerer().answer(query);
        ASSERT_EQ(answers.size(), 1u) << query;
        EXPECT_EQ(answers[0].kind, Answer::Kind::Definition);
        EXPECT_EQ(answers[0].description, first) << query;
        EXPECT_EQ(answers[0].copy_text, first);
        EXPECT_EQ(answers[0].name.size(), std::string_view("Reynolds number").size()) << answers[0].name;
    }
}

TEST(Answers, WhatIsNotAConversionOrATermHasNoAnswer) {
    for (const char* query : {"",
                              "   ",
                              "firefox",
                              "terminal settings",
                              "2+2",
                              "5",
                              "5 *",
                              "5 ft to",
                              "5 ft to furlongz",
                              "5 furlongs and more",
                              "6 ft 2",  // a number is no unit word: not 6 of "ft 2"
                              "define",
                              "define no such thing here",
                              "reynolds",  // a bare word must be a term as written; only define forgives
                              "a",
                              "at",  // too short to be told from the start of other searches
                              "3,5 ft to m",
                              "5.5.5 ft to m",
                              "ft 5 m",
                              "x5 ft to m"}) {
        EXPECT_TRUE(answerer().answer(query).empty()) << '"' << query << '"';
    }
}

// A conversion of two units that gives no result is answered with why: "no result", the
// status line's sentence, nothing to copy, and its id names it again.
TEST(Answers, AConversionWithoutAResultSaysWhy) {
    struct Case {
        const char* query;
        const char* description;
    };
    for (const Case& c : {
             Case{"5 ft to kg",
                  "No conversion from \"ft\" to \"kg\": \"ft\" is m and \"kg\" is kg: different dimensions"},
             Case{"1e999 ft to m", "No result: the value \"1e999\" is beyond the number range"},
             Case{"1 kg/s in m^3/s", "No result: this conversion needs a density; open it to enter one"},
         }) {
        const std::vector<Answer> answers = answerer().answer(c.query);
        ASSERT_EQ(answers.size(), 1u) << c.query;
        EXPECT_TRUE(answers[0].refused) << c.query;
        EXPECT_EQ(answers[0].name, "no result") << c.query;
        EXPECT_EQ(answers[0].description, c.description) << c.query;
        EXPECT_EQ(answers[0].copy_text, "") << c.query;
        const std::optional<Answer> again = answerer().resolve(answers[0].id);
        ASSERT_TRUE(again.has_value()) << c.query;
        EXPECT_EQ(again->description, c.description);
    }
}

TEST(Answers, LongQueriesAreNotOurs) {
    const std::string spaced = "5 ft" + std::string(kLongestQuery, ' ') + "to m";
    EXPECT_TRUE(answerer().answer(spaced).empty());
    // Within the limits the same words answer.
    EXPECT_FALSE(answerer().answer("5 ft to m").empty());
}

TEST(Answers, IdsNameTheirAnswerAgain) {
    for (const char* query : {"5 ft to m", "100 US Dollar Euro", "define reynolds", "150 psi", "500 g", "100 km/h",
                              "1 N-m", "5 ft 3 in", "5'3\" to cm", "8 L/100 km to mpg"}) {
        for (const Answer& a : answerer().answer(query)) {
            const std::optional<Answer> again = answerer().resolve(a.id);
            ASSERT_TRUE(again.has_value()) << a.id;
            EXPECT_EQ(again->name, a.name);
            EXPECT_EQ(again->description, a.description);
            EXPECT_EQ(again->copy_text, a.copy_text);
            EXPECT_EQ(again->category, a.category);
        }
    }
    for (const char* id : {"", "convert", "convert\t5\tft", "convert\t5\tft\tfurlongz", "define\tno such term", "x\ty"})
        EXPECT_FALSE(answerer().resolve(id).has_value()) << id;
}

TEST(Answers, UnitCategoriesAreTheSideListsFirstRuns) {
    const std::string file =
        "\"==\"\n\"header\"\n\"==\"\n"
        "\"Length\",\"m\",1\n\"Length\",\"ft\",1\n\"Length\",\"hidden\",0\n"
        "\"Unlisted\",\"x\",0\n\"Unlisted\",\"y\",1\n"
        "\"Mass\",\"kg\",1\n\"Length\",\"mile\",1\n";
    const Answerer a(reference::UnitCatalog::FromText(file));
    const std::vector<UnitCategory>& c = a.categories();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].name, "Length");
    EXPECT_EQ(c[0].units, (std::vector<std::string>{"m", "ft"}));
    EXPECT_EQ(c[1].name, "Mass");
    EXPECT_EQ(c[1].units, (std::vector<std::string>{"kg"}));
    EXPECT_EQ(c[2].name, "Currencies");  // the table's, after the unit file's
}

TEST(Answers, TermsOfTheDesktopAreOneQuery) {
    const std::vector<std::string> terms{"5", "ft", "", "to", "m"};
    EXPECT_EQ(JoinTerms(terms), "5 ft to m");
}

}  // namespace
}  // namespace velmora::search
