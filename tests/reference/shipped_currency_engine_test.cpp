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
        EXPECT_EQ(name, table.name(slot, group)) << "slot " << slot;
        const auto rate = test_support::number_field(pairs[i].rate);
        ASSERT_TRUE(rate.has_value());
        // The file spells each factor to 12 significant digits.
        EXPECT_NEAR(*rate / table.factor(slot, group), 1.0, 1e-11) << "slot " << slot;
    }
}

}  // namespace
}  // namespace velmora::reference
