// The shipped rates file against the engine's built-in currency group: loading
// it must leave every currency where it was and convert as before.
#include "engine/unit_table.h"
#include "tests/reference/shipped_currency_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace velmora::reference {
namespace {

TEST(ShippedCurrencyEngineTest, MatchesBuiltInGroup) {
    const auto fields = test_support::read_fields(test_support::shipped_rates_path());
    ASSERT_TRUE(fields.has_value());
    std::vector<std::string> rest;
    const auto pairs = test_support::rate_pairs(*fields, rest);

    const engine::UnitTable table;
    const int group = engine::kCurrencyGroup;
    ASSERT_EQ(static_cast<int>(pairs.size()), table.group_size(group));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        SCOPED_TRACE(pairs[i].name);
        std::string name = pairs[i].name;
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        EXPECT_EQ(name, table.name(group, slot)) << "slot " << slot;
        const auto rate = test_support::number_field(pairs[i].rate);
        ASSERT_TRUE(rate.has_value());
        // The file spells each factor to 12 significant digits.
        EXPECT_NEAR(*rate / table.factor(group, slot), 1.0, 1e-11) << "slot " << slot;
    }
}

// The currencies the euro replaced convert to it at their irrevocable rates (units per euro),
// in the built-in group as in the shipped file.
TEST(ShippedCurrencyEngineTest, LegacyEuroCurrenciesAgreeWithTheEuro) {
    const engine::UnitTable table;
    const int group = engine::kCurrencyGroup;
    const auto factor_of = [&](std::string_view name) {
        for (int slot = 1; slot <= table.group_size(group); ++slot)
            if (table.name(group, slot) == name) return table.factor(group, slot);
        ADD_FAILURE() << name << " is not in the currency group";
        return 0.0;
    };
    const std::pair<std::string_view, double> legacy[] = {
        {"AUSTRIAN SCHILLING", 13.7603}, {"BELGIUM FRANC", 40.3399},   {"CYPRUS POUND", 0.585274},
        {"DEUTSCHE MARK", 1.95583},      {"FINLAND MARKKA", 5.94573},  {"FRENCH FRANC", 6.55957},
        {"GREEK DRACHMA", 340.750},      {"HOLLAND GUILDER", 2.20371}, {"IRISH POUND", 0.787564},
        {"ITALIAN LIRA", 1936.27},       {"SPANISH PESETA", 166.386},
    };
    const double euro = factor_of("EURO");
    for (const auto& [name, per_euro] : legacy) {
        SCOPED_TRACE(std::string(name));
        EXPECT_NEAR(factor_of(name) / euro / per_euro, 1.0, 1e-12);
    }
}

}  // namespace
}  // namespace velmora::reference
