// Physical dimensions: every unit as a factor to coherent SI and the exponents
// of the base quantities it is made of.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/unit_table.h"

namespace velmora::engine {

// The seven SI base quantities, then those the unit table keeps apart: plane angle
// (a revolution is 2 pi rad), solid angle, information (bits) and money. Counts
// (dozen, score, million) stand with the mole in the table, so they are amounts.
enum class Base : std::uint8_t {
    Length,
    Mass,
    Time,
    Current,
    Temperature,
    Amount,
    Luminous,
    Angle,
    SolidAngle,
    Information,
    Currency,
};
inline constexpr int kBaseCount = 11;

struct Dimension {
    std::array<std::int16_t, kBaseCount> exponent{};

    static Dimension Of(std::initializer_list<std::pair<Base, int>> parts) {
        Dimension d;
        for (const auto& [b, e] : parts) d.exponent[static_cast<int>(b)] = static_cast<std::int16_t>(e);
        return d;
    }
    int operator[](Base b) const { return exponent[static_cast<int>(b)]; }
    bool operator==(const Dimension&) const = default;
    bool dimensionless() const { return *this == Dimension{}; }
    // The same but for the plane angle.
    bool same_but_angle(const Dimension& o) const;

    Dimension times(const Dimension& o, int power = 1) const;  // this * o^power
    // In SI symbols, "kg m^-1 s^-2"; "1" for a pure number.
    std::string text() const;
};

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
