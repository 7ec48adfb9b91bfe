#include "reference/materials.h"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::reference {
namespace {

// The whole text as a plain decimal number, or nullopt.
std::optional<double> parse_whole(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

struct TableCase {
    const char* label;
    std::span<const MaterialDensity> rows;
    std::size_t count;
    MaterialDensity first;
    MaterialDensity last;
    double lightest;  // bounds a real material of the table keeps to, kg/m^3
    double heaviest;
};

std::vector<TableCase> tables() {
    return {
        {"solids", SolidDensities(), 65, {"Aluminum", "2700"}, {"Zirconium", "6490"}, 100, 25000},
        {"fluids", FluidDensities(), 17, {"Air", "1.22"}, {"Water", "1000"}, 0.05, 15000},
    };
}

TEST(MaterialsTest, CountsAndEnds) {
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.label);
        ASSERT_EQ(t.rows.size(), t.count);
        EXPECT_EQ(t.rows.front().name, t.first.name);
        EXPECT_EQ(t.rows.front().density, t.first.density);
        EXPECT_EQ(t.rows.back().name, t.last.name);
        EXPECT_EQ(t.rows.back().density, t.last.density);
    }
}

// Each density is plain decimal text the prompt can hand on, and lies within
// what the material can weigh: a slipped digit or decimal point shows here.
TEST(MaterialsTest, EveryDensityParsesAndIsPlausible) {
    for (const auto& t : tables()) {
        for (const auto& row : t.rows) {
            SCOPED_TRACE(std::string(t.label) + ": " + std::string(row.name));
            const auto value = parse_whole(row.density);
            ASSERT_TRUE(value.has_value()) << '"' << row.density << '"';
            EXPECT_GE(*value, t.lightest);
            EXPECT_LE(*value, t.heaviest);
        }
    }
}

TEST(MaterialsTest, NamesAreTrimmedAndDistinct) {
    for (const auto& t : tables()) {
        SCOPED_TRACE(t.label);
        std::set<std::string_view> seen;
        for (const auto& row : t.rows) {
            ASSERT_FALSE(row.name.empty());
            EXPECT_NE(row.name.front(), ' ') << '"' << row.name << '"';
            EXPECT_NE(row.name.back(), ' ') << '"' << row.name << '"';
            EXPECT_TRUE(seen.insert(row.name).second) << "duplicate " << row.name;
        }
    }
}

// Rows the prompt's material pick is known to yield, found by position since
// the prompt pairs names and densities by index.
TEST(MaterialsTest, KnownRowsByPosition) {
    struct Case {
        const char* label;
        std::span<const MaterialDensity> rows;
        std::size_t index;  // 0-based
        const char* name;
        const char* density;
    };
    const Case cases[] = {
        {"solids", SolidDensities(), 24, "Iron", "7860"},
        {"solids", SolidDensities(), 20, "Gold", "19300"},
        {"solids", SolidDensities(), 61, "Wolfram", "19300"},
        {"solids", SolidDensities(), 27, "Lithium", "530"},
        {"fluids", FluidDensities(), 1, "Carbon dioxide", "1.85"},
        {"fluids", FluidDensities(), 2, "Carbon tetrachloride", "1590"},
        {"fluids", FluidDensities(), 6, "Hydrogen", "0.0851"},
        {"fluids", FluidDensities(), 12, "Oil SAE10W30", "880"},
        {"fluids", FluidDensities(), 13, "Oil SAE30", "880"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " #" + std::to_string(c.index));
        ASSERT_LT(c.index, c.rows.size());
        EXPECT_EQ(c.rows[c.index].name, c.name);
        EXPECT_EQ(c.rows[c.index].density, c.density);
    }
}

}  // namespace
}  // namespace velmora::reference
