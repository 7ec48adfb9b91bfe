// Requests as engineers type them, with what they should give, computed from the
// definitions of the units (SI Brochure, NIST SP 811): shared by the engine's and
// the window's tests.
#pragma once

#include <numbers>

namespace velmora::test::requests {

// Definitions, exact.
constexpr double kFt = 0.3048;
constexpr double kIn = 0.0254;
constexpr double kMile = 1609.344;
constexpr double kLb = 0.45359237;
constexpr double kG0 = 9.80665;
constexpr double kLbf = kLb * kG0;
constexpr double kGal = 3.785411784E-03;
constexpr double kBtu = 1055.05585262;  // international table
constexpr double kPsi = kLbf / (kIn * kIn);
constexpr double kHp = 550 * kFt * kLbf;
constexpr double kKnot = 1852.0 / 3600;
constexpr double kFaraday = 6.02214076E+23 * 1.602176634E-19;
constexpr double kPi = std::numbers::pi;
constexpr double kFahrenheit = 5.0 / 9;  // kelvin per degree Fahrenheit, an interval

enum class Check {
    Exact,   // within 1e-12
    Single,  // an absolute temperature, single precision as designed: 1e-6
};

struct Request {
    const char* value;
    const char* from;
    const char* to;
    double want;
    Check check = Check::Exact;
};

inline constexpr Request kRequests[] = {
    // speeds
    {"60", "mph", "km/h", 60 * kMile / 1000},
    {"25", "knot", "km/h", 25 * 1.852},
    {"10", "knot", "km/hr", 10 * 1.852},
    {"100", "km/h", "m/s", 100 / 3.6},
    {"10", "m/s", "km/h", 36},
    {"10", "meters per second", "km/h", 36},
    {"1", "ft/s", "m/s", kFt},
    {"1", "ft/min", "m/s", kFt / 60},
    {"100", "fpm", "m/s", 100 * kFt / 60},
    {"1", "kph", "mph", 1000 / kMile},
    {"1", "kmh", "m/s", 1 / 3.6},
    {"30", "miles per hour", "metres per second", 30 * kMile / 3600},
    {"1", "mph", "ft/s", 5280.0 / 3600},
    {"1", "in/s", "mm/min", 25.4 * 60},
    {"1", "m/s", "ft/min", 60 / kFt},
    {"1", "km/s", "mi/h", 1000 * 3600 / kMile},
    {"1", "cm/s", "in/min", 0.01 * 60 / kIn},
    {"1", "knots", "m/s", kKnot},
    {"1", "kts", "mph", kKnot * 3600 / kMile},
    // power and energy
    {"750", "W", "J/s", 750},
    {"1", "hp", "W", kHp},
    {"1", "kW", "hp", 1000 / kHp},
    {"1", "Btu/hr", "W", kBtu / 3600},
    {"1", "British thermal units per hour", "W", kBtu / 3600},
    {"12000", "Btu/h", "kW", 12000 * kBtu / 3600 / 1000},
    {"1", "kilowatt hours", "MJ", 3.6},
    {"1", "kWh", "kW·h", 1},
    {"1", "W·h", "J", 3600},
    {"1", "kW h", "MJ", 3.6},
    {"1", "MBH", "kW", kBtu / 3600},
    {"100", "ft·lbf", "J", 100 * kFt* kLbf},
    {"1", "ft-lbf/s", "W", kFt* kLbf},
    {"1", "N·m/s", "W", 1},
    {"1", "kcal/h", "W", 4186.8 / 3600},
    {"1", "cal/s", "W", 4.1868},
    {"1", "therm", "MJ", 105.505585262},
    {"1", "eV", "J", 1.602176634E-19},
    {"1", "erg/s", "W", 1E-07},
    {"1", "MW·h", "GJ", 3.6},
    {"1", "kVA", "W", 1000},
    {"1", "ton of refrigeration", "kW", 12000 * kBtu / 3600 / 1000},
    {"1", "kJ/s", "kW", 1},
    // pressure
    {"101325", "Pa", "N/m^2", 101325},
    {"60", "psi", "lbf/in^2", 60},
    {"1", "psi", "kPa", kPsi / 1000},
    {"1", "pounds per square inch", "kPa", kPsi / 1000},
    {"14.7", "psia", "kPa", 14.7 * kPsi / 1000},
    {"1", "lbf/in2", "Pa", kPsi},
    {"1", "bar", "N/mm^2", 0.1},
    {"1", "MPa", "N/mm2", 1},
    {"1", "kgf/cm2", "bar", 0.980665},
    {"1", "kgf/cm^2", "kPa", 98.0665},
    {"1", "inches of water", "Pa", 249.08891},
    {"1", "in H2O", "Pa", 249.08891},
    {"1", "inWC", "Pa", 249.08891},
    {"1", "mm H2O", "Pa", kG0},
    {"1", "kN/m^2", "kPa", 1},
    {"1", "kN/m2", "Pa", 1000},
    {"1", "MN/m^2", "MPa", 1},
    {"1", "atm", "kN/m^2", 101.325},
    {"1", "psf", "Pa", kLbf / (kFt * kFt)},
    {"1", "bar", "kgf/cm^2", 1E+05 / 98066.5},
    {"1", "N/m²", "Pa", 1},
    {"1", "kPa", "kN·m⁻²", 1},
    // viscosity
    {"1", "Pa·s", "cP", 1000},
    {"1", "mPa·s", "cP", 1},
    {"1", "N·s/m^2", "poise", 10},
    {"46", "cSt", "m^2/s", 46E-06},
    {"1", "mm2/s", "cSt", 1},
    {"1", "ft^2/s", "m^2/s", kFt* kFt},
    {"1", "m²/s", "St", 1E+04},
    // volume and flow
    {"20", "L", "m^3", 0.02},
    {"1", "ft^3", "L", 1000 * kFt* kFt* kFt},
    {"1", "ft3", "L", 1000 * kFt* kFt* kFt},
    {"1", "cu ft", "L", 1000 * kFt* kFt* kFt},
    {"1", "cubic feet", "m³", kFt* kFt* kFt},
    {"1", "cfm", "m3/h", kFt* kFt* kFt * 60},
    {"1", "cubic feet per minute", "L/s", kFt* kFt* kFt * 1000 / 60},
    {"1", "CFM", "m^3/s", kFt* kFt* kFt / 60},
    {"10", "m³/h", "L/s", 10000.0 / 3600},
    {"1", "gpm", "L/min", 3.785411784},
    {"1", "gal/min", "m^3/h", kGal * 60},
    {"1", "gallons per minute", "L/s", 3.785411784 / 60},
    {"1", "L/min", "m3/s", 1E-03 / 60},
    {"1", "m^3/s", "L/min", 60000},
    {"1", "mL", "cm^3", 1},
    {"1", "cc", "mm3", 1000},
    {"1", "dm^3", "L", 1},
    {"1", "in^3", "cm^3", 16.387064},
    {"1", "bbl", "m^3", 42 * kGal},
    {"1", "acre·ft", "m^3", 43560 * kFt* kFt* kFt},
    {"1", "lpm", "gph", 60 / 3.785411784},
    {"1", "l/s", "m³/h", 3.6},
    // area
    {"1", "acre", "m^2", 43560 * kFt* kFt},
    {"1", "ft²", "m²", kFt* kFt},
    {"1", "sq ft", "m^2", kFt* kFt},
    {"1", "square feet", "square metres", kFt* kFt},
    {"1", "mm2", "m^2", 1E-06},
    {"1", "in^2", "mm^2", 645.16},
    {"1", "ha", "m^2", 10000},
    {"1", "km²", "ha", 100},
    {"1", "sq mi", "acre", 640},
    {"1", "sqft", "m2", kFt* kFt},
    // force and torque
    {"500", "lbf", "kN", 500 * kLbf / 1000},
    {"25", "Nm", "lbf-ft", 25 / (kLbf * kFt)},
    {"100", "N·m", "lbf·ft", 100 / (kLbf * kFt)},
    {"1", "kN·m", "N·m", 1000},
    {"1", "kNm", "N.m", 1000},
    {"1", "lbf·ft", "N.m", kLbf* kFt},
    {"1", "ft·lbf", "N m", kLbf* kFt},
    {"1", "lb-ft", "N·m", kLbf* kFt},
    {"1", "kgf·m", "N·m", kG0},
    {"1", "kN", "kgf", 1000 / kG0},
    {"1", "kg·m/s²", "N", 1},
    {"1", "N", "kg·m·s⁻²", 1},
    {"1", "dyn", "mN", 0.01},
    {"1", "MN", "kN", 1000},
    {"1", "daN", "N", 10},
    {"1", "kip", "kN", kLbf},
    // electricity and magnetism
    {"1800", "C", "mAh", 500},
    {"1", "Ah", "C", 3600},
    {"1", "mAh", "C", 3.6},
    {"1", "A·h", "C", 3600},
    {"1.5", "T", "Wb/m^2", 1.5},
    {"1", "T", "gauss", 10000},
    {"1", "mT", "gauss", 10},
    {"1", "Wb", "V·s", 1},
    {"1", "V·A", "W", 1},
    {"1", "kΩ", "ohm", 1000},
    {"1", "MΩ", "kohm", 1000},
    {"1", "ohm", "V/A", 1},
    {"1", "mA", "A", 0.001},
    {"1", "uA", "mA", 0.001},
    {"1", "µF", "nF", 1000},
    {"1", "pF", "F", 1E-12},
    {"1", "C/s", "A", 1},
    {"1", "J/C", "V", 1},
    {"1", "S", "A/V", 1},
    {"1", "mS/cm", "S/m", 0.1},
    {"1", "W/A", "V", 1},
    {"1", "H", "Wb/A", 1},
    {"1", "faraday", "C", kFaraday},
    {"1", "kV", "V", 1000},
    {"1", "uS", "mS", 0.001},
    // radiation
    {"1", "Gy", "J/kg", 1},
    {"1", "Sv", "mJ/g", 1},
    {"1", "rad", "Gy", 0.01},
    {"1", "mSv", "rem", 0.1},
    {"1", "Bq", "1/s", 1},
    {"1", "Ci", "GBq", 37},
    // frequency and rotation: a revolution counts as one cycle
    {"1500", "rpm", "Hz", 25},
    {"1", "rad/s", "rpm", 60 / (2 * kPi)},
    {"1", "rpm", "rad/s", 2 * kPi / 60},
    {"1", "Hz", "rad/s", 2 * kPi},
    {"1", "s⁻¹", "Hz", 1},
    {"1", "s^-1", "Hz", 1},
    {"1", "1/s", "Hz", 1},
    {"1", "kHz", "1/ms", 1},
    {"3000", "revolutions per minute", "Hz", 50},
    {"1", "cycles per second", "Hz", 1},
    {"1", "deg/s", "rpm", 1.0 / 6},
    {"1", "rev/s", "rad/s", 2 * kPi},
    {"1", "deg/s", "rad/s", kPi / 180},
    // heat transfer: a temperature inside a compound is an interval
    {"1", "W/(m·K)", "Btu/h·ft·F", 1 / (kBtu / 3600 / (kFt * kFahrenheit))},
    {"1", "W/m·K", "Btu/hr-ft-F", 1 / (kBtu / 3600 / (kFt * kFahrenheit))},
    {"1", "W/m2K", "Btu/h-ft^2-F", 1 / (kBtu / 3600 / (kFt * kFt * kFahrenheit))},
    {"1", "W/m^2-K", "W/m²·°C", 1},
    {"1", "J/kg-C", "Btu/lb-F", 1 / (kBtu / (kLb * kFahrenheit))},
    {"1", "kJ/kg·K", "Btu/lb·°F", 1000 / (kBtu / (kLb * kFahrenheit))},
    {"1", "J/(kg·K)", "J/kg-C", 1},
    {"1", "W/m²", "Btu/h·ft²", 1 / (kBtu / 3600 / (kFt * kFt))},
    // absolute temperatures however the scale is written
    {"100", "ºC", "F", 212, Check::Single},
    {"100", "°C", "°F", 212, Check::Single},
    {"20", "degrees Celsius", "K", 293.15, Check::Single},
    {"212", "degrees Fahrenheit", "degrees Celsius", 100, Check::Single},
    {"300", "kelvin", "degC", 26.85, Check::Single},
    {"0", "deg C", "deg F", 32, Check::Single},
    // lengths
    {"1", "µm", "m", 1E-06},
    {"1", "μm", "nm", 1000},
    {"1", "um", "mm", 0.001},
    {"1", "thou", "mm", 0.0254},
    {"1", "Å", "nm", 0.1},
    {"1", "nmi", "km", 1.852},
    {"5", "feet", "metres", 5 * kFt},
    {"1", "inches", "cm", 2.54},
    // mass and density
    {"1000", "kg/m^3", "lb/ft^3", 1000 * kFt* kFt* kFt / kLb},
    {"1", "kg/m^3", "lb/gal", kGal / kLb},
    {"1", "g/cm³", "kg/m³", 1000},
    {"1", "g/cm3", "lb/in3", 1000 * kIn* kIn* kIn / kLb},
    {"1", "t/m^3", "kg/L", 1},
    {"1", "lbm", "kg", kLb},
    {"1", "mg/L", "g/m^3", 1},
    {"1", "kg/h", "g/s", 1 / 3.6},
    {"1", "t/h", "kg/s", 1000.0 / 3600},
    // acceleration
    {"1", "m/s²", "ft/s²", 1 / kFt},
    {"1", "m/s2", "cm/s^2", 100},
    {"1", "ft/s^2", "m/s^2", kFt},
    // information
    {"1", "GB", "MB", 1000},
    {"1", "kB", "bit", 8000},
    {"1", "Mbit/s", "kB/s", 125},
    {"1", "Mbps", "kbit/s", 1000},
    // light
    {"1", "lm/m^2", "lux", 1},
    {"1", "cd/m^2", "nit", 1},
    {"1", "lx", "lm/m²", 1},
    {"1", "L", "cd/m^2", 1E+04 / kPi},
    // values written with a power of ten
    {"2.5×10^5", "Pa", "bar", 2.5},
    {"2.5x10^5", "Pa", "kPa", 250},
    {"2.5·10⁵", "Pa", "kPa", 250},
    {"2.5E5", "Pa", "kPa", 250},
    {"1.2*10^-3", "m", "mm", 1.2},
    {"3 × 10^8", "m/s", "km/s", 3E+05},
};

// Requests refused, and what the reason names.
struct Refusal {
    const char* from;
    const char* to;
    const char* reason;  // a part of the one-line reason
};

inline constexpr Refusal kRefusals[] = {
    {"kg", "L", "converting them needs a density"},
    {"kg/s", "m^3/h", "converting them needs a density"},
    {"cP", "m^2/s", "converting them needs a density"},
    {"m/s", "rad/s", "converting them needs a diameter"},
    {"rpm", "m/s", "converting them needs a diameter"},
    {"mph", "kg", "\"mph\" is m s^-1 and \"kg\" is kg: different dimensions"},
    {"lb", "N", "\"lb\" is kg and \"N\" is m kg s^-2: different dimensions"},
    {"furlongz", "m", "unknown unit \"furlongz\" (nearest: FURLONG"},
    {"m", "psig", "\"m\" is no unit of a pressure, which psig is"},
    {"C", "kg", "C reads as temperature interval (K) or electric charge (s A)"},
    {"T", "m", "T reads as mass (kg) or magnetic flux density (kg s^-2 A^-1)"},
    {"F", "kg", "F reads as temperature interval (K) or capacitance (m^-2 kg^-1 s^4 A^2)"},
    {"H", "m", "H reads as time (s) or inductance (m^2 kg s^-2 A^-2)"},
    {"L", "s", "L reads as volume (m^3) or luminance (m^-2 cd)"},
    {"rad", "m", "rad reads as plane angle (rad) or absorbed dose (m^2 s^-2)"},
    {"m/(s", "m/s", "\"m/(s\": a \"(\" without its \")\""},
    {"((((", "m", "a \"(\" without its \")\""},
    {"per", "m", "\"per\": no unit"},
    {"m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9*m^9", "m", "more than 12 units"},
    // Two readings agree with two different results: no guess.
    {"pt·min⁻¹", "mil/h", "ambiguous: pt as length, min as time, mil as length, h as time or pt as plane angle"},
    {"m", "ft·s",
     "\"m\" is m and \"ft·s\" is m s: different dimensions, whatever the reading (s reads as time (s) or plane "
     "angle (rad))"},
};

// A symbol with several readings: the one whose dimension agrees is taken.
inline constexpr Request kReadings[] = {
    {"1800", "C", "mAh", 500},                                                // C the coulomb
    {"1", "W/m²·C", "W/m^2-K", 1},                                            // C the Celsius degree, an interval
    {"1", "C/s", "A", 1},                                                     // coulomb
    {"1", "F·V", "C", 1},                                                     // F the farad
    {"1", "Btu/h·ft²·F", "W/m²·K", kBtu / 3600 / (kFt * kFt * kFahrenheit)},  // Fahrenheit
    {"1.5", "T", "Wb/m^2", 1.5},                                              // T the tesla
    {"1", "t/h", "kg/s", 1000.0 / 3600},                                      // t the tonne
    {"1", "T·m²", "Wb", 1},                                                   // tesla
    {"1", "H", "Wb/A", 1},                                                    // H the henry
    {"60", "km/H", "m/s", 60 / 3.6},                                          // H the hour
    {"20", "L", "m^3", 0.02},                                                 // L the litre
    {"1", "L", "cd/m^2", 1E+04 / kPi},                                        // L the lambert
    {"1", "rad", "Gy", 0.01},                                                 // rad the dose
    {"1", "rad/s", "rpm", 60 / (2 * kPi)},                                    // rad the radian
    {"1", "km/second", "km/h", 3600},                                         // second a time, not a square arc-second
    {"1", "m³/minute", "L/s", 1000.0 / 60},                                   // minute a time
    {"25", "Nm", "N·m", 25},                                                  // Nm the newton-metre, not the nanometre
    {"1", "kN", "N", 1000},                                                   // kN the kilonewton, not the knot
};

}  // namespace velmora::test::requests
