#include "engine/dimensions.h"

#include <cmath>
#include <numbers>

#include "engine/constants.h"

namespace velmora::engine {
namespace {

using B = Base;

// Each group's quantity: its name, its dimension, and one of its names whose size in
// coherent SI is known by definition. The group's other sizes follow from the table's
// factors against that name.
struct GroupDimension {
    std::string_view quantity;
    Dimension dimension;
    std::string_view anchor;  // empty: the group's base unit is its own SI unit
    double anchor_si = 1;
};

const GroupDimension& group_dimension(int group) {
    static const GroupDimension kNone{};
    static const GroupDimension kGroups[kGroupCount + 1] = {
        {},
        {"length", Dimension::Of({{B::Length, 1}}), "M"},
        {"mass", Dimension::Of({{B::Mass, 1}}), "KG"},
        {"time", Dimension::Of({{B::Time, 1}}), "S"},
        {"energy", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}}), "J"},
        {"temperature interval", Dimension::Of({{B::Temperature, 1}}), "K"},
        {"plane angle", Dimension::Of({{B::Angle, 1}}), "RAD"},
        {"force", Dimension::Of({{B::Mass, 1}, {B::Length, 1}, {B::Time, -2}}), "N"},
        {"magnetomotive force", Dimension::Of({{B::Current, 1}}), "AMPTURNS"},
        {"pressure", Dimension::Of({{B::Mass, 1}, {B::Length, -1}, {B::Time, -2}}), "PA"},
        {"volume", Dimension::Of({{B::Length, 3}}), "M3"},
        {"power", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}}), "W"},
        {"resistance", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}, {B::Current, -2}}), "OHM"},
        {"capacitance", Dimension::Of({{B::Mass, -1}, {B::Length, -2}, {B::Time, 4}, {B::Current, 2}}), "FARAD"},
        {"inductance", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}, {B::Current, -2}}), "HENRY"},
        {"electric charge", Dimension::Of({{B::Time, 1}, {B::Current, 1}}), "COUL"},
        {"electric current", Dimension::Of({{B::Current, 1}}), "AMP"},
        {"electric potential", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -3}, {B::Current, -1}}), "VOLT"},
        {"magnetic flux", Dimension::Of({{B::Mass, 1}, {B::Length, 2}, {B::Time, -2}, {B::Current, -1}}), "WEBER"},
        {"magnetic flux density", Dimension::Of({{B::Mass, 1}, {B::Time, -2}, {B::Current, -1}}), "TESLA"},
        {"magnetomotive force", Dimension::Of({{B::Current, 1}}), "AMPTURN"},
        // The lumen is a candela steradian.
        {"illuminance", Dimension::Of({{B::Luminous, 1}, {B::SolidAngle, 1}, {B::Length, -2}}), "LUX"},
        {"luminance", Dimension::Of({{B::Luminous, 1}, {B::Length, -2}}), "NIT"},
        {"luminous flux", Dimension::Of({{B::Luminous, 1}, {B::SolidAngle, 1}}), "LM"},
        {"pure number", Dimension{}, "1"},
        {"area", Dimension::Of({{B::Length, 2}}), "M2"},
        {"conductance", Dimension::Of({{B::Mass, -1}, {B::Length, -2}, {B::Time, 3}, {B::Current, 2}}), "MHO"},
        {"solid angle", Dimension::Of({{B::SolidAngle, 1}}), "SR"},
        {"amount of substance", Dimension::Of({{B::Amount, 1}}), "MOLE"},
        {"kinematic viscosity", Dimension::Of({{B::Length, 2}, {B::Time, -1}}), "STOKE", 1E-04},
        {"dynamic viscosity", Dimension::Of({{B::Mass, 1}, {B::Length, -1}, {B::Time, -1}}), "POISE", 0.1},
        {"speed", Dimension::Of({{B::Length, 1}, {B::Time, -1}}), "SPEED_OF_LIGHT", kSpeedOfLight},
        {"radioactivity", Dimension::Of({{B::Time, -1}}), "BECQUEREL"},
        {"luminous intensity", Dimension::Of({{B::Luminous, 1}}), "CANDELA"},
        {"currency", Dimension::Of({{B::Currency, 1}}), ""},
        {},  // number formats: no quantity
        // 1 Oe = 1000 / (4 pi) A/m
        {"magnetic field strength", Dimension::Of({{B::Current, 1}, {B::Length, -1}}), "OERSTED",
         250 / std::numbers::pi},
        {"frequency", Dimension::Of({{B::Time, -1}}), "HZ"},
        {"absorbed dose", Dimension::Of({{B::Length, 2}, {B::Time, -2}}), "GRAY"},
        {"dose equivalent", Dimension::Of({{B::Length, 2}, {B::Time, -2}}), "SIEVERT"},
        {"exposure", Dimension::Of({{B::Current, 1}, {B::Time, 1}, {B::Mass, -1}}), "ROENTGEN", 2.58E-04},
        // 1 D = 1E-21 / c C m
        {"electric dipole moment", Dimension::Of({{B::Current, 1}, {B::Time, 1}, {B::Length, 1}}), "DEBYE",
         1E-21 / kSpeedOfLight},
        {"acceleration", Dimension::Of({{B::Length, 1}, {B::Time, -2}}), "GALILEO", 0.01},
        {"fluidity", Dimension::Of({{B::Mass, -1}, {B::Length, 1}, {B::Time, 1}}), "RHE", 10},
        {"information", Dimension::Of({{B::Information, 1}}), "BIT"},
        {"lens power", Dimension::Of({{B::Length, -1}}), "DIOPTRE"},
        {"volume flow", Dimension::Of({{B::Length, 3}, {B::Time, -1}}), "CUMEC"},
    };
    return group >= 1 && group <= kGroupCount ? kGroups[group] : kNone;
}

// Names standing in a group whose dimension they do not share: the candela sits with the
// lumen (the table puts 1 cd at 1/pi lm, an intensity against a flux).
struct NameOverride {
    int group;
    std::string_view name;
    Quantity quantity;
};
const NameOverride kOverrides[] = {
    {23, "CD", {1, Dimension::Of({{B::Luminous, 1}})}},
    {23, "CANDELA", {1, Dimension::Of({{B::Luminous, 1}})}},
};

constexpr std::string_view kSymbols[kBaseCount] = {"m",  "kg",  "s",  "A",   "K",       "mol",
                                                   "cd", "rad", "sr", "bit", "currency"};

}  // namespace

bool Dimension::same_but_angle(const Dimension& o) const {
    for (int i = 0; i < kBaseCount; ++i)
        if (i != static_cast<int>(Base::Angle) && exponent[i] != o.exponent[i]) return false;
    return true;
}

Dimension Dimension::times(const Dimension& o, int power) const {
    Dimension d = *this;
    for (int i = 0; i < kBaseCount; ++i)
        d.exponent[i] = static_cast<std::int16_t>(d.exponent[i] + o.exponent[i] * power);
    return d;
}

std::string Dimension::text() const {
    std::string out;
    for (int i = 0; i < kBaseCount; ++i) {
        if (exponent[i] == 0) continue;
        if (!out.empty()) out += ' ';
        out += kSymbols[i];
        if (exponent[i] != 1) out += '^' + std::to_string(exponent[i]);
    }
    return out.empty() ? "1" : out;
}

Quantity Quantity::times(const Quantity& o, int power) const {
    double f = 1;
    for (int i = 0; i < (power < 0 ? -power : power); ++i) f *= o.factor;
    return {power < 0 ? factor / f : factor * f, dimension.times(o.dimension, power)};
}

std::optional<Quantity> SlotQuantity(const UnitTable& table, int group, int slot) {
    const GroupDimension& g = group_dimension(group);
    if (g.quantity.empty()) return std::nullopt;
    const std::string& name = table.name(group, slot);
    const double f = table.factor(group, slot);
    if (name.empty()) return std::nullopt;
    for (const NameOverride& o : kOverrides)
        if (o.group == group && o.name == name) return o.quantity;
    if (f == 0 || !std::isfinite(f)) return std::nullopt;
    // A table factor is how many of the unit make one base unit of the group.
    double base_si = 1;
    if (!g.anchor.empty()) {
        // The anchor's slot, remembered while it holds the anchor.
        thread_local std::array<int, kGroupCount + 1> anchor_slot{};
        int& slot_of_anchor = anchor_slot[group];
        if (table.name(group, slot_of_anchor) != g.anchor) {
            slot_of_anchor = 0;
            for (const auto& [ag, as] : table.places(g.anchor))
                if (ag == group) {
                    slot_of_anchor = as;
                    break;
                }
        }
        const double anchor_factor = slot_of_anchor ? table.factor(group, slot_of_anchor) : 0;
        if (anchor_factor == 0) return std::nullopt;
        base_si = g.anchor_si * anchor_factor;
    }
    return Quantity{base_si / f, g.dimension};
}

std::string_view GroupQuantityName(int group) { return group_dimension(group).quantity; }

std::string_view MissingBridge(const Dimension& from, const Dimension& to) {
    const Dimension ratio = from.times(to, -1);
    const Dimension density = Dimension::Of({{B::Mass, 1}, {B::Length, -3}});
    if (ratio == density || ratio.times(density) == Dimension{}) return "a density";
    // Linear against angular speed: a length, with or without the angle.
    const Dimension speed = Dimension::Of({{B::Length, 1}, {B::Time, -1}});
    const bool speeds = from == speed || to == speed;
    for (const Dimension& d : {Dimension::Of({{B::Length, 1}}), Dimension::Of({{B::Length, 1}, {B::Angle, -1}})})
        if (speeds && (ratio == d || ratio.times(d) == Dimension{})) return "a diameter";
    return {};
}

}  // namespace velmora::engine
