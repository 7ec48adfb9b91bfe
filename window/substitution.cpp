#include "window/substitution.h"

#include "engine/constants.h"
#include "engine/grammar.h"
#include "reference/compared_texts.h"

namespace velmora::window {
namespace {

using R = EquivalenceRule;

// The third rule meets g and galileo, which neither the compounds nor the walk bridge: the
// marker sends a value in galileo through its own name, one in g through g.
constexpr R kAcceleration[] = {{"^", "m/s^2", engine::kStandardGravity, "g"},
                               {"^", "cm/s^2", 1, "galileo"},
                               {"galileo", "galileo", engine::kStandardGravity * 100, "g"}};
constexpr R kArea[] = {{"^", "cm^2", 100.0 * 10000, "Are"}};
constexpr R kDensity[] = {{"^", "lb/ft^3", 1.0, "lb/cft"}};
constexpr R kCharge[] = {{"-", "amp-s", 1, "coul"}};
constexpr R kCurrent[] = {{"/", "coul/s", 1, "amp"}};
constexpr R kPressure[] = {{"/", "N/m^2", 1, "Pa"}};
// The speed of light is the table's own unit name, so knot, Mach and c reach m/s.
constexpr R kVelocity[] = {{"/", "m/s", engine::kSpeedOfLight, "SPEED_OF_LIGHT"}};
constexpr R kVolume[] = {{"^", "m^3", 0.001, "lit"}};
constexpr R kIllumination[] = {
    {"-", "m-candle", 0.001, "nox"},     {"/", "lm/cm^2", 1E-07, "nox"},        {"/", "lm/m^2", 1.0, "m-candle"},
    {"/", "lm/m^2", 10000.0, "lambert"}, {"-", "m-candle", 10000.0, "lambert"}, {" ", "phot ", 1.0, "lambert"},
    {" ", "lambert ", 1.0, "phot"},
};
constexpr R kPower[] = {{"/", "J/s", 1, "W"}};
// Units that stand alone in their group reach their SI compounds here.
constexpr R kKinematicViscosity[] = {{"^", "cm^2/s", 1, "stoke"}};
constexpr R kFieldStrength[] = {{"/", "A/m", 1000 / (4 * engine::kPi), "oersted"}};
constexpr R kFrequency[] = {{"/", "1/s", 1, "Hz"}};
constexpr R kAbsorbedDose[] = {{"/", "J/kg", 1, "Gy"}};
constexpr R kDoseEquivalent[] = {{"/", "J/kg", 1, "Sv"}};
constexpr R kExposure[] = {{"/", "coul/kg", 2.58E-04, "roentgen"}};
constexpr R kDipoleMoment[] = {{"-", "coul-m", 1E-21 / engine::kSpeedOfLight, "debye"}};
constexpr R kFluidity[] = {{"/", "1/poise", 1, "rhe"}};
constexpr R kLensPower[] = {{"/", "1/m", 1, "dioptre"}};
constexpr R kEnergy[] = {{"-", "N-m", 1, "J"}};
// The discharge and viscosity chains are the engine's, whose flow and viscosity readings run them too.
constexpr std::span<const R> kDischarge = engine::kDischargeRules;
constexpr std::span<const R> kViscosity = engine::kViscosityRules;
constexpr std::span<const R> kViscosityDynamic = kViscosity.first(3);

struct Chain {
    std::string_view category;
    std::span<const R> rules;
};

constexpr Chain kChains[] = {
    {"Acceleration", kAcceleration},
    {"Area", kArea},
    {"Density", kDensity},
    {"Discharge", kDischarge},
    {reference::kFlowrate, kDischarge},
    {"Electric charge", kCharge},
    {"Electric current", kCurrent},
    {"Pressure", kPressure},
    {"Stress", kPressure},
    {"Velocity", kVelocity},
    {"Volume", kVolume},
    {"Illumination", kIllumination},
    {"Power", kPower},
    {"Energy", kEnergy},
    {"Viscosity (dynamic)", kViscosityDynamic},
    {reference::kViscosity, kViscosity},
    {"Viscosity (kinematic)", kKinematicViscosity},
    {"Magnetic field strength", kFieldStrength},
    {"Frequency", kFrequency},
    {"Absorbed dose", kAbsorbedDose},
    {"Dose equivalent", kDoseEquivalent},
    {"Radiation exposure", kExposure},
    {"Electric dipole moment", kDipoleMoment},
    {"Fluidity", kFluidity},
    {"Lens power", kLensPower},
};

}  // namespace

std::string ApplyUnitSynonym(std::string_view text) {
    const std::string upper = engine::ToUpper(text);
    if (upper == "MDD") return "milli_g/deci_m^2-day";
    if (upper == "MPY") return "mil/year";
    if (upper == "RPM") return "rev/min";
    if (upper == "GPM") return "gal/min";
    return std::string(text);
}

std::span<const EquivalenceRule> EquivalenceChain(std::string_view category) {
    for (const Chain& c : kChains)
        if (c.category == category) return c.rules;
    return {};
}

std::span<const EquivalenceRule> DynamicViscosityTargetChain() { return kViscosity.subspan(1); }

}  // namespace velmora::window
