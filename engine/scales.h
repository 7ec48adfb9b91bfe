// Engineering scales: values written on a scale (wire gauges, levels in decibels,
// hydrometer and sugar scales, Saybolt seconds, gauge pressures, standard gas volumes)
// that are no factor of a unit. Each converts to its quantity in a coherent SI unit,
// and from there through the converter to any unit of that quantity.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

class Converter;

inline constexpr double kStandardAtmosphere = 101325;  // Pa
inline constexpr double kAirMolarMass = 28.9647E-03;   // kg/mol, dry air

// What a scale conversion reads besides its texts.
struct ScaleSettings {
    double atmosphere = kStandardAtmosphere;  // Pa, the reference of gauge pressures
    double gas_molar_mass = 0;                // kg/mol; 0 when no gas is picked
    std::string gas;                          // the gas's name as the note gives it
    double impedance = 0;                     // ohms a level's power and voltage meet in; 0 when none
};

// A gas for standard volumes: its name and molar mass.
struct Gas {
    std::string name;
    double molar_mass = 0;  // kg/mol
};

// The gases a standard volume converts to a mass with, in the order lists show them.
const std::vector<Gas>& KnownGases();

// A gas by name ("air", "Methane", "CO2"), or by a specific gravity against air, alone
// or after a name ("0.65", "natural gas 0.65"); nullopt for anything else. Natural gas
// without a specific gravity is methane.
std::optional<Gas> ReadGas(std::string_view text);

// A pressure text ("95 kPa", "14.2 psi"; a bare number is in kPa) in pascals; nullopt
// when it reads as no positive pressure.
std::optional<double> ReadAtmosphere(Converter& converter, std::string_view text);

// An impedance text ("50", "75 Ω", "600 ohm", "1.5 kΩ") in ohms; nullopt when it reads
// as no resistance above 0.
std::optional<double> ReadImpedance(std::string_view text);

// A scale conversion's outcome. note states the basis used (and for a gauge found from
// a size, the nearest standard gauge); on a refusal it is the reason.
struct ScaleConversion {
    bool ok = false;
    double value = 0;
    std::string note;
    // The scales the conversion went through where the note states no basis ("psia absolute"
    // to kPa): what an explanation says of the road.
    std::string path;
};

// Converts when either expression names a scale as a whole; nullopt when neither does.
// value_text is the value as typed, which a gauge ("4/0") needs; value is its number.
// The legs between a coherent SI unit and the other expression go through converter.
std::optional<ScaleConversion> ConvertScale(Converter& converter, std::string_view value_text,
                                            std::optional<double> value, std::string_view from, std::string_view to,
                                            const ScaleSettings& settings);

// Converts two plain unit expressions that are units of a scale's quantity, through what
// the settings give: a diameter and a round wire's cross-section, an amount of gas and its
// mass (the gas), a power and a voltage (the impedance). nullopt when neither pair applies.
// Callers offer it only where their lists hold such pairs: it is no reading of the texts.
std::optional<ScaleConversion> ConvertAcross(Converter& converter, double value, std::string_view from,
                                             std::string_view to, const ScaleSettings& settings);

// Whether an expression names a scale (for lists and completion).
bool NamesScale(std::string_view expression);

// A scale a name stands for by itself, as its table row gives it.
struct ScaleName {
    std::string_view key;   // the row's name as compared: "PSIA", "AWG", "API"
    std::string_view name;  // as notes write it: "psia", "AWG", "°API"
    std::string_view kind;  // what kind of scale: "absolute pressure", "wire gauge"
    // The pressure unit of the unit table (in the pressure group) the name also stands for
    // inside a larger expression ("psia/s" reads as psi/s); empty for none.
    std::string_view unit;
};

// The scale a name written alone stands for ("psia", "AWG", "dBm", "SCFM"), compared as
// scale names are (any case, blanks and degree signs left out); nullopt for any other.
// Unlike NamesScale it reads no gauge number and no volume over a time.
std::optional<ScaleName> FindScaleName(std::string_view name);

// Every name of the scale tables, as they are compared (upper case, no blanks).
std::vector<std::string_view> ScaleNames();

// A value written with a scale's name after it ("4/0 AWG", "35 API", "20 dBm"): the value's
// text and the scale's name, views into text. nullopt unless the words after the first name
// a scale and the first starts like a number or a gauge ("#12").
struct ScaleValueText {
    std::string_view value;
    std::string_view scale;
};
std::optional<ScaleValueText> SplitScaleValue(std::string_view text);

// The published tables the scales are read from, one row per line as the data folder
// holds them (comment lines start with "#"; the first other line is a header).
std::string_view WireGaugeTable();
std::string_view BrixTable();

}  // namespace velmora::engine
