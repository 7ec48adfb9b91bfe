// A physical dimension: the exponents of the base quantities a unit is made of.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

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

    static constexpr Dimension Of(std::initializer_list<std::pair<Base, int>> parts) {
        Dimension d;
        for (const auto& [b, e] : parts) d.exponent[static_cast<int>(b)] = static_cast<std::int16_t>(e);
        return d;
    }
    constexpr int operator[](Base b) const { return exponent[static_cast<int>(b)]; }
    constexpr bool operator==(const Dimension&) const = default;
    constexpr bool dimensionless() const { return *this == Dimension{}; }
    // The same but for the plane angle.
    bool same_but_angle(const Dimension& o) const;

    Dimension times(const Dimension& o, int power = 1) const;  // this * o^power
    // In SI symbols, "kg m^-1 s^-2"; "1" for a pure number.
    std::string text() const;
};

}  // namespace velmora::engine
