// Groups F, G and H of the definition table: symbols shared by several quantities, further units
// and the SI prefix table.
#include "dictionary/definition_groups.h"

#include <iterator>
#include <vector>

namespace velmora::dictionary::detail {
namespace {

// The four single letters whose meaning changes with their case match exactly as typed.
constexpr Definition kSharedSymbolsWritten[] = {
    {{"g"},
     kExact,
     "(1)Gram (g): The unit of mass in CGS system. 1 g = 1/1000 kg\r\n"
     "(2)Acceleration due to gravity: 9.80665 m/s^2, 32.174 ft/s^2"},
    {{"G"}, kExact, "Gravitational constant (G): 6.674E-11 N-m^2/kg^2"},
    {{"H"}, kExact, "Henry (H): The SI unit of inductance. 1 H = 10^9 abhenry"},
    {{"h"}, kExact, "Planck's constant (h): 6.626E-34 J-s"},
    {{"K"},
     kUpper,
     "(1)Kelvin (K): The fundamental SI unit of temperature. Ice point = 273.15 K, Steam point = 373.15 K\r\n"
     "(2)Boltzmann constant (k) = 1.38E-23 J/K"},
    {{"KN"},
     kUpper,
     "(1)Knot (kn): A speed of 1 nautical mile/hr. 1 kn = 1.852 km/hr, 1.1508 mile/hr\r\n"
     "(2)Knudsen number (Kn): Used to describe flow of gases at very low pressures. Kn = "
     "Mean_Free_Path_of_Molecules / Length"},
    {{"N"},
     kUpper,
     "(1)Newton (N): The unit of force in SI system. Defined as the force required to accelerate a mass "
     "of 1 kg by 1 m/s^2\r\n"
     "(2)Avogadro number (N): 6.022E+23 1/mole"},
    {{"R"},
     kUpper,
     "(1)Rankine (R): Absolute temperature scale in British system, R = F + 460, ice point = 492 R, steam "
     "point = 672 R\r\n"
     "(2)Universal gas constant (R): 8.314 J/mole-K (3)Rydberg constant (R): 1.097E+07 1/m"},
    {{"ST"},
     kUpper,
     "(1)Stanton number (St): A dimensionless number used in forced convection studies. St = "
     "Nusselt_Number / (Reynolds_Number * Prandtl_Number)\r\n"
     "(2)Stere (st): A unit of volume. 1 st = 1 m^3 (3)Stoke (st): The unit of kinematic viscosity in CGS "
     "units. 1 st = 1 cm^2/s, 1E-4 m^2/s"},
    {{"WB"},
     kUpper,
     "(1)Weber (Wb): The SI unit of magnetic flux. 1 Wb = 1E+08 maxwell\r\n"
     "(2)Weber number (Wb): A dimensionless number associated with surface tension waves, and analogous "
     "to Froude number. Wb = Density * Velocity^2 * Length / Surface_Tension"},
};
// Packs the ten shared-symbol entries into one compile-time object. Both template arguments come
// from the same array that is passed to the constructor, so adding, removing or lengthening an
// entry updates them without other edits; std::size gives 10 here. Only the first four entries use
// kExact. K, N and R are single letters too, but they use kUpper like every key in the other
// groups.
constexpr PackedDefinitions<TotalLength(kSharedSymbolsWritten), std::size(kSharedSymbolsWritten)> kSharedSymbols(
    kSharedSymbolsWritten);

// Each entry pairs one or more keys with a match mode and a text. Keys listed together share a
// single text, so "TEA SPOON" and "TSP" lead to the same line, as do "CENTIPOISE" and "CP". Keys
// are written in capitals and may contain blanks. A second meaning inside a text starts with
// "(2)", usually after "\r\n".
constexpr Definition kFurtherUnitsWritten[] = {
    {{"HOGSHEAD"}, kUpper, "Hogshead (hhd): A unit of volume for liquids. 1 US hogshead = 63 US gal, 238.481 litre"},
    {{"LINK"},
     kUpper,
     "(1)Link (surveyor's): 1/100 of Gunter's chain. 1 link = 7.92 in, 0.201168 m\r\n"
     "(2)Link (engineer's): 1/100 of the engineer's chain. 1 link = 1 ft, 0.3048 m"},
    {{"SCRUPLES"}, kUpper, "Scruple (s ap): An apothecaries' unit of mass. 1 scruple = 20 grain, 1.295978 g"},
    {{"TEA SPOON", "TSP"}, kUpper, "Tea spoon (tsp): A unit of volume. 1 tsp = 5 ml"},
    {{"TABLE SPOON", "TBSP"}, kUpper, "Table spoon (tbsp): A unit of volume. 1 tbsp = 3 tsp, 15 ml"},
    {{"BARLEYCORN"},
     kUpper,
     "Barleycorn : An old unit of length used for shoe sizes, 1/3 inch. 1 barleycorn = 8.4667 mm"},
    {{"BUCKET"}, kUpper, "Bucket : An old British unit of volume. 1 bucket = 4 UK gal, 18.1844 litre"},
    {{"CENTIPOISE", "CP"},
     kUpper,
     "Centipoise (cp): A unit of viscosity. 1 cp = 0.01 Poise, 0.001 N-s/m^2, 0.001 kg/m-s"},
    {{"HAND"}, kUpper, "Hand : A unit of length used for the height of horses. 1 hand = 4 in, 10.16 cm"},
    {{"PACE"},
     kUpper,
     "Pace : A unit of length, the distance of a double step. 1 pace = 5 ft, 1.524 m; a single step is "
     "2.5 ft"},
    {{"SPAN"}, kUpper, "Span : An old unit of length, the width of the spread hand. 1 span = 9 in, 22.86 cm"},
    {{"SKEIN"}, kUpper, "Skein : A unit of length for yarn. 1 skein = 120 yard, 109.728 m"},
    {{"TOWNSHIP"},
     kUpper,
     "Township : A unit of land area in US public land surveys, 36 sections. 1 township = 36 sq mile, "
     "93.2396 km^2"},
    {{"BOLT"}, kUpper, "Bolt : A unit of length for cloth. 1 bolt = 40 yard, 36.576 m"},
    {{"BARYL"},
     kUpper,
     "Baryl (barye): The unit of pressure in the CGS system. 1 barye = 1 dyn/cm^2, 0.1 Pa, 1E-06 bar"},
    {{"CENTARE"}, kUpper, "Centare (ca): A metric unit of area, 1/100 are. 1 centare = 1 m^2, 10.7639 sq ft"},
    {{"ELL"}, kUpper, "Ell : An old unit of length for cloth. 1 English ell = 45 in, 1.143 m"},
};
// Built the same way as kSharedSymbols. The template arguments are derived from
// kFurtherUnitsWritten itself; std::size gives 17 entries.
constexpr PackedDefinitions<TotalLength(kFurtherUnitsWritten), std::size(kFurtherUnitsWritten)> kFurtherUnits(
    kFurtherUnitsWritten);

// Shown in a fixed-pitch font: the inner blanks line the columns up.
constexpr std::string_view kSiPrefixLines =
    "Sub-multiples:\r\n"
    "(1)deci  (d) : 1E-01\r\n"
    "(2)centi (c) : 1E-02\r\n"
    "(3)milli (m) : 1E-03\r\n"
    "(4)micro     : 1E-06\r\n"
    "(5)nano  (n) : 1E-09\r\n"
    "(6)pico  (p) : 1E-12\r\n"
    "(7)femto (f) : 1E-15\r\n"
    "(8)atto  (a) : 1E-18\r\n"
    "(9)zepto (z) : 1E-21\r\n"
    "(10)yocto (y) : 1E-24\r\n"
    "\r\n"
    "Multiples:\r\n"
    "(1)deca (da) : 1E+01\r\n"
    "(2)hecto (h) : 1E+02\r\n"
    "(3)kilo  (k) : 1E+03\r\n"
    "(4)Mega  (M) : 1E+06\r\n"
    "(5)giga  (G) : 1E+09\r\n"
    "(6)tera  (T) : 1E+12\r\n"
    "(7)peta  (P) : 1E+15\r\n"
    "(8)exa  (e)  : 1E+18\r\n"
    "(9)zetta (Z) : 1E+21\r\n"
    "(10)yotta (Y) : 1E+24";

// A single entry holds the whole prefix table. Its text is the string_view above rather than a
// literal, and both "SI PREFIXES" and "PREFIXES" reach it. Because kSiPrefixLines views a string
// literal, the text it refers to lasts for the whole program.
constexpr Definition kPrefixTableWritten[] = {
    {{"SI PREFIXES", "PREFIXES"}, kUpper, kSiPrefixLines},
};
// Packs the one-entry prefix group, so std::size gives 1. The template arguments are derived from
// the same array as the others.
constexpr PackedDefinitions<TotalLength(kPrefixTableWritten), std::size(kPrefixTableWritten)> kPrefixTable(
    kPrefixTableWritten);

}  // namespace

// Hands the caller's vector to the packed shared-symbol group. Nothing here clears out or checks
// it for keys already present, so the order of these calls and any repeated call is up to the
// caller.
void shared_symbols(std::vector<Definition>& out) { kSharedSymbols.append_to(out); }
// Same pattern for the further-units group. The packed data is constexpr, so every call reads the
// same constant entries.
void further_units(std::vector<Definition>& out) { kFurtherUnits.append_to(out); }
// Same pattern for the prefix group, which adds the single "SI PREFIXES" entry.
void prefix_table(std::vector<Definition>& out) { kPrefixTable.append_to(out); }

}  // namespace velmora::dictionary::detail
