// Physical dimensions: every unit as a factor to coherent SI and the exponents
// of the base quantities it is made of.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dimension.h"
#include "engine/unit_table.h"

namespace velmora::engine {

// An amount of something: how many coherent SI units (m, kg, s, A, K, mol, cd,
// rad, sr, bit, the table's base currency) one unit is, and of what.
struct Quantity {
    double factor = 1;
    Dimension dimension;

    Quantity times(const Quantity& o, int power = 1) const;
};

// A revolution against a plain count: one turn is one cycle (1 rev/s = 1 Hz = 2 pi rad/s).
inline constexpr double kRadiansPerCycle = 6.283185307179586;

// What one slot of the table stands for, read from the table's own factors so
// that a factor written there is the factor used here. nullopt for the number
// formats and an empty slot.
std::optional<Quantity> SlotQuantity(const UnitTable& table, int group, int slot);

// The dimension of a group's units, in words ("pressure"); empty for none.
std::string_view GroupQuantityName(int group);

// What a quotient of two dimensions would need to bridge them: "a density" for
// mass against volume (and dynamic against kinematic viscosity, mass flow against
// volume flow), "a diameter" for linear against angular speed; empty otherwise.
std::string_view MissingBridge(const Dimension& from, const Dimension& to);

}  // namespace velmora::engine
