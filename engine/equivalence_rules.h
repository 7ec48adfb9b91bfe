// Bridges between a named unit and a compound one, for conversions the pair search
// alone cannot make: the window runs them as chains, the flow and viscosity
// readings of the converter run the discharge and viscosity ones.
#pragma once

#include <string_view>

namespace velmora::engine {

// One bridge: 1 named unit = factor compound units; a from-unit containing the
// marker belongs to the compound side.
struct EquivalenceRule {
    std::string_view marker;
    std::string_view compound;
    double factor;
    std::string_view named;
};

// Neither m^3/s nor a named flow reaches lit/s directly, so cumec meets both.
inline constexpr EquivalenceRule kDischargeRules[] = {
    {"^", "m^3/s", 0.001, "Lit/s"}, {"^", "m^3/s", 1, "cumec"}, {"/", "lit/s", 1000, "cumec"}};

// The dynamic viscosities first, then the kinematic stoke.
inline constexpr EquivalenceRule kViscosityRules[] = {
    {"^", "N-s/m^2", 1, "kg-m/s"}, {"/", "g/cm-s", 1, "Poise"},   {"^", "N-s/m^2", 0.1, "Poise"},
    {"-", "Pa-s", 0.1, "Poise"},   {"^", "N-s/m^2", 1, "kg/m-s"}, {"/", "kg/m-s", 1, "Pa-s"},
    {"/", "N-s/m^2", 1, "Pa-s"},   {"^", "cm^2/s", 1, "stoke"},
};
inline constexpr int kDynamicViscosityRules = 7;

}  // namespace velmora::engine
