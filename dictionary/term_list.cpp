/*
 * Holds the fixed list of dictionary terms and hands it out as a read-only span. The forgiving
 * lookup walks it in the order written, once for a case-insensitive match and again to find the
 * terms the typed text begins, contains or nearly matches. List order therefore decides which of
 * two terms differing only in case a trimmed or re-cased text reaches first. It also breaks ties
 * in the ranking of closest terms.
 */
#include "dictionary/term_list.h"

#include <iterator>
#include <string_view>

namespace velmora::dictionary {
namespace {

// Entries that differ only in letter case ("G" and "g", "H" and "h", "K" and "k", "Kip" and "kip")
// are separate terms. Whichever is listed first is the one a case-insensitive match returns: " g "
// fails the exact lookup because of its blanks, then meets "G" before "g" and shows "G". Keep such
// pairs in their present order unless that answer should change.
constexpr std::string_view kTerms[] = {
    "a", "a.m.u.", "a.u.", "abamp", "abampere", "Abmho", "Acc. due to gravity", "Acoustic velocity",
    "Acre", "Al", "Alfven number", "American wire gauge", "amp", "Ampere", "Ampere-turn", "Amphr",
    "Ampturn", "ang", "Angstrom", "API", "API gravity", "Apostilb", "Are", "asb",
    "Astronomical unit", "At", "Atm", "Atomic mass unit", "Atto", "Avogadro number", "AWG", "Bar",
    "barg", "Barleycorn", "Barn", "Barrel", "Baryl", "Baud", "Baume", "Baume heavy", "Baume light",
    "Becquerel", "Bi", "Biot number", "Bohr magneton", "Bolt", "Boltzmann constant", "bq",
    "Brewster", "British Thermal Unit", "Brix", "BTU", "Bucket", "Bushel", "Byte", "c", "Cable",
    "cal", "Calorie", "Candela", "Candle", "Carat", "cc", "cd", "Centare", "Centi", "Centigrade",
    "Centimetre", "Centipoise", "Centrad", "Cetane number", "Chain", "Ci", "Clusec", "cm", "Co",
    "Compton wavelength of electron", "Compton wavelength of proton", "coul", "Couloumb",
    "Cowling number", "ct", "Cubit", "Cumec", "Cup", "Curie", "Cusec", "D", "Dalton", "Darcy",
    "Day", "db", "dBm", "dBmV", "dBu", "dBuV", "dBV", "dBW", "Debye", "Deca", "Deci", "Decibel",
    "deg", "Degree", "Dioptre", "Dram", "Dyne", "e", "e.m.u.", "Electron charge",
    "Electron magneton", "Electron mass unit", "Electron volt", "Ell", "Eon", "Eu", "Euler number",
    "eV", "Exa", "f", "Fanning friction factor", "Faraday constant", "Femto",
    "First Bohr radius of hydrogen", "Fo", "Fourier number", "Fr", "Franklin", "Froude number",
    "Furlong", "G", "g", "Gal", "Galileo", "Gallon", "Gauge pressure", "Giga", "Gon", "Gr", "grad",
    "Grade", "Graetz number", "Grain", "Gram", "Grashof number", "Gravitational constant", "Gray",
    "Gs", "Gy", "Gz", "H", "h", "Ha", "Hand", "Hartmann number", "He", "Hectare", "Hecto",
    "Hedstrom number", "Henry", "Hertz", "Hogshead", "Horsepower", "Hour", "hp", "hr", "Hz", "in",
    "Inch", "J", "Jar", "Joule", "K", "k", "kcmil", "Kelvin", "kg", "kgf", "Kilo", "Kilogram",
    "Kiloline", "Kilometre", "Kilowatt hour", "Kip", "kip", "km", "Kn", "Knot", "Knudsen number",
    "kPag", "ksi", "KWH", "L", "Lambert", "lb", "lbf", "Le", "League", "Lewis number", "Light year",
    "Line", "Link", "lit", "Litre", "lm", "Loschmidt number", "Ludolf's number", "Lumen", "Lusec",
    "Lux", "lx", "ly", "m", "Ma", "Mach number", "Magic numbers", "Magneton", "Mass of electron",
    "Mass of neutron", "Mass of proton", "Maxwell", "MCM", "Me (mass of electron)", "Mega", "Metre",
    "MeV", "mg", "Mho", "Micro", "Micron", "Mil", "Mile", "Mile (nautical)", "Milli", "min",
    "Minute", "mL", "mm", "mmHg", "MMSCFD", "mmWater", "mol", "Mole", "Mp (mass of proton)", "Mx",
    "N", "Nano", "Nautical mile", "Neper", "Newton", "Nit", "Nominal pipe size",
    "Normal cubic metre", "Nox", "Np", "NPS", "nt", "Nu", "Nusselt number", "Octane number",
    "Octant", "oe", "Oersted", "Ohm", "Ounce", "oz", "ozf", "Pa", "Pace", "Parsec", "Pascal", "pc",
    "pdl", "Pe", "Peck", "Peclet number", "Perch", "Permeability of free space",
    "Permittivity of free space", "Peta", "pH value", "Phot", "Pi", "Pico", "Pint", "Pipe schedule",
    "Planck", "Planck's constant", "Point", "Poise", "Poisuelle", "Pole", "Pound", "Poundal", "ppm",
    "Pr", "Prandtl number", "Prefixes", "Proton magneton", "psi", "psig", "pt", "qrt", "Quad",
    "Quart", "Quintal", "R", "Ra", "rad", "Radian", "Radiation constant (first)",
    "Radiation constant (second)", "Rankine", "Rayleigh number", "Re", "Rem", "Rev", "Reyn",
    "Reynolds number", "Reynolds number (magnetic)", "Rhe", "Rod", "Roentgen", "Rood", "Rutherford",
    "Rydberg constant", "Saybolt Furol second", "Saybolt Universal second", "Sc", "sccm", "SCF",
    "SCFM", "Schmidt number", "Scruples", "sec", "Second", "Section", "Sextant", "SFS", "Sh",
    "Sherwood number", "SI Prefixes", "Siemen", "Sievert", "Skein", "slb", "SLPM", "Slug", "Span",
    "Speed of light", "Sr", "SSF", "SSU", "St", "Standard cubic foot", "Standard cubic metre",
    "Standard litre per minute", "Standard wire gauge", "Stanton number", "Statmho",
    "Stefan-Boltzmann constant", "Steradian", "Stere", "Stilb", "Stoke", "Stone", "Strouhal number",
    "Sulung", "SUS", "sv", "SWG", "T", "Table spoon", "Tea spoon", "Tera", "Tesla", "Therm", "Ton",
    "Ton Refrigeration", "TonTNT", "Torr", "Township", "TR", "Twaddell", "Universal gas constant",
    "V", "Vac", "Volt", "W", "Watt", "Wb", "Weber", "Weber number",
    "Wien displacement law constant", "Yard", "Year", "Yocto", "Yotta", "Zepto", "Zetta",
};

// Stops the build when the array's element count differs from 400, so adding or removing a term
// means changing this number as well.
static_assert(std::size(kTerms) == 400);

}  // namespace

// The span views a static array of string literals, so the span and every string_view taken from
// it stay valid for the whole run; callers may keep them without copying.
std::span<const std::string_view> DictionaryTerms() { return kTerms; }

}  // namespace velmora::dictionary
