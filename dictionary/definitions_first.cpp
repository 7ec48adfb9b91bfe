// Groups A and B of the definition table: units and constants placed first, the SI prefix words.
#include "dictionary/definition_groups.h"

#include <iterator>
#include <vector>

namespace velmora::dictionary::detail {
namespace {

// Group A as written: twenty-six entries, each with one key and the upper_case rule. Under that
// rule the term is upper-cased before it is compared, so a key holding a lower-case letter could
// never match. Every key here must therefore stay in capitals, with apostrophes and parentheses
// kept as typed; a term such as "earth's mass" reaches the first entry. Each text opens with its
// name, then " (symbol): " or " : " when no symbol is given, and runs on one line.
constexpr Definition kUnitsPlacedFirstWritten[] = {
    {{"EARTH'S MASS"}, kUpper, "Earth's mass : The mass of the planet Earth, 5.972E+24 kg, 1.317E+25 lb"},
    {{"EARTH'S RADIUS"},
     kUpper,
     "Earth's radius : The equatorial radius of the Earth is 6378.137 km (3963.19 mile); the mean radius "
     "is 6371.0 km (3958.76 mile)"},
    {{"CUP"}, kUpper, "Cup : A unit of volume. 1 cup = 8 ozf, 236.6 cc"},
    {{"QUAD"}, kUpper, "Quad : A unit of energy used for national energy budgets. 1 quad = 1E+15 Btu, 1.055E+18 J"},
    {{"THERM"},
     kUpper,
     "Therm : A unit of heat energy used for natural gas. 1 therm = 100000 Btu, 1.055E+08 J, 29.31 kWh"},
    {{"TONTNT"},
     kUpper,
     "Tons of TNT : A unit of energy equal to the energy content of 1 ton TNT, equal to 1E+09 "
     "thermochemical cal, 4.184E+09 J"},
    {{"RADIATION CONSTANT (FIRST)"},
     kUpper,
     "First radiation constant (c1): The constant 2*Pi*h*c^2 of Planck's radiation law, 3.741771852E-16 "
     "W-m^2"},
    {{"RADIATION CONSTANT (SECOND)"},
     kUpper,
     "Second radiation constant (c2): The constant h*c/k of Planck's radiation law, 1.438776878E-02 m-K"},
    {{"LOSCHMIDT NUMBER"},
     kUpper,
     "Loschmidt number (n0): The number of molecules of an ideal gas in unit volume at 0 C and 1 atm, "
     "2.686780112E+25 1/m^3"},
    {{"WIEN DISPLACEMENT LAW CONSTANT"},
     kUpper,
     "Wien displacement law constant (b): Wavelength_of_Maximum_Emission * Absolute_Temperature = "
     "2.897771955E-03 m-K"},
    {{"SECTION"},
     kUpper,
     "Section : A unit of land area in US public land surveys, 1 square mile. 1 section = 640 acre, "
     "2.589988 km^2"},
    {{"GON"}, kUpper, "Gon (gon): A unit of plane angle, 1/400 of a full circle. 1 gon = 0.9 deg, 0.015708 rad"},
    {{"OCTANT"}, kUpper, "Octant : A unit of plane angle, 1/8 of a full circle. 1 octant = 45 deg, 0.785398 rad"},
    {{"SEXTANT"}, kUpper, "Sextant : A unit of plane angle, 1/6 of a full circle. 1 sextant = 60 deg, 1.047198 rad"},
    {{"ROOD"}, kUpper, "Rood : An old British unit of land area, 1/4 acre. 1 rood = 1210 sq yard, 1011.71 m^2"},
    {{"SULUNG"},
     kUpper,
     "Sulung : An old English unit of land area used in Kent, the land a team of eight oxen could plough, "
     "taken as 200 acre. 1 sulung = 809371 m^2, 80.937 hectare"},
    {{"FRANKLIN"},
     kUpper,
     "Franklin (Fr): The unit of electric charge in the CGS electrostatic system, the same as the "
     "statcoulomb. 1 Fr = 3.33564E-10 C"},
    {{"SIEMEN"},
     kUpper,
     "Siemens (S): The SI unit of electric conductance, the reciprocal of the ohm. 1 S = 1 A/V, 1 mho"},
    {{"ABMHO"},
     kUpper,
     "Abmho : The unit of conductance in the CGS electromagnetic system, the reciprocal of the abohm. 1 "
     "abmho = 1E+09 S"},
    {{"MHO"},
     kUpper,
     "Mho : The unit of electric conductance, the reciprocal of the ohm; the same as the siemens. 1 mho = "
     "1 S"},
    {{"STATMHO"},
     kUpper,
     "Statmho : The unit of conductance in the CGS electrostatic system. 1 statmho = 1.11265E-12 S"},
    {{"PLANCK"}, kUpper, "Planck length : The natural unit of length, Sqrt(h*G/(2*Pi*c^3)) = 1.616255E-35 m"},
    {{"NOX"}, kUpper, "Nox : A unit of illuminance used for very dim light. 1 nox = 1E-03 lux"},
    {{"STONE"}, kUpper, "Stone (st): A British unit of mass. 1 stone = 14 lb, 6.35029 kg"},
    {{"REYN"},
     kUpper,
     "Reyn : The unit of dynamic viscosity in the British system. 1 reyn = 1 lbf-s/in^2, 6894.76 Pa-s, "
     "68947.6 poise"},
    {{"MG"}, kUpper, "Milligram (mg): A unit of mass. 1 mg = 1/1000 gram"},
};
// Packs group A at compile time. TotalLength adds the characters of every key and text: CUP gives
// 3 for its key and 47 for its text, 50 in all. The count argument is 26, which gives 130 string
// slots, five per entry. A one-key entry fills the first and last of its five slots and leaves the
// three between them empty. Adding or removing a written entry changes both arguments with no
// other edit.
constexpr PackedDefinitions<TotalLength(kUnitsPlacedFirstWritten), std::size(kUnitsPlacedFirstWritten)>
    kUnitsPlacedFirst(kUnitsPlacedFirstWritten);

// "Exa (e)" matches the line of the prefix table: change both or neither.
constexpr Definition kPrefixWordsWritten[] = {
    {{"DECI"}, kUpper, "Deci (d): 1/10, 0.1, Standard SI Prefix"},
    {{"CENTI"}, kUpper, "Centi (c): 1/100, 0.01, Standard SI Prefix"},
    {{"MILLI"}, kUpper, "Milli (m): 1/1000, 0.001, Standard SI Prefix"},
    {{"MICRO"}, kUpper, "Micro : 1E-06, Standard SI Prefix"},
    {{"NANO"}, kUpper, "Nano (n): 1E-09, Standard SI Prefix"},
    {{"PICO"}, kUpper, "Pico (p): 1E-12, Standard SI Prefix"},
    {{"FEMTO"}, kUpper, "Femto (f): 1E-15, Standard SI Prefix"},
    {{"ATTO"}, kUpper, "Atto (a): 1E-18, Standard SI Prefix"},
    {{"ZEPTO"}, kUpper, "Zepto (z): 1E-21, Standard SI Prefix"},
    {{"YOCTO"}, kUpper, "Yocto (y): 1E-24, Standard SI Prefix"},
    {{"DECA"}, kUpper, "Deca (da): 10, Standard SI Prefix"},
    {{"HECTO"}, kUpper, "Hecto (h): 100, Standard SI Prefix"},
    {{"KILO"}, kUpper, "Kilo (k): 1000, Standard SI Prefix"},
    {{"MEGA"}, kUpper, "Mega (M): 1E+06, Standard SI Prefix"},
    {{"GIGA"}, kUpper, "Giga (G): 1E+09, Standard SI Prefix"},
    {{"TERA"}, kUpper, "Tera (T): 1E+12, Standard SI Prefix"},
    {{"PETA"}, kUpper, "Peta (P): 1E+15, Standard SI Prefix"},
    {{"EXA"}, kUpper, "Exa (e): 1E+18, Standard SI Prefix"},
    {{"ZETTA"}, kUpper, "Zetta (Z): 1E+21, Standard SI Prefix"},
    {{"YOTTA"}, kUpper, "Yotta (Y): 1E+24, Standard SI Prefix"},
};
// Packs group B the same way. It has twenty entries, each with one key, so every key count is 1
// and the texts sit in slots 4, 9 and so on up to 99. append_to pushes them in written order: the
// fractions from deci to yocto, then the multiples from deca to yotta.
constexpr PackedDefinitions<TotalLength(kPrefixWordsWritten), std::size(kPrefixWordsWritten)> kPrefixWords(
    kPrefixWordsWritten);

}  // namespace

// Called first by definition_table(), so group A's entries open the table. append_to only pushes
// to the end of out and leaves what it already holds in place.
void units_placed_first(std::vector<Definition>& out) { kUnitsPlacedFirst.append_to(out); }
// Called second, so the twenty prefix words follow group A's twenty-six entries and take table
// positions 26 to 45, counting from zero.
void prefix_words(std::vector<Definition>& out) { kPrefixWords.append_to(out); }

}  // namespace velmora::dictionary::detail
