// The most used units of the quantities people search for most.
#include "search/common_units.h"

#include <iterator>

namespace velmora::search {
namespace {

using Names = const std::string_view[];

// Each list starts with its quantity's coherent SI unit, then goes on to the more used ones. A
// caller that takes only a list's first few names (such as the three targets offered for "VALUE
// FROM") therefore gets the SI unit before the rest, so reordering a list changes what is offered.
constexpr Names kLength = {"m", "km", "cm", "mm", "in", "ft", "yard", "mile", "micron", "nano_m", "NauticalMile"};
constexpr Names kArea = {"m^2", "cm^2", "mm^2", "km^2", "hectare", "acre", "ft^2", "in^2", "yard^2", "mile^2"};
constexpr Names kVolume = {"m^3", "lit", "ml", "gal", "UKgal", "ft^3", "in^3", "barrel", "cm^3", "quart", "pint"};
constexpr Names kMass = {"kg", "g", "mg", "ton", "lb", "oz", "stone", "ton(short)", "ton(long)", "grain"};
constexpr Names kTime = {"s", "milli_s", "micro_s", "min", "hr", "day", "week", "year"};
constexpr Names kSpeed = {"m/s", "km/h", "mph", "ft/s", "knot", "ft/min", "cm/s"};
constexpr Names kAcceleration = {"m/s^2", "ft/s^2", "cm/s^2", "mm/s^2", "in/s^2", "galileo"};
constexpr Names kForce = {"N", "kilo_N", "lbf", "kgf", "kip", "mega_N", "dyne", "ounceforce"};
constexpr Names kPressure = {"Pa",        "kilo_Pa", "mega_Pa", "bar",      "psi", "atm",
                             "milli_bar", "mmHg",    "inchHg",  "kgf/cm^2", "Torr"};
constexpr Names kEnergy = {"J", "kilo_J", "mega_J", "cal", "kilo_cal", "Btu", "WH", "KWH", "ft-lbf", "therm"};
constexpr Names kTorque = {"N-m", "kilo_N-m", "N-mm", "lbf-ft", "lbf-in", "kgf-m", "kgf-cm"};
constexpr Names kPower = {"W", "kilo_W", "mega_W", "hp", "Btu/hr", "TR", "kilo_cal/hr", "hp(metric)"};
constexpr Names kDensity = {"kg/m^3", "g/cm^3", "kg/lit", "g/lit", "lb/ft^3", "lb/gal", "lb/in^3"};
// The frequency row ends with 1/min, a per-minute rate, rather than yet another multiple of hertz.
constexpr Names kFrequency = {"Hz", "kHz", "MHz", "GHz", "1/min"};
constexpr Names kAngle = {"rad", "deg", "grad", "rev", "milli_rad"};
// Rotation rates get their own row, apart from the linear speeds of kSpeed, although both rows'
// names begin with "Velocity".
constexpr Names kRotation = {"rad/s", "rpm", "rev/s", "deg/s"};
constexpr Names kDynamicViscosity = {"Pa-s", "milli_Pa-s", "centi_poise", "poise", "lb/ft-s", "lb/ft-hr"};
constexpr Names kKinematicViscosity = {"m^2/s", "mm^2/s", "centi_stoke", "stoke", "cm^2/s", "ft^2/s"};
constexpr Names kVolumeFlow = {"m^3/s", "m^3/hr", "lit/s", "lit/min", "gal/min", "ft^3/min", "ft^3/s", "barrel/day"};
constexpr Names kMassFlow = {"kg/s", "kg/hr", "g/s", "lb/s", "lb/hr", "ton/hr"};
constexpr Names kTemperature = {"K", "C", "F", "R"};

// Each row pairs a quantity's name with its list of units. The rows keep this fixed order, from
// Length down to Temperature, and the returned span passes that order on unchanged.
constexpr CommonUnits kRows[] = {
    {"Length", kLength},
    {"Area", kArea},
    {"Volume", kVolume},
    {"Mass", kMass},
    {"Time", kTime},
    {"Velocity", kSpeed},
    {"Acceleration", kAcceleration},
    {"Force", kForce},
    {"Pressure", kPressure},
    {"Energy", kEnergy},
    {"Moment", kTorque},
    {"Power", kPower},
    {"Density", kDensity},
    {"Frequency", kFrequency},
    {"Angle", kAngle},
    {"Velocity (Linear or Angular)", kRotation},
    {"Viscosity (dynamic)", kDynamicViscosity},
    {"Viscosity (kinematic)", kKinematicViscosity},
    {"Discharge", kVolumeFlow},
    {"Mass flow rate", kMassFlow},
    {"Temperature", kTemperature},
};

}  // namespace

// The 21 rows live in a static array, so the span stays valid for the whole run and callers may
// keep it instead of copying the rows.
std::span<const CommonUnits> CommonUnitsByQuantity() { return kRows; }

}  // namespace velmora::search
