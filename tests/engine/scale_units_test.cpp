// A scale against every unit of its quantity: each unit must take its own size, the one
// tests/data/engine/unit_sizes.tsv gives from the sources, in both directions.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "engine/ascii_case.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

// A size expression of unit_sizes.tsv: numbers, pi, + - * / ^ and parentheses.
class Size {
public:
    explicit Size(std::string text) : t_(std::move(text)) {}
    std::optional<double> value() {
        const double v = sum();
        if (!ok_ || at_ != t_.size()) return std::nullopt;
        return v;
    }

private:
    double sum() {
        double v = product();
        while (at_ < t_.size() && (t_[at_] == '+' || t_[at_] == '-'))
            v = t_[at_++] == '+' ? v + product() : v - product();
        return v;
    }
    double product() {
        double v = power();
        while (at_ < t_.size() && (t_[at_] == '*' || t_[at_] == '/')) v = t_[at_++] == '*' ? v * power() : v / power();
        return v;
    }
    double power() {
        const double b = atom();
        if (at_ < t_.size() && t_[at_] == '^') {
            ++at_;
            return std::pow(b, power());
        }
        return b;
    }
    double atom() {
        if (at_ < t_.size() && t_[at_] == '-') return ++at_, -atom();
        if (at_ < t_.size() && t_[at_] == '(') {
            ++at_;
            const double v = sum();
            if (at_ >= t_.size() || t_[at_++] != ')') ok_ = false;
            return v;
        }
        if (t_.compare(at_, 2, "pi") == 0) return at_ += 2, std::numbers::pi;
        std::size_t used = 0;
        try {
            const double v = std::stod(t_.substr(at_), &used);
            at_ += used;
            return v;
        } catch (...) {
            ok_ = false;
            return 0;
        }
    }
    std::string t_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

struct Unit {
    std::string name;
    double size;
};

// The units of a group with their sizes; names the expression grammar would split are left out.
std::vector<Unit> units_of(int group) {
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/engine/unit_sizes.tsv");
    std::vector<Unit> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            f.push_back(line.substr(start, tab - start));
        f.push_back(line.substr(start));
        if (f.size() < 3 || f[0] != std::to_string(group)) continue;
        if (f[1].find_first_of("-/^*") != std::string::npos) continue;
        // In lower case, as the case-blind walk reads the table's names: "NM" in capitals
        // is the nautical mile, the table's NM the nanometre.
        if (const std::optional<double> size = Size(f[2]).value(); size && *size > 0)
            out.push_back({ToLower(f[1]), *size});
    }
    return out;
}

struct ScaleCase {
    const char* scale;
    const char* value;
    double si;      // the value in the coherent SI unit, from the scale's definition
    bool diameter;  // a wire gauge: lengths take the diameter, areas the cross-section
    std::vector<int> groups;
};

// AWG: d = 0.005 in x 92^((36 - n) / 39) (ASTM B258). SWG 10 = 0.128 in (BS 3737).
// dBm and dBW: 10 lg(P / 1 mW), 10 lg(P / 1 W); dBV 20 lg(U / 1 V); dBu against
// sqrt(0.6) V; dBmV against 1 mV; dBµV against 1 µV. psig: 1 psi = 0.45359237 kg x
// 9.80665 m/s^2 / (0.0254 m)^2 above 101.325 kPa.
const double kPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
const std::vector<ScaleCase> kCases = {
    {"AWG", "12", 0.000127 * std::pow(92.0, 24.0 / 39), true, {1, 25}},
    {"AWG", "0000", 0.000127 * std::pow(92.0, 39.0 / 39), true, {1, 25}},
    {"SWG", "10", 0.128 * 0.0254, true, {1, 25}},
    {"dBm", "10", 0.01, false, {11}},
    {"dBW", "3", std::pow(10.0, 0.3), false, {11}},
    {"dBV", "6", std::pow(10.0, 0.3), false, {17}},
    {"dBu", "0", std::sqrt(0.6), false, {17}},
    {"dBmV", "60", 1, false, {17}},
    {"dBuV", "120", 1, false, {17}},
    {"psig", "10", 101325 + 10 * kPsi, false, {9}},
};

TEST(ScaleUnits, EveryUnitOfTheQuantityTakesItsOwnSizeBothWays) {
    UnitTable table;
    FixedContext ctx;
    Converter conv(table, ctx);
    int checked = 0;
    for (const ScaleCase& c : kCases) {
        for (const int group : c.groups) {
            for (const Unit& u : units_of(group)) {
                SCOPED_TRACE(std::string(c.value) + " " + c.scale + " <-> " + u.name);
                const double si = c.diameter && group == 25 ? std::numbers::pi / 4 * c.si * c.si : c.si;
                const double expected = si / u.size;
                const ConversionResult there = conv.Convert(c.value, c.scale, u.name);
                ASSERT_TRUE(there.ok) << conv.scale_note();
                EXPECT_NEAR(LeadingNumber(there.text), expected, 1E-9 * expected);
                // Back from the unit: the number the scale was given. A gauge answers the
                // gauge number it came from as a size of its own.
                const ConversionResult back = conv.Convert(NumberText(expected), u.name, c.scale);
                ASSERT_TRUE(back.ok) << conv.scale_note();
                const double value = c.value == std::string("0000") ? -3 : std::stod(c.value);
                EXPECT_NEAR(LeadingNumber(back.text), value, 1E-6 + 1E-6 * std::fabs(value));
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100);
}

// The figures wire tables print for 12 AWG (2.0525 mm): 6529.9 circular mils, 3.30877 mm^2.
TEST(ScaleUnits, TwelveAwgInCircularMilsAndSquareMillimetres) {
    UnitTable table;
    FixedContext ctx;
    Converter conv(table, ctx);
    const double d_mil = 5 * std::pow(92.0, 24.0 / 39);  // the diameter in mils
    const double d_mm = d_mil * 0.0254;
    const struct {
        const char* unit;
        double expected;
    } rows[] = {
        {"cmil", d_mil * d_mil},
        {"kcmil", d_mil * d_mil / 1000},
        {"mm2", std::numbers::pi / 4 * d_mm * d_mm},
        {"mm^2", std::numbers::pi / 4 * d_mm * d_mm},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.unit);
        const ConversionResult there = conv.Convert("12", "AWG", r.unit);
        ASSERT_TRUE(there.ok) << conv.scale_note();
        EXPECT_NEAR(LeadingNumber(there.text), r.expected, 1E-9 * r.expected);
        const ConversionResult back = conv.Convert(NumberText(r.expected), r.unit, "AWG");
        ASSERT_TRUE(back.ok) << conv.scale_note();
        EXPECT_NEAR(LeadingNumber(back.text), 12, 1E-6);
    }
    EXPECT_NEAR(d_mil * d_mil, 6529.9, 0.05);
    EXPECT_NEAR(std::numbers::pi / 4 * d_mm * d_mm, 3.30877, 5E-6);
}

}  // namespace
}  // namespace velmora::engine
