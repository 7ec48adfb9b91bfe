// The unit groups: one row per group of the unit table, with everything known of it.
// The group numbers live here and nowhere else; code names a group by a constant below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "engine/constants.h"
#include "engine/dimension.h"
#include "engine/inline_text.h"

namespace velmora::engine {

enum class GroupKind : std::uint8_t {
    Quantity,      // units of one physical quantity
    Currency,      // money; the rates loader rewrites the group
    NumberFormat,  // radices and Roman numerals: no quantity
};

struct UnitGroup {
    int number;
    // What the group measures, in explanations and dimension readings ("pressure").
    InlineText<32> name;
    // Its heading in the valid-units file ("Pressure").
    InlineText<64> title;
    // The name whose factor is 1 in the built-in table: every factor of the group counts
    // how many of its unit make one of these. Empty for the number formats.
    InlineText<16> base;
    Dimension dimension;
    // A name of the group whose size in coherent SI is known by definition (anchor_si);
    // empty: the base unit is the group's own SI unit.
    InlineText<16> anchor;
    double anchor_si;
    GroupKind kind;
};

namespace unit_groups_detail {
using B = Base;
constexpr Dimension D(std::initializer_list<std::pair<Base, int>> parts) { return Dimension::Of(parts); }
constexpr auto Q = GroupKind::Quantity;
}  // namespace unit_groups_detail

inline constexpr auto kUnitGroups = [] {
    using namespace unit_groups_detail;
    return std::to_array<UnitGroup>({
        {1, "length", "Length", "IN", D({{B::Length, 1}}), "M", 1, Q},
        {2, "mass", "Mass", "LB", D({{B::Mass, 1}}), "KG", 1, Q},
        {3, "time", "Time", "HR", D({{B::Time, 1}}), "S", 1, Q},
        {4, "energy", "Energy", "BTU", D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}}), "J", 1, Q},
        {5, "temperature interval", "Temperature", "F", D({{B::Temperature, 1}}), "K", 1, Q},
        {6, "plane angle", "Plane angle", "DEG", D({{B::Angle, 1}}), "RAD", 1, Q},
        {7, "force", "Force", "N", D({{B::Mass, 1}, {B::Length, 1}, {B::Time, -2}}), "N", 1, Q},
        {8, "magnetomotive force", "Magnetomotive force (gilbert)", "GILBERT", D({{B::Current, 1}}), "AMPTURNS", 1, Q},
        {9, "pressure", "Pressure", "ATM", D({{B::Mass, 1}, {B::Length, -1}, {B::Time, -2}}), "PA", 1, Q},
        {10, "volume", "Volume", "LIT", D({{B::Length, 3}}), "M3", 1, Q},
        {11, "power", "Power", "W", D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}}), "W", 1, Q},
        {12, "resistance", "Electric resistance", "ABOHM",
         D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}, {B::Current, -2}}), "OHM", 1, Q},
        {13, "capacitance", "Electric capacitance", "ABFARAD",
         D({{B::Mass, -1}, {B::Length, -2}, {B::Time, 4}, {B::Current, 2}}), "FARAD", 1, Q},
        {14, "inductance", "Electric inductance", "ABHENRY",
         D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}, {B::Current, -2}}), "HENRY", 1, Q},
        {15, "electric charge", "Electric charge", "ABCOUL", D({{B::Time, 1}, {B::Current, 1}}), "COUL", 1, Q},
        {16, "electric current", "Electric current", "ABAMP", D({{B::Current, 1}}), "AMP", 1, Q},
        {17, "electric potential", "Electric potential", "ABVOLT",
         D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}, {B::Current, -1}}), "VOLT", 1, Q},
        {18, "magnetic flux", "Magnetic flux", "MAXWELL",
         D({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}, {B::Current, -1}}), "WEBER", 1, Q},
        {19, "magnetic flux density", "Magnetic flux density", "GAUSS",
         D({{B::Mass, 1}, {B::Time, -2}, {B::Current, -1}}), "TESLA", 1, Q},
        {20, "magnetomotive force", "Magnetomotive force (ampere-turn)", "ABAMPTURN", D({{B::Current, 1}}), "AMPTURN",
         1, Q},
        // The lumen is a candela steradian.
        {21, "illuminance", "Illumination", "LUX", D({{B::Luminous, 1}, {B::SolidAngle, 1}, {B::Length, -2}}), "LUX", 1,
         Q},
        {22, "luminance", "Luminance", "NIT", D({{B::Luminous, 1}, {B::Length, -2}}), "NIT", 1, Q},
        {23, "luminous flux", "Luminous flux and intensity", "LM", D({{B::Luminous, 1}, {B::SolidAngle, 1}}), "LM", 1,
         Q},
        {24, "pure number", "Pure number", "1", Dimension{}, "1", 1, Q},
        {25, "area", "Area", "M2", D({{B::Length, 2}}), "M2", 1, Q},
        {26, "conductance", "Electric conductance", "ABMHO",
         D({{B::Mass, -1}, {B::Length, -2}, {B::Time, 3}, {B::Current, 2}}), "MHO", 1, Q},
        {27, "solid angle", "Solid angle", "SPHERE", D({{B::SolidAngle, 1}}), "SR", 1, Q},
        {28, "amount of substance", "Amount of substance and counts", "MOLE", D({{B::Amount, 1}}), "MOLE", 1, Q},
        {29, "kinematic viscosity", "Kinematic viscosity", "STOKE", D({{B::Length, 2}, {B::Time, -1}}), "STOKE", 1E-04,
         Q},
        {30, "dynamic viscosity", "Dynamic viscosity", "POISE", D({{B::Mass, 1}, {B::Length, -1}, {B::Time, -1}}),
         "POISE", 0.1, Q},
        {31, "speed", "Speed", "SPEED_OF_LIGHT", D({{B::Length, 1}, {B::Time, -1}}), "SPEED_OF_LIGHT", kSpeedOfLight,
         Q},
        {32, "radioactivity", "Radioactivity", "CURIE", D({{B::Time, -1}}), "BECQUEREL", 1, Q},
        {33, "luminous intensity", "Luminous intensity", "CANDLE", D({{B::Luminous, 1}}), "CANDELA", 1, Q},
        {34, "currency", "Currencies (built-in; Currency.txt may rewrite them)", "SAUDI RIYAL", D({{B::Currency, 1}}),
         "", 1, GroupKind::Currency},
        {35, "number format", "Number formats", "", Dimension{}, "", 1, GroupKind::NumberFormat},
        // 1 Oe = 1000 / (4 pi) A/m
        {36, "magnetic field strength", "Magnetic field strength", "OERSTED", D({{B::Current, 1}, {B::Length, -1}}),
         "OERSTED", 250 / std::numbers::pi, Q},
        {37, "frequency", "Frequency", "HZ", D({{B::Time, -1}}), "HZ", 1, Q},
        {38, "absorbed dose", "Absorbed dose", "GRAY", D({{B::Length, 2}, {B::Time, -2}}), "GRAY", 1, Q},
        {39, "dose equivalent", "Dose equivalent", "SIEVERT", D({{B::Length, 2}, {B::Time, -2}}), "SIEVERT", 1, Q},
        {40, "exposure", "Exposure", "ROENTGEN", D({{B::Current, 1}, {B::Time, 1}, {B::Mass, -1}}), "ROENTGEN",
         2.58E-04, Q},
        // 1 D = 1E-21 / c C m
        {41, "electric dipole moment", "Electric dipole moment", "DEBYE",
         D({{B::Current, 1}, {B::Time, 1}, {B::Length, 1}}), "DEBYE", 1E-21 / kSpeedOfLight, Q},
        {42, "acceleration", "Acceleration", "GALILEO", D({{B::Length, 1}, {B::Time, -2}}), "GALILEO", 0.01, Q},
        {43, "fluidity", "Fluidity", "RHE", D({{B::Mass, -1}, {B::Length, 1}, {B::Time, 1}}), "RHE", 10, Q},
        {44, "information", "Digital information", "BYTE", D({{B::Information, 1}}), "BIT", 1, Q},
        {45, "lens power", "Lens power", "DIOPTRE", D({{B::Length, -1}}), "DIOPTRE", 1, Q},
        {46, "volume flow", "Volume flow", "CUMEC", D({{B::Length, 3}, {B::Time, -1}}), "CUMEC", 1, Q},
    });
}();

inline constexpr int kGroupCount = static_cast<int>(kUnitGroups.size());  // groups 1..46; group 0 is never filled

// The groups are numbered 1, 2, ... in the order of their rows.
static_assert([] {
    for (std::size_t i = 0; i < kUnitGroups.size(); ++i)
        if (kUnitGroups[i].number != static_cast<int>(i) + 1) return false;
    return true;
}());

// The row of group number, or nullptr outside the groups.
constexpr const UnitGroup* UnitGroupOf(int number) {
    return number >= 1 && number <= kGroupCount ? &kUnitGroups[static_cast<std::size_t>(number - 1)] : nullptr;
}

// The number of the one group named so, or of the one group of a kind; a name that is not
// exactly one group's does not compile where a constant is made of it.
consteval int GroupNamed(std::string_view name) {
    int found = 0;
    for (const UnitGroup& g : kUnitGroups)
        if (g.name == name) {
            if (found != 0) throw "two groups have this name";
            found = g.number;
        }
    if (found == 0) throw "no group has this name";
    return found;
}
consteval int GroupOfKind(GroupKind kind) {
    int found = 0;
    for (const UnitGroup& g : kUnitGroups)
        if (g.kind == kind) {
            if (found != 0) throw "two groups are of this kind";
            found = g.number;
        }
    if (found == 0) throw "no group is of this kind";
    return found;
}

inline constexpr int kLengthGroup = GroupNamed("length");
inline constexpr int kMassGroup = GroupNamed("mass");
inline constexpr int kTimeGroup = GroupNamed("time");
inline constexpr int kEnergyGroup = GroupNamed("energy");
inline constexpr int kTemperatureGroup = GroupNamed("temperature interval");
inline constexpr int kPlaneAngleGroup = GroupNamed("plane angle");
inline constexpr int kForceGroup = GroupNamed("force");
inline constexpr int kPressureGroup = GroupNamed("pressure");
inline constexpr int kVolumeGroup = GroupNamed("volume");
inline constexpr int kPowerGroup = GroupNamed("power");
inline constexpr int kLuminousFluxGroup = GroupNamed("luminous flux");
inline constexpr int kAreaGroup = GroupNamed("area");
inline constexpr int kAmountGroup = GroupNamed("amount of substance");
inline constexpr int kSpeedGroup = GroupNamed("speed");
inline constexpr int kAbsorbedDoseGroup = GroupNamed("absorbed dose");
inline constexpr int kInformationGroup = GroupNamed("information");
inline constexpr int kCurrencyGroup = GroupOfKind(GroupKind::Currency);
inline constexpr int kNumberFormatGroup = GroupOfKind(GroupKind::NumberFormat);

}  // namespace velmora::engine
