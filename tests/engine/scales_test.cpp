// Scale conversions against tests/data/engine/scales.tsv, written from the definitions
// and the published tables, and the refusals with their reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/unit_table.h"
#include "tests/engine/pressure_marks.h"

namespace velmora::engine {
namespace {

std::vector<std::vector<std::string>> read_rows(const std::string& name) {
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/engine/" + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        rows.push_back(std::move(fields));
    }
    return rows;
}

class Scales : public ::testing::Test {
protected:
    UnitTable table;
    FixedContext ctx;
    Converter conv{table, ctx};

    void apply(const std::string& settings) {
        ScaleSettings s;
        if (settings.starts_with("atm=")) {
            const std::optional<double> pa = ReadAtmosphere(conv, settings.substr(4));
            ASSERT_TRUE(pa) << settings;
            s.atmosphere = *pa;
        } else if (settings.starts_with("gas=")) {
            const std::optional<Gas> g = ReadGas(settings.substr(4));
            ASSERT_TRUE(g) << settings;
            s.gas = g->name;
            s.gas_molar_mass = g->molar_mass;
        } else if (settings.starts_with("imp=")) {
            s.impedance = std::stod(settings.substr(4));
        }
        conv.set_scale_settings(s);
    }
};

TEST_F(Scales, ConvertAsTheDefinitionsAndTablesGive) {
    const auto rows = read_rows("scales.tsv");
    ASSERT_GE(rows.size(), 80u);
    for (const auto& r : rows) {
        ASSERT_GE(r.size(), 7u);
        apply(r[5]);
        const double expected = std::stod(r[3]);
        const double tolerance = std::stod(r[4]);
        const ConversionResult result = conv.Convert(r[0], r[1], r[2]);
        const std::string what = r[0] + " " + r[1] + " -> " + r[2] + " (" + r[6] + ")";
        ASSERT_TRUE(result.ok) << what << ": " << conv.scale_note();
        const double got = LeadingNumber(result.text);
        // The result text holds 15 significant digits.
        EXPECT_NEAR(got, expected, std::max(tolerance * std::fabs(expected), 1E-13)) << what;
        EXPECT_FALSE(conv.scale_note().empty()) << what;
    }
}

TEST_F(Scales, RefuseWithTheirReasons) {
    const auto rows = read_rows("scale_refusals.tsv");
    ASSERT_GE(rows.size(), 15u);
    for (const auto& r : rows) {
        ASSERT_GE(r.size(), 5u);
        apply(r[3]);
        Explanation steps;
        const ConversionResult result = conv.Convert(r[0], r[1], r[2], &steps);
        const std::string what = r[0] + " " + r[1] + " -> " + r[2];
        EXPECT_FALSE(result.ok) << what;
        EXPECT_EQ(result.text, " 0") << what;
        EXPECT_NE(conv.scale_note().find(r[4]), std::string::npos) << what << ": " << conv.scale_note();
        ASSERT_FALSE(steps.failures.empty()) << what;
        EXPECT_EQ(steps.failures.back(), conv.scale_note()) << what;
    }
}

TEST_F(Scales, GaugeWrittenEveryWayEngineersWriteIt) {
    // 4/0 AWG is 0.46 in by definition: 0.005 in x 92^(39/39).
    for (const auto& [value, from] : std::vector<std::pair<std::string, std::string>>{{"4/0", "AWG"},
                                                                                      {"0000", "AWG"},
                                                                                      {"-3", "AWG"},
                                                                                      {"#0000", "AWG"},
                                                                                      {"", "4/0 AWG"},
                                                                                      {"", "AWG 4/0"},
                                                                                      {"", "#4/0 AWG"},
                                                                                      {"4/0", "awg"}}) {
        const ConversionResult r = conv.Convert(value, from, "in");
        ASSERT_TRUE(r.ok) << value << " " << from << ": " << conv.scale_note();
        EXPECT_NEAR(LeadingNumber(r.text), 0.46, 1E-14) << value << " " << from;
    }
}

// A scale takes the value as the walk reads it: "1,000" psig is a thousand, not 1 (the digits
// before the comma), and "½" is a half, not a text without a number.
TEST_F(Scales, TakeTheValueAsWrittenNumbersRead) {
    const double psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);  // Pa, NIST SP 811
    const double atmosphere = 101325;
    for (const auto& [value, psig] : std::vector<std::pair<std::string, double>>{
             {"1,000", 1000}, {"½", 0.5}, {"1½", 1.5}, {"1 1/2", 1.5}, {"2.5", 2.5}}) {
        const ConversionResult r = conv.Convert(value, "psig", "kPa");
        ASSERT_TRUE(r.ok) << value << ": " << conv.scale_note();
        EXPECT_NEAR(LeadingNumber(r.text), (psig * psi + atmosphere) / 1000, 1E-9) << value;
    }
}

TEST_F(Scales, SizeToGaugeNamesTheNearestStandardGauge) {
    // 13 AWG: 0.005 in x 92^(23/39) = 1.8277 mm, 2.6236 mm^2.
    ASSERT_TRUE(conv.Convert("2.5", "mm^2", "AWG").ok);
    EXPECT_EQ(conv.scale_note(), "13.2 AWG (nearest 13 AWG, 2.62 mm^2)");
    // 0.33 in lies nearest the 1/0 row of the SWG table (0.324 in).
    ASSERT_TRUE(conv.Convert("0.33", "in", "SWG").ok);
    EXPECT_NE(conv.scale_note().find("nearest 1/0 SWG, 0.324 in"), std::string::npos) << conv.scale_note();
}

TEST_F(Scales, StateTheirBasis) {
    ASSERT_TRUE(conv.Convert("100", "psig", "kPa").ok);
    EXPECT_EQ(conv.scale_note(), "gauge, against 101.325 kPa");
    ASSERT_TRUE(conv.Convert("1", "SCFM", "Nm^3/h").ok);
    EXPECT_EQ(conv.scale_note(), "SCFM at 60 °F and 14.696 psia, ideal gas; Nm^3/h at 0 °C and 101.325 kPa, ideal gas");
    ScaleSettings s;
    s.atmosphere = 95000;
    conv.set_scale_settings(s);
    ASSERT_TRUE(conv.Convert("1", "barg", "bar").ok);
    EXPECT_EQ(conv.scale_note(), "gauge, against 95 kPa");
}

TEST_F(Scales, LeaveTheDescribedResultsAlone) {
    // A walk that resolves never reaches the scales.
    const ConversionResult r = conv.Convert("1000", "kg/m^3", "lb/ft^3");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(conv.scale_note().empty());
    const ConversionResult failed = conv.Convert("1", "kg", "m");
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(conv.scale_note().empty());
    // Number formats read no scale.
    FixedContext formats("Number formats");
    formats.set_texts("12", "Decimal", "AWG");
    Converter numbers(table, formats);
    EXPECT_FALSE(numbers.Convert("12", "Decimal", "AWG").ok);
    EXPECT_TRUE(numbers.scale_note().empty());
    // The step can be turned off for a caller that runs it itself.
    conv.set_scale_step(false);
    EXPECT_FALSE(conv.Convert("12", "AWG", "mm").ok);
}

TEST(Gases, ReadByNameFormulaOrSpecificGravity) {
    struct Case {
        const char* text;
        double molar_mass;  // kg/mol
    };
    for (const Case& c : {Case{"air", 28.9647E-03}, Case{"Nitrogen", 28.0134E-03}, Case{"CO2", 44.0095E-03},
                          Case{"natural gas", 16.0425E-03}, Case{"natural gas 0.65", 0.65 * 28.9647E-03},
                          Case{"0.6", 0.6 * 28.9647E-03}, Case{"helium", 4.002602E-03}}) {
        const std::optional<Gas> g = ReadGas(c.text);
        ASSERT_TRUE(g) << c.text;
        EXPECT_NEAR(g->molar_mass, c.molar_mass, 1E-15) << c.text;
    }
    EXPECT_FALSE(ReadGas("steam"));
    EXPECT_FALSE(ReadGas("-0.5"));
    EXPECT_FALSE(ReadGas(""));
}

TEST(Tables, HoldEveryRowOfTheDataFolder) {
    // 7/0 to 50 is 57 gauges; 0 to 95 degrees Brix is 96 rows.
    int gauges = 0;
    int brix = 0;
    for (const auto& [table, count] : {std::pair{WireGaugeTable(), &gauges}, std::pair{BrixTable(), &brix}}) {
        bool header = true;
        std::size_t start = 0;
        while (start < table.size()) {
            const std::size_t end = std::min(table.find('\n', start), table.size());
            const std::string_view line = table.substr(start, end - start);
            start = end + 1;
            if (line.empty() || line[0] == '#') continue;
            if (header)
                header = false;
            else
                ++*count;
        }
    }
    EXPECT_EQ(gauges, 57);
    EXPECT_EQ(brix, 96);
}

}  // namespace
}  // namespace velmora::engine

namespace velmora::engine {
namespace {

// psia and bara are names the dimensions read too (as psi and bar): the scale answers them
// for the CLI's and the search's converter and for a front end's request alike.
TEST(PressureMarks, TheScaleAnswersWithOneNumberAndNoteForEveryFrontEnd) {
    namespace pm = test::pressure_marks;
    UnitTable table;
    FixedContext ctx;
    Converter by_dimension(table, ctx);  // as velmora-cli and the desktop search set it up
    by_dimension.set_by_dimension(true);
    Converter window(table, ctx);  // as the window: its steps' conversions walk alone
    window.set_scale_step(false);
    const FrontSteps none;
    for (const pm::Mark& m : pm::kMarks)
        for (const pm::Plain& p : pm::kPlain) {
            SCOPED_TRACE(std::string(m.name) + " -> " + std::string(p.name));
            const double want = m.pascal / p.pascal;
            const ConversionResult a = by_dimension.Convert(std::string(pm::kValue), m.name, p.name);
            const std::string note_a = by_dimension.scale_note();
            const ConversionResult b = window.Run(none, std::string(pm::kValue), m.name, p.name);
            ASSERT_TRUE(a.ok);
            ASSERT_TRUE(b.ok);
            EXPECT_EQ(a.road, Road::Scale);
            EXPECT_EQ(b.road, Road::Scale);
            EXPECT_NEAR(LeadingNumber(a.text), want, want * 1E-12);
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(note_a, m.note);
            EXPECT_EQ(window.scale_note(), m.note);
        }
}

// Below a perfect vacuum an absolute pressure is refused, whichever front end asks: the
// dimensions, which would read -10 psia as -10 psi, do not step in after the scale.
TEST(PressureMarks, BelowAVacuumIsRefusedEverywhere) {
    UnitTable table;
    FixedContext ctx;
    Converter by_dimension(table, ctx);
    by_dimension.set_by_dimension(true);
    Converter window(table, ctx);
    window.set_scale_step(false);
    for (const char* mark : {"psia", "bara"}) {
        SCOPED_TRACE(mark);
        EXPECT_FALSE(by_dimension.Convert(-10.0, mark, "kPa").ok);
        EXPECT_FALSE(window.Run(FrontSteps{}, -10.0, mark, "kPa").ok);
        EXPECT_EQ(window.scale_note(), by_dimension.scale_note());
        EXPECT_FALSE(window.scale_note().empty());
    }
}

}  // namespace
}  // namespace velmora::engine
