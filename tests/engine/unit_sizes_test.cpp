// Every factor of the unit table against the independent size table in
// tests/data/engine/unit_sizes.tsv, written from the definitions.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

// Relative: a factor built from its definition in double carries a few units in the last
// place at most, far inside this.
constexpr double kExact = 1e-12;

// A size: numbers, pi, + - * / ^ and parentheses; ^ binds tightest and to the right.
class SizeExpression {
public:
    explicit SizeExpression(std::string text) : text_(std::move(text)) {}
    // Parses the whole text by recursive descent, sum to product to power to atom. It succeeds
    // only when no step failed and every character was consumed, so in "2)" the 2 parses but the
    // leftover ")" makes it fail. Blanks are never skipped, so a size written with a space fails.
    // pos_ and ok_ are reset first, so one object can be evaluated again.
    bool evaluate(double& out) {
        pos_ = 0;
        ok_ = true;
        out = sum();
        return ok_ && pos_ == text_.size();
    }

private:
    // Left to right: "10-4-3" takes 10, subtracts 4, then subtracts 3, giving 3. A minus written
    // directly before digits is read by from_chars as part of the number, not as an operator here.
    double sum() {
        double v = product();
        while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            const char op = text_[pos_++];
            const double r = product();
            v = op == '+' ? v + r : v - r;
        }
        return v;
    }
    // Same left-to-right loop for * and /. Since power is read first, "0.3048^2*2" is 0.09290304
    // times 2, which is 0.18580608.
    double product() {
        double v = power();
        while (pos_ < text_.size() && (text_[pos_] == '*' || text_[pos_] == '/')) {
            const char op = text_[pos_++];
            const double r = power();
            v = op == '*' ? v * r : v / r;
        }
        return v;
    }
    // Recursing on the right operand makes ^ group from the right: "2^3^2" is 2^(3^2) = 512, not
    // 64. Because the atom comes first, "-2^2" reads -2 through from_chars and gives 4.
    double power() {
        const double base = atom();
        if (pos_ < text_.size() && text_[pos_] == '^') {
            ++pos_;
            return std::pow(base, power());
        }
        return base;
    }
    // Reads a parenthesised sum, the literal pi, or a number through std::from_chars. from_chars
    // accepts 1e-3 and a leading minus, but not a plus, a blank or a comma. So "1,5" stops after
    // 1, and evaluate's length check then fails.
    double atom() {
        if (pos_ >= text_.size()) return fail();
        if (text_[pos_] == '(') {
            ++pos_;
            const double v = sum();
            if (pos_ >= text_.size() || text_[pos_] != ')') return fail();
            ++pos_;
            return v;
        }
        // Only two characters are compared, so "pie" matches pi here and then fails in evaluate
        // because "e" is left over.
        if (text_.compare(pos_, 2, "pi") == 0) {
            pos_ += 2;
            return 3.14159265358979323846;
        }
        double v = 0;
        const char* begin = text_.data() + pos_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), v);
        if (error != std::errc()) return fail();
        pos_ += static_cast<std::size_t>(end - begin);
        return v;
    }
    // Records the failure but returns 0, so the recursion unwinds normally. evaluate reads ok_
    // afterwards.
    double fail() {
        ok_ = false;
        return 0;
    }
    std::string text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// One data row of the size table: group, unit name, size in the group's SI unit as evaluated from
// the expression column, that SI unit, the cited definition, and the file line used in traces.
struct SizeRow {
    int group = 0;
    std::string name;
    double size = 0;
    std::string si_unit;
    std::string source;
    int line = 0;
};

// Splits on every tab and keeps empty fields: "a\t\tb" gives three fields, and a line with no tab
// gives one field holding the whole line. On the last field, substr's length tab - start is npos -
// start, which takes the rest of the line.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

// Each expectation carries the file line through SCOPED_TRACE. A missing file gives an empty list
// after one failed check, and the coverage test then reports every unit as unlisted.
std::vector<SizeRow> load_sizes() {
    std::vector<SizeRow> rows;
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/engine/unit_sizes.tsv");
    EXPECT_TRUE(in) << "unit_sizes.tsv is missing";
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        SCOPED_TRACE("unit_sizes.tsv line " + std::to_string(number));
        const auto fields = split_tabs(line);
        EXPECT_EQ(fields.size(), 5u) << "group, name, size, SI unit and source: " << line;
        // A short row is reported above and dropped. A row with extra fields is also reported, but
        // it is still loaded from its first five.
        if (fields.size() < 5) continue;
        SizeRow row;
        row.line = number;
        row.group = std::stoi(fields[0]);
        row.name = fields[1];
        // On a parse failure the row is still kept, holding whatever value the parse reached.
        EXPECT_TRUE(SizeExpression(fields[2]).evaluate(row.size)) << fields[2];
        EXPECT_GT(row.size, 0);
        row.si_unit = fields[3];
        row.source = fields[4];
        EXPECT_FALSE(row.source.empty());
        rows.push_back(row);
    }
    return rows;
}

// Currency and number-format groups are left out of both size tests.
bool sized_group(int group) { return group != kCurrencyGroup && group != kNumberFormatGroup; }

TEST(SizeExpressionTest, ReadsTheNotationOfTheSizeTable) {
    struct Case {
        const char* text;
        double want;
    };
    const Case cases[] = {
        {"0.0254", 0.0254},
        {"1e-3", 1e-3},
        {"16.5*0.3048", 5.0292},
        {"0.3048^2*2", 0.18580608},
        {"2*pi/6400", 2 * 3.14159265358979323846 / 6400},
        {"(pi/180)^2", 3.0461741978670860e-4},
        {"1/(10*299792458)", 3.3356409519815204e-10},
        {"5/9", 5.0 / 9},
    };
    for (const Case& c : cases) {
        double got = 0;
        EXPECT_TRUE(SizeExpression(c.text).evaluate(got)) << c.text;
        EXPECT_NEAR(got, c.want, std::abs(c.want) * 1e-15) << c.text;
    }
    double unused = 0;
    for (const char* bad : {"", "1*", "(2", "2)", "pie", "1,5"})
        EXPECT_FALSE(SizeExpression(bad).evaluate(unused)) << bad;
}

// Each name of the table has exactly one row, and each row names a unit of the table.
TEST(UnitSizesTest, CoverEveryUnitOfTheTable) {
    const UnitTable table;
    std::set<std::pair<int, std::string>> listed;
    std::map<int, std::string> si_unit;
    for (const SizeRow& row : load_sizes()) {
        SCOPED_TRACE("line " + std::to_string(row.line) + ": " + row.name);
        // insert's second is false for a (group, name) pair already seen.
        EXPECT_TRUE(listed.insert({row.group, row.name}).second) << "listed twice";
        // ASSERT ends the test at the first row whose group is out of 1..kGroupCount or is
        // excluded.
        ASSERT_TRUE(row.group >= 1 && row.group <= kGroupCount && sized_group(row.group));
        bool found = false;
        for (int slot = 1; slot <= table.group_size(row.group); ++slot)
            found |= table.name(row.group, slot) == row.name;
        EXPECT_TRUE(found) << "not in group " << row.group;
        // emplace keeps the first SI unit seen for a group. Every later row of that group is
        // compared with that first one.
        const auto [it, first] = si_unit.emplace(row.group, row.si_unit);
        EXPECT_EQ(it->second, row.si_unit) << "one SI unit per group";
    }
    for (int group = 1; group <= kGroupCount; ++group) {
        if (!sized_group(group)) continue;
        for (int slot = 1; slot <= table.group_size(group); ++slot) {
            const std::string& name = table.name(group, slot);
            // Unnamed slots are skipped, so they need no row.
            if (name.empty()) continue;
            EXPECT_TRUE(listed.contains({group, name})) << "group " << group << " slot " << slot << " " << name;
        }
    }
}

// factor(u) = size(base) / size(u), the base being the group's first unit of factor 1.
TEST(UnitSizesTest, EveryFactorAgreesWithItsDefinition) {
    const UnitTable table;
    std::map<std::pair<int, std::string>, SizeRow> by_name;
    for (const SizeRow& row : load_sizes()) by_name[{row.group, row.name}] = row;
    int checked = 0;
    for (int group = 1; group <= kGroupCount; ++group) {
        if (!sized_group(group) || table.group_size(group) == 0) continue;
        int base = 0;
        // The loop condition stops at the first slot whose factor is exactly 1, so the lowest such
        // slot is the base.
        for (int slot = 1; slot <= table.group_size(group) && base == 0; ++slot)
            if (table.factor(group, slot) == 1) base = slot;
        ASSERT_NE(base, 0) << "group " << group << " has no unit of factor 1";
        const auto base_row = by_name.find({group, table.name(group, base)});
        ASSERT_NE(base_row, by_name.end()) << "group " << group;
        for (int slot = 1; slot <= table.group_size(group); ++slot) {
            const auto it = by_name.find({group, table.name(group, slot)});
            if (it == by_name.end()) continue;  // reported by CoverEveryUnitOfTheTable
            const SizeRow& row = it->second;
            SCOPED_TRACE("group " + std::to_string(group) + " " + row.name + " (" + row.source + ")");
            // For example, a base row of size 1 and a row of size 0.0254 give a wanted factor of
            // 1/0.0254, about 39.37.
            const double want = base_row->second.size / row.size;
            // The error is relative, so one kExact serves factors of any magnitude.
            const double error = std::abs(table.factor(group, slot) / want - 1);
            ++checked;
            EXPECT_LE(error, kExact) << "factor " << table.factor(group, slot) << ", definition " << want;
        }
    }
    // Rows that are not found are skipped, so without this floor a table with few or no matching
    // names would still pass.
    EXPECT_GE(checked, 450);
}

}  // namespace
}  // namespace velmora::engine
