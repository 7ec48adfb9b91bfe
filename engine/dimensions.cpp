#include "engine/dimensions.h"

#include <cmath>

namespace velmora::engine {
namespace {

using B = Base;

// Names standing in a group whose dimension they do not share: the candela sits with the
// lumen (the table puts 1 cd at 1/pi lm, an intensity against a flux).
struct NameOverride {
    int group;
    std::string_view name;
    Quantity quantity;
};
constexpr NameOverride kOverrides[] = {
    {kLuminousFluxGroup, "CD", {1, Dimension::Of({{B::Luminous, 1}})}},
    {kLuminousFluxGroup, "CANDELA", {1, Dimension::Of({{B::Luminous, 1}})}},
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
    // Each group's dimension and its anchor, a name whose size in coherent SI is known by
    // definition: the group's other sizes follow from the table's factors against it.
    const UnitGroup* g = UnitGroupOf(group);
    if (g == nullptr || g->kind == GroupKind::NumberFormat) return std::nullopt;
    const std::string& name = table.name(group, slot);
    const double f = table.factor(group, slot);
    if (name.empty()) return std::nullopt;
    for (const NameOverride& o : kOverrides)
        if (o.group == group && o.name == name) return o.quantity;
    if (f == 0 || !std::isfinite(f)) return std::nullopt;
    // A table factor is how many of the unit make one base unit of the group.
    double base_si = 1;
    if (!g->anchor.empty()) {
        // The anchor's slot, remembered while it holds the anchor.
        thread_local std::array<int, kGroupCount + 1> anchor_slot{};
        int& slot_of_anchor = anchor_slot[group];
        if (table.name(group, slot_of_anchor) != g->anchor) {
            slot_of_anchor = 0;
            for (const auto& [ag, as] : table.places(g->anchor))
                if (ag == group) {
                    slot_of_anchor = as;
                    break;
                }
        }
        const double anchor_factor = slot_of_anchor ? table.factor(group, slot_of_anchor) : 0;
        if (anchor_factor == 0) return std::nullopt;
        base_si = g->anchor_si * anchor_factor;
    }
    return Quantity{base_si / f, g->dimension};
}

std::string_view GroupQuantityName(int group) {
    const UnitGroup* g = UnitGroupOf(group);
    return g == nullptr || g->kind == GroupKind::NumberFormat ? std::string_view() : g->name;
}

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
