// The table of unit groups against the unit table it describes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/dimensions.h"
#include "engine/unit_groups.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

// Each quantity's coherent SI unit in base units (SI Brochure, 9th ed., tables 2 and 4),
// in the order m kg s A K mol cd, then rad, sr, bit and the base currency, which the
// table keeps as bases of their own.
const std::map<std::string_view, std::string_view> kSiBaseUnits = {
    {"length", "m"},
    {"mass", "kg"},
    {"time", "s"},
    {"energy", "m^2 kg s^-2"},
    {"temperature interval", "K"},
    {"plane angle", "rad"},
    {"force", "m kg s^-2"},
    {"magnetomotive force", "A"},
    {"pressure", "m^-1 kg s^-2"},
    {"volume", "m^3"},
    {"power", "m^2 kg s^-3"},
    {"resistance", "m^2 kg s^-3 A^-2"},
    {"capacitance", "m^-2 kg^-1 s^4 A^2"},
    {"inductance", "m^2 kg s^-2 A^-2"},
    {"electric charge", "s A"},
    {"electric current", "A"},
    {"electric potential", "m^2 kg s^-3 A^-1"},
    {"magnetic flux", "m^2 kg s^-2 A^-1"},
    {"magnetic flux density", "kg s^-2 A^-1"},
    {"illuminance", "m^-2 cd sr"},  // lm/m^2, the lumen a candela steradian
    {"luminance", "m^-2 cd"},
    {"luminous flux", "cd sr"},
    {"pure number", "1"},
    {"area", "m^2"},
    {"conductance", "m^-2 kg^-1 s^3 A^2"},
    {"solid angle", "sr"},
    {"amount of substance", "mol"},
    {"kinematic viscosity", "m^2 s^-1"},
    {"dynamic viscosity", "m^-1 kg s^-1"},
    {"speed", "m s^-1"},
    {"radioactivity", "s^-1"},
    {"luminous intensity", "cd"},
    {"currency", "currency"},
    {"magnetic field strength", "m^-1 A"},
    {"frequency", "s^-1"},
    {"absorbed dose", "m^2 s^-2"},
    {"dose equivalent", "m^2 s^-2"},
    {"exposure", "kg^-1 s A"},
    {"electric dipole moment", "m s A"},
    {"acceleration", "m s^-2"},
    {"fluidity", "m kg^-1 s"},  // 1/(Pa s)
    {"information", "bit"},
    {"lens power", "m^-1"},
    {"volume flow", "m^3 s^-1"},
};

// The slot of name in group, 0 when the group does not hold it.
int slot_in(const UnitTable& table, int group, std::string_view name) {
    for (const auto& [g, s] : table.places(std::string(name)))
        if (g == group) return s;
    return 0;
}

TEST(UnitGroups, EveryGroupTheTableFillsHasARowAndEveryRowIsFilled) {
    const UnitTable table;
    for (int g = 0; g <= kGroupCount + 1; ++g) {
        const UnitGroup* row = UnitGroupOf(g);
        EXPECT_EQ(row != nullptr, table.group_size(g) > 0) << "group " << g;
        if (row == nullptr) continue;
        EXPECT_EQ(row->number, g);
        EXPECT_FALSE(row->name.empty()) << "group " << g;
        EXPECT_FALSE(row->title.empty()) << "group " << g;
    }
}

TEST(UnitGroups, TheBaseUnitStandsInItsGroupWithFactorOne) {
    const UnitTable table;
    for (const UnitGroup& row : kUnitGroups) {
        SCOPED_TRACE(std::string(row.name));
        if (row.kind == GroupKind::NumberFormat) {
            EXPECT_TRUE(row.base.empty());  // a radix is no multiple of another
            continue;
        }
        const int slot = slot_in(table, row.number, row.base);
        ASSERT_NE(slot, 0) << row.base;
        EXPECT_EQ(table.factor(row.number, slot), 1.0) << row.base;
        if (!row.anchor.empty()) {
            EXPECT_NE(slot_in(table, row.number, row.anchor), 0) << row.anchor;
        }
    }
}

TEST(UnitGroups, TheDimensionIsTheSiUnitsAndTheBaseUnitsReading) {
    const UnitTable table;
    for (const UnitGroup& row : kUnitGroups) {
        SCOPED_TRACE(std::string(row.name));
        const std::optional<Quantity> base = SlotQuantity(table, row.number, slot_in(table, row.number, row.base));
        if (row.kind == GroupKind::NumberFormat) {
            EXPECT_FALSE(base.has_value());
            continue;
        }
        const auto si = kSiBaseUnits.find(row.name);
        ASSERT_NE(si, kSiBaseUnits.end());
        EXPECT_EQ(row.dimension.text(), si->second);
        ASSERT_TRUE(base.has_value()) << row.base;
        EXPECT_EQ(base->dimension, row.dimension) << row.base;
        EXPECT_EQ(GroupQuantityName(row.number), row.name);
    }
}

}  // namespace
}  // namespace velmora::engine
