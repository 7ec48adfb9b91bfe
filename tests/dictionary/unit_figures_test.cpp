// The figures the definitions state for units of the conversion table, checked against what
// the converter gives for the same units.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::dictionary {
namespace {

// One claim made in a definition text: converting value from one unit to the other through the
// engine gives the number stated. The stated figure must also appear in the entry's text exactly
// as written.
struct Figure {
    const char* key;  // the entry whose text states the figure
    // Not always 1. Temperature points and scale readings need other inputs, and 1E-06 reads an
    // area in square kilometres while converting to M2.
    double value;     // converted from `from` to `to`...
    const char* from;
    const char* to;
    // The figure may be a decimal, a decimal with an E exponent, or a fraction "a/b". It is
    // searched for in the text just as written.
    const char* stated;    // ...should give this, as the text writes it
    // When nonzero, it replaces the computed tolerance entirely. For example, 0.5 / 252 allows
    // half a calorie on 252, and 1e-3 on 492 allows about half a degree Rankine.
    double tolerance = 0;  // relative; 0 means the rounding of `stated`
};

// The table's factors are exact from their definitions; a whole figure a text rounds (1 atm
// = 760 mmHg, where the conventional millimetre of mercury is 1.4E-07 above the torr) is
// still held to this.
constexpr double kTableDigits = 1e-6;

// clang-format off
const Figure kFigures[] = {
    // Length
    {"FOOT", 1, "FT", "IN", "12"}, {"FOOT", 1, "FT", "M", "0.3048"},
    {"INCH", 1, "IN", "CM", "2.54"}, {"INCH", 1, "IN", "MM", "25.4"},
    {"YARD", 1, "YARD", "FT", "3"}, {"YARD", 1, "YARD", "M", "0.9144"},
    {"MILE", 1, "MILE", "FT", "5280"}, {"MILE", 1, "MILE", "YARD", "1760"}, {"MILE", 1, "MILE", "KM", "1.609344"},
    {"KILOMETRE", 1, "KM", "MILE", "0.621371"}, {"KILOMETRE", 1, "KM", "FT", "3280.84"},
    {"METRE", 1, "M", "IN", "39.3701"}, {"METRE", 1, "M", "FT", "3.28084"},
    {"CENTIMETRE", 1, "CM", "IN", "0.393701"}, {"MM", 1, "MM", "IN", "0.0393701"},
    {"MIL", 1, "MIL", "IN", "0.001"}, {"MIL", 1, "MIL", "MM", "0.0254"},
    {"MICRON", 1, "MICRON", "IN", "3.937E-05"}, {"ANGSTROM", 1, "ANGSTROM", "M", "1E-10"},
    {"FERMI", 1, "FERMI", "M", "1E-15"},
    {"ASTRONOMICAL UNIT", 1, "ASTRONOMICALUNIT", "M", "1.496E+11"},
    {"LIGHT YEAR", 1, "LIGHTYEAR", "M", "9.4607E+15"},
    {"NAUTICAL MILE", 1, "NAUTICALMILE", "M", "1852"}, {"NAUTICAL MILE", 1, "NAUTICALMILE", "FT", "6076.12"},
    {"NAUTICAL MILE", 1, "NAUTICALMILE", "MILE", "1.15078"},
    {"LIGHT YEAR", 1, "LIGHTYEAR", "ASTRONOMICALUNIT", "63241", 0.5 / 63241},
    {"CABLE", 1, "CABLE(LONG)", "FT", "720"}, {"CABLE", 1, "CABLE(SHORT)", "FT", "608"},
    {"FATHOM", 1, "FATHOM", "FT", "6"}, {"FURLONG", 1, "FURLONG", "FT", "660"},
    {"FURLONG", 1, "FURLONG", "M", "201.168"}, {"PERCH", 1, "PERCH", "FT", "16.5"},
    {"POLE", 1, "POLE", "FT", "16.5"}, {"ROD", 1, "ROD", "M", "5.0292"},
    {"LINK", 1, "LINK(ENGINEER'S)", "M", "0.3048"}, {"LINK", 1, "LINK(SURVEYOR'S)", "IN", "7.92"},
    {"LINK", 1, "LINK(SURVEYOR'S)", "M", "0.201168"}, {"PLANCK", 1, "PLANCK", "M", "1.616255E-35"},
    {"HAND", 1, "HAND", "CM", "10.16"}, {"CUBIT", 1, "CUBIT", "M", "0.508"}, {"ELL", 1, "ELL", "M", "1.143"},
    {"PACE", 1, "PACE", "M", "1.524"},
    {"POINT", 1, "PT", "MM", "0.352778"}, {"POINT", 1, "PT", "DEG", "11.25"},
    // Mass
    {"POUND", 1, "LB", "KG", "0.45359237"}, {"POUND", 1, "LB", "OZ", "16"}, {"POUND", 1, "LB", "GRAIN", "7000"},
    {"KILOGRAM", 1, "KG", "LB", "2.20462"}, {"GRAM", 1, "G", "OZ", "0.035274"},
    {"GRAM", 1, "G", "GRAIN", "15.4324"}, {"g", 1, "G", "KG", "1/1000"}, {"MG", 1, "MG", "G", "1/1000"},
    {"OUNCE", 1, "OZ", "G", "28.3495"}, {"OUNCE", 1, "OZ", "GRAIN", "437.5"},
    {"DRAM", 1, "DRAM", "G", "1.77185"}, {"DRAM", 1, "DRAM", "GRAIN", "27.34375"},
    {"GRAIN", 1, "GRAIN", "MG", "64.79891"}, {"CARAT", 1, "CARAT", "MG", "200"},
    {"STONE", 1, "STONE", "LB", "14"}, {"STONE", 1, "STONE", "KG", "6.35029"},
    {"SLUG", 1, "SLUG", "LB", "32.174"}, {"SLUG", 1, "SLUG", "KG", "14.5939"},
    {"QUINTAL", 1, "QUINTAL", "KG", "100"}, {"QUINTAL", 1, "QUINTAL", "LB", "220.462"},
    {"TON", 1, "TON", "KG", "1000"}, {"TON", 1, "TON", "LB", "2204.62"},
    {"SCRUPLES", 1, "SCRUPLE", "GRAIN", "20"}, {"SCRUPLES", 1, "SCRUPLE", "G", "1.295978"},
    {"ATOMIC MASS UNIT", 1, "AMU", "KG", "1.66E-27"},
    // Time and plane angle
    {"DAY", 1, "DAY", "HR", "24"}, {"DAY", 1, "DAY", "S", "86400"}, {"HOUR", 1, "HR", "S", "3600"},
    {"MINUTE", 1, "MIN", "S", "60"}, {"MINUTE", 1, "MIN", "RAD", "2.90888E-04"},
    {"SECOND", 1, "S", "DEG", "1/3600"}, {"SECOND", 1, "S", "RAD", "4.84814E-06"},
    {"YEAR", 1, "YEAR", "HR", "8766"}, {"YEAR", 1, "YEAR", "S", "3.15576E+07"}, {"YEAR", 1, "YEAR", "DAY", "365.25"},
    {"DEGREE", 1, "DEG", "RAD", "0.0174533"}, {"DEGREE", 1, "DEG", "MIN", "60"}, {"DEGREE", 1, "DEG", "S", "3600"},
    {"RADIAN", 1, "RAD", "DEG", "57.2958"}, {"GON", 1, "GON", "DEG", "0.9"}, {"GON", 1, "GON", "RAD", "0.015708"},
    {"GRADE", 1, "GRAD", "DEG", "0.9"}, {"REV", 1, "REV", "DEG", "360"},
    {"SEXTANT", 1, "SEXTANT", "DEG", "60"}, {"SEXTANT", 1, "SEXTANT", "RAD", "1.047198"},
    // Energy
    {"BTU", 1, "BTU", "J", "1055.06"}, {"BTU", 1, "BTU", "CAL", "252", 0.5 / 252},  // whole calories
    {"THERM", 1, "THERM", "BTU", "100000"}, {"THERM", 1, "THERM", "J", "1.055E+08"},
    {"THERM", 1, "THERM", "KWH", "29.31"}, {"QUAD", 1, "QUAD", "BTU", "1E+15"}, {"QUAD", 1, "QUAD", "J", "1.055E+18"},
    {"TONTNT", 1, "TONTNT", "J", "4.184E+09"},
    {"CALORIE", 1, "CAL", "J", "4.1868"},
    {"KWH", 1, "KWH", "J", "3.6E+06"}, {"KWH", 1, "KWH", "BTU", "3412.14"},
    {"KILOWATT HOUR", 1, "KWH", "J", "3.6E+06"}, {"ERG", 1, "ERG", "J", "1E-07"},
    {"ELECTRON VOLT", 1, "EV", "J", "1.602176634E-19"}, {"MEV", 1, "MEGA_EV", "J", "1.602177E-13"},
    {"LITREATMOSPHERE", 1, "LITREATMOSPHERE", "J", "101.325"},
    {"JOULE", 1, "J", "ERG", "1E+07"}, {"JOULE", 1, "J", "CAL", "0.239"},
    // Force
    {"NEWTON", 1, "N", "DYNE", "1E+05"}, {"NEWTON", 1, "N", "LBF", "0.224809"},
    {"LBF", 1, "LBF", "N", "4.44822"}, {"LBF", 1, "LBF", "POUNDAL", "32.174"},
    {"KIP", 1, "KIP", "LBF", "1000"}, {"KIP", 1, "KIP", "N", "4448.22"},
    {"KGF", 1, "KGF", "N", "9.80665"}, {"KGF", 1, "KGF", "LBF", "2.20462"},
    {"POUNDAL", 1, "POUNDAL", "N", "0.138255"}, {"POUNDAL", 1, "POUNDAL", "LBF", "0.031081"},
    {"DYNE", 1, "DYNE", "N", "1E-05"},
    // Pressure
    {"ATM", 1, "ATM", "PA", "101325"}, {"ATM", 1, "ATM", "BAR", "1.01325"},
    {"ATM", 1, "ATM", "PSI", "14.6959"}, {"ATM", 1, "ATM", "MMHG", "760"},
    {"BAR", 1, "BAR", "PA", "1E+05"}, {"BAR", 1, "BAR", "ATM", "0.986923"}, {"BAR", 1, "BAR", "PSI", "14.5038"},
    {"PSI", 1, "PSI", "PA", "6894.76"}, {"PSI", 1, "PSI", "ATM", "0.068046"},
    {"KSI", 1, "KSI", "PSI", "1000"}, {"KSI", 1, "KSI", "PA", "6.89476E+06"},
    {"PASCAL", 1, "PA", "BAR", "1E-05"}, {"PASCAL", 1, "PA", "PSI", "1.45038E-04"},
    {"MMHG", 1, "MMHG", "PA", "133.322"}, {"MMHG", 1, "MMHG", "ATM", "1/760"},
    {"MMWATER", 1, "MMWATER", "PA", "9.80665"}, {"MMWATER", 1, "MMWATER", "MMHG", "0.0735559"},
    {"TORR", 1, "TORR", "PA", "133.322"},
    // Volume
    {"LITRE", 1, "LIT", "CC", "1000"}, {"LITRE", 1, "LIT", "M3", "1E-03"},
    {"LITRE", 1, "LIT", "GAL", "0.264172"}, {"LITRE", 1, "LIT", "UKGAL", "0.219969"},
    {"ML", 1, "ML", "LIT", "1/1000"}, {"ML", 1, "ML", "M3", "1E-06"}, {"CC", 1, "CC", "M3", "1E-06"},
    {"GALLON", 1, "GAL", "OZF", "128"}, {"GALLON", 1, "GAL", "LIT", "3.785412"},
    {"GALLON", 1, "UKGAL", "LIT", "4.54609"}, {"GALLON", 1, "UKGAL", "GAL", "1.20095"},
    {"OZF", 1, "OZF", "ML", "29.5735"}, {"OZF", 1, "OZF", "GAL", "1/128"},
    {"PINT", 1, "PINT", "GAL", "1/8"}, {"PINT", 1, "PINT", "OZF", "16"}, {"PINT", 1, "PINT", "LIT", "0.473176"},
    {"QUART", 1, "QUART", "GAL", "1/4"}, {"QUART", 1, "QUART", "LIT", "0.946353"},
    {"BARREL", 1, "BARREL", "GAL", "42"}, {"BARREL", 1, "BARREL", "LIT", "158.987"},
    {"TEA SPOON", 1, "TEASPOON", "ML", "5"}, {"TABLE SPOON", 1, "TABLESPOON", "ML", "15"},
    {"TABLE SPOON", 1, "TABLESPOON", "TEASPOON", "3"}, {"STERE", 1, "STERE", "CFT", "35.3147"},
    {"BUCKET", 1, "BUCKET", "UKGAL", "4"}, {"BUCKET", 1, "BUCKET", "LIT", "18.1844"},
    // Power
    {"HORSEPOWER", 1, "HP", "W", "745.7"}, {"KILOWATT", 1, "KILO_W", "W", "1000"},
    {"MW", 1, "MEGA_W", "KILO_W", "1000"}, {"TON REFRIGERATION", 1, "TR", "W", "3516.85"},
    // Electricity and magnetism
    {"OHM", 1, "OHM", "ABOHM", "1E+09"}, {"FARAD", 1, "FARAD", "ABFARAD", "1E-09"},
    {"FARAD", 1, "FARAD", "STATFARAD", "8.98755E+11"}, {"HENRY", 1, "HENRY", "ABHENRY", "1E+09"},
    {"COULOUMB", 1, "COUL", "ABCOUL", "0.1"}, {"COULOUMB", 1, "COUL", "STATCOUL", "2.99792458E+09"},
    {"FRANKLIN", 1, "FRANKLIN", "COUL", "3.33564E-10"}, {"AMPHR", 1, "AMPHR", "COUL", "3600"},
    {"FARADAY", 1, "FARADAY", "COUL", "96485.33"}, {"AMPERE", 1, "AMP", "ABAMP", "0.1"},
    {"VOLT", 1, "VOLT", "ABVOLT", "1E+08"}, {"ABMHO", 1, "ABMHO", "SIEMEN", "1E+09"},
    {"STATMHO", 1, "STATMHO", "SIEMEN", "1.11265E-12"},
    {"WEBER", 1, "WEBER", "MAXWELL", "1E+08"}, {"MAXWELL", 1, "MAXWELL", "WEBER", "1E-08"},
    {"KILOLINE", 1, "KILOLINE", "MAXWELL", "1000"}, {"KILOLINE", 1, "KILOLINE", "WEBER", "1E-05"},
    {"LINE", 1, "LINE", "WEBER", "1E-08"}, {"GAMMA", 1, "GAMMA", "GAUSS", "1E-05"},
    {"GILBERT", 1, "GILBERT", "AMPTURNS", "0.795775"},
    // Light
    {"LUX", 1, "LUX", "FTCANDLE", "0.092903"}, {"FOOTCANDLE", 1, "FTCANDLE", "LUX", "10.7639"},
    {"PHOT", 1, "PHOT", "LUX", "1E+04"}, {"NOX", 1, "NOX", "LUX", "1E-03"},
    {"NIT", 1, "NIT", "STILB", "1E-04"}, {"STILB", 1, "STILB", "NIT", "1E+04"},
    {"APOSTILB", 1, "APOSTILB", "NIT", "0.31831"}, {"APOSTILB", 1, "APOSTILB", "LAMBERT", "1E-04"},
    {"LAMBERT", 1, "LAMBERT", "NIT", "3183.1"},
    // Area
    {"ACRE", 1, "ACRE", "SFT", "43560"}, {"ACRE", 1, "ACRE", "SQYARD", "4840"}, {"ACRE", 1, "ACRE", "M2", "4046.86"},
    {"ARE", 1, "ARE", "M2", "100"}, {"ARE", 1, "ARE", "HECTARE", "0.01"},
    {"HECTARE", 1, "HECTARE", "M2", "10000"}, {"HECTARE", 1, "HECTARE", "ARE", "100"},
    {"HECTARE", 1, "HECTARE", "ACRE", "2.47105"}, {"ROOD", 1, "ROOD", "SQYARD", "1210"},
    {"ROOD", 1, "ROOD", "M2", "1011.71"}, {"SULUNG", 1, "SULUNG", "ACRE", "200"},
    {"SULUNG", 1, "SULUNG", "M2", "809371"},
    {"TOWNSHIP", 1E-06, "TOWNSHIP", "M2", "93.2396"},  // the text gives km^2
    {"DARCY", 1, "DARCY", "M2", "9.869233E-13"}, {"BARN", 1, "BARN", "M2", "1E-28"},
    // Viscosity
    {"POISE", 1, "POISE", "POISUELLE", "0.1"}, {"POISE", 1, "POISE", "CENTI_POISE", "100"},
    {"POISUELLE", 1, "POISUELLE", "POISE", "10"},
    {"REYN", 1, "REYN", "POISE", "68947.6"}, {"REYN", 1, "REYN", "POISUELLE", "6894.76"},
    {"CENTIPOISE", 1, "CENTI_POISE", "POISE", "0.01"}, {"CENTIPOISE", 1, "CENTI_POISE", "POISUELLE", "0.001"},
    {"STOKE", 1, "STOKE", "CENTI_STOKE", "100"},
    // Radioactivity and amount
    {"CURIE", 1, "CURIE", "BECQUEREL", "3.7E+10"}, {"BECQUEREL", 1, "BECQUEREL", "CURIE", "2.7027E-11"},
    {"RUTHERFORD", 1, "RUTHERFORD", "BECQUEREL", "1E+06"}, {"RUTHERFORD", 1, "RUTHERFORD", "CURIE", "1/37000"},
    {"MOLE", 1, "MOLE", "UNITS", "6.02214076E+23"},
    // Temperature points, through the absolute scales
    {"K", 0, "C", "K", "273.15"}, {"K", 100, "C", "K", "373.15"}, {"KELVIN", 0, "C", "K", "273.15"},
    {"CELSIUS", 0, "C", "K", "273.15"}, {"RANKINE", 0, "F", "R", "459.67"},
    {"R", 32, "F", "R", "492", 1e-3}, {"R", 212, "F", "R", "672", 1e-3},  // whole degrees
    // Gravity in compound units
    {"g", 9.80665, "M/S^2", "FT/S^2", "32.174"}, {"ACC. DUE TO GRAVITY", 9.80665, "M/S^2", "FT/S^2", "32.174"},
    {"CUP", 1, "CUP", "CC", "236.6"}, {"CUP", 1, "CUP", "OZF", "8"},
    {"BARLEYCORN", 1, "BARLEYCORN", "MM", "8.4667"}, {"EM", 1, "EM", "MM", "4.2333"},
    // Under the symbols and names the texts use
    {"METRE", 1, "METRE", "IN", "39.3701"}, {"METRE", 1, "METERS", "FEET", "3.28084"},
    {"INCH", 1, "INCH", "CM", "2.54"}, {"FOOT", 1, "FEET", "INCHES", "12"}, {"YARD", 1, "YD", "FT", "3"},
    {"MILE", 1, "MILES", "FT", "5280"}, {"KILOMETRE", 1, "KILOMETRE", "MI", "0.621371"},
    {"ANGSTROM", 1, "ANG", "M", "1E-10"}, {"MICRON", 1, "UM", "M", "1E-06"},
    {"ASTRONOMICAL UNIT", 1, "AU", "M", "1.496E+11"}, {"NAUTICAL MILE", 1, "NMI", "M", "1852"},
    {"LIGHT YEAR", 1, "LY", "M", "9.4607E+15"}, {"LIGHT YEAR", 1, "LIGHT YEAR", "PC", "0.306601"},
    {"PARSEC", 1, "PC", "M", "3.08568E+16"}, {"PARSEC", 1, "PARSEC", "LY", "3.26156"},
    {"PARSEC", 1, "PC", "AU", "206265", 0.5 / 206265},
    {"LEAGUE", 1, "LEAGUE", "MILE", "3"}, {"LEAGUE", 1, "LEAGUE", "KM", "4.828"},
    {"CHAIN", 1, "CHAIN", "FT", "66"}, {"CHAIN", 1, "CHAIN", "YARD", "22"}, {"CHAIN", 1, "CHAIN", "M", "20.1168"},
    {"SPAN", 1, "SPAN", "IN", "9"}, {"SPAN", 1, "SPAN", "CM", "22.86"},
    {"BOLT", 1, "BOLT", "YARD", "40"}, {"BOLT", 1, "BOLT", "M", "36.576"},
    {"SKEIN", 1, "SKEIN", "YARD", "120"}, {"SKEIN", 1, "SKEIN", "M", "109.728"},
    {"POUND", 1, "POUNDS", "OUNCES", "16"}, {"KILOGRAM", 1, "KILOGRAM", "LB", "2.20462"},
    {"GRAM", 1, "GRAMS", "GRAIN", "15.4324"}, {"CARAT", 1, "CT", "MG", "200"},
    {"OUNCE", 1, "OZT", "GRAIN", "480"}, {"OUNCE", 1, "OZ(TROY)", "G", "31.1035"},
    {"TON", 1, "TON(SHORT)", "LB", "2000"}, {"TON", 1, "SHORTTON", "KG", "907.185"},
    {"TON", 1, "TON(LONG)", "LB", "2240"}, {"TON", 1, "LONGTON", "KG", "1016.05"},
    {"DALTON", 1, "DALTON", "KG", "1.66053907E-27"}, {"E.M.U.", 1, "EMU", "KG", "9.1093837E-31"},
    {"DAY", 1, "DAYS", "SECONDS", "86400"}, {"HOUR", 1, "HOUR", "MINUTES", "60"}, {"HOUR", 1, "H", "SEC", "3600"},
    {"YEAR", 1, "YEARS", "HOURS", "8766"}, {"EON", 1, "EON", "YEARS", "1E+09"},
    {"RADIAN", 1, "RADIAN", "DEGREES", "57.2958"}, {"OCTANT", 1, "OCTANT", "DEG", "45"},
    {"OCTANT", 1, "OCTANT", "RAD", "0.785398"}, {"CENTRAD", 1, "CENTRAD", "DEG", "0.572958"},
    {"JOULE", 1, "JOULE", "ERG", "1E+07"}, {"CALORIE", 1, "CALORIE", "JOULES", "4.1868"},
    {"KILOWATT HOUR", 1, "KILOWATT HOUR", "J", "3.6E+06"}, {"KILOWATT HOUR", 1, "KWH", "KCAL", "859.845"},
    {"MEV", 1, "MEV", "J", "1.602177E-13"}, {"ELECTRON VOLT", 1, "ELECTRON VOLT", "J", "1.602176634E-19"},
    {"NEWTON", 1, "NEWTON", "DYN", "1E+05"}, {"POUNDAL", 1, "PDL", "N", "0.138255"},
    {"PASCAL", 1, "PASCAL", "BAR", "1E-05"}, {"BARYL", 1, "BARYL", "PA", "0.1"}, {"BARYL", 1, "BARYE", "BAR", "1E-06"},
    {"VAC", 1, "VAC", "MBAR", "1"}, {"VAC", 1, "VAC", "PA", "100"},
    {"LITRE", 1, "L", "CC", "1000"}, {"LITRE", 1, "LITRES", "GALLONS", "0.264172"},
    {"ML", 1, "MILLILITRE", "CC", "1"}, {"GALLON", 1, "GALLON", "OZF", "128"},
    {"BUSHEL", 1, "BUSHEL", "LITRE", "35.2391"}, {"BUSHEL", 1, "BU", "CFT", "1.24446"},
    {"PECK", 1, "PECK", "L", "8.80977"}, {"HOGSHEAD", 1, "HOGSHEAD", "GAL", "63"},
    {"HOGSHEAD", 1, "HHD", "LITRE", "238.481"}, {"OZF", 1, "UKOZF", "ML", "28.4131"},
    {"PINT", 1, "UKPINT", "LITRE", "0.568261"}, {"QUART", 1, "UKQUART", "LITRE", "1.13652"},
    {"BUSHEL", 1, "UKBUSHEL", "LITRE", "36.3687"},
    {"WATT", 1, "WATT", "W", "1"}, {"KILOWATT", 1, "KW", "W", "1000"}, {"MW", 1, "MW", "KW", "1000"},
    {"HORSEPOWER", 1, "HORSEPOWER", "W", "745.7"}, {"HORSEPOWER", 1, "HP(METRIC)", "W", "735.499"},
    {"LUSEC", 1, "LUSEC", "W", "1.33322E-04"}, {"CLUSEC", 1, "CLUSEC", "W", "1.33322E-06"},
    {"JAR", 1, "JAR", "FARAD", "1.111E-09"}, {"AMPHR", 1, "AH", "COULOMB", "3600"},
    {"AMPERE", 1, "A", "ABAMPERE", "0.1"}, {"VOLT", 1, "V", "ABVOLT", "1E+08"},
    {"TESLA", 1, "TESLA", "GAUSS", "1E+04"}, {"TESLA", 1, "T", "GS", "1E+04"}, {"GAUSS", 1, "GS", "TESLA", "1E-04"},
    {"MAXWELL", 1, "MX", "WB", "1E-08"}, {"SIEMEN", 1, "SIEMENS", "MHO", "1"},
    {"LUX", 1, "LX", "FC", "0.092903"}, {"FOOTCANDLE", 1, "FC", "LUX", "10.7639"},
    {"STILB", 1, "SB", "NIT", "1E+04"}, {"LAMBERT", 1, "L", "NIT", "3183.1"},
    {"SECTION", 1, "SECTION", "ACRE", "640"}, {"SECTION", 1E-06, "SECTION", "M2", "2.589988"},
    {"CENTARE", 1, "CENTARE", "M2", "1"}, {"CENTARE", 1, "CENTARE", "SFT", "10.7639"},
    {"HECTARE", 1, "HA", "ACRE", "2.47105"},
    {"STOKE", 1, "STOKES", "CST", "100"}, {"CENTIPOISE", 1, "CP", "POISE", "0.01"},
    {"POISUELLE", 1, "POISEUILLE", "POISE", "10"},
    {"CURIE", 1, "CI", "BQ", "3.7E+10"}, {"BECQUEREL", 1, "BQ", "CI", "2.7027E-11"},
    {"GRAY", 1, "GRAY", "RAD(DOSE)", "100"}, {"SIEVERT", 1, "SV", "REM", "100"},
    {"FRESNEL", 1, "FRESNEL", "HZ", "1E+12"}, {"MOLE", 1, "MOL", "UNITS", "6.02214076E+23"},
    // Scales, through the engine's scale step
    {"AWG", 12, "AWG", "MM", "2.053"}, {"AWG", 12, "AWG", "MM^2", "3.309"}, {"AWG", -3, "AWG", "KCMIL", "211.6"},
    {"STANDARD WIRE GAUGE", 10, "SWG", "MM", "3.251"}, {"DBM", 20, "DBM", "MILLI_W", "100"},
    {"DBU", 0, "DBU", "V", "0.774597"}, {"DBV", 0, "DBV", "DBU", "2.2185"}, {"DBUV", 60, "DBUV", "MILLI_V", "1"},
    {"API GRAVITY", 35, "API", "KG/M^3", "849.01"}, {"API GRAVITY", 35, "API", "SG", "0.8498"},
    {"BAUME", 20, "BAUME HEAVY", "SG", "1.16"}, {"TWADDELL", 100, "TWADDELL", "SG", "1.5"},
    {"BRIX", 12, "BRIX", "KG/M^3", "1045.40"}, {"SAYBOLT UNIVERSAL SECOND", 100, "SUS", "CST", "20.52"},
    {"SAYBOLT FUROL SECOND", 100, "SFS", "CST", "211.2"}, {"PSIG", 100, "PSIG", "KPA", "790.80"},
    {"STANDARD CUBIC FOOT", 1, "SCF", "MOL", "1.19529"}, {"STANDARD CUBIC FOOT", 1, "MMSCFD", "NM^3/DAY", "26791.2"},
    {"NORMAL CUBIC METRE", 1, "NM^3", "SCF", "37.326"}, {"STANDARD CUBIC METRE", 1, "SM^3", "NM^3", "0.947943"},
};

// clang-format on

double parse(std::string_view text) {
    double number = 0;
    // from_chars accepts a sign in the exponent ("E+07") but not a leading '+'. It stops at the
    // first character it cannot read, such as '/'.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be read without error. After a failure the partly parsed number is still
    // returned, so the caller's comparison also runs and reports.
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "figure \"" << text << "\"";
    return number;
}

// "a/b" or a decimal number, possibly with an exponent.
double stated_number(std::string_view stated) {
    const std::size_t slash = stated.find('/');
    // A fraction is parsed as numerator over denominator: "1/3600" gives 1 / 3600. The other
    // figures pass straight to parse.
    if (slash != std::string_view::npos) return parse(stated.substr(0, slash)) / parse(stated.substr(slash + 1));
    return parse(stated);
}

// Half a unit of the last decimal written, relative to the figure; whole numbers and
// fractions are exact.
double rounding_of(std::string_view stated) {
    const std::size_t point = stated.find('.');
    // Figures without a point, such as "5280", "1E-10" and "1/760", count as exact here. They fall
    // back to kTableDigits in tolerance().
    if (point == std::string_view::npos) return 0;
    const std::size_t exponent = std::min(stated.find('E'), stated.size());
    // These are the digits between the point and the E (or the end). In "3.28084" the point is at
    // 1 and the end at 7, so there are 5 decimals.
    const auto decimals = static_cast<int>(exponent - point - 1);
    const double mantissa = parse(stated.substr(0, exponent));
    // The half unit is divided by the mantissa alone, because the exponent scales the half unit
    // and the value alike and cancels out of a relative bound. "3.28084" gives 0.5e-5 / 3.28084,
    // about 1.52e-6, and "1.496E+11" gives 0.5e-3 / 1.496, about 3.34e-4.
    return 0.5 * std::pow(10.0, -decimals) / std::abs(mantissa);
}

class UnitFigures : public ::testing::Test {
protected:
    double convert(const Figure& figure) {
        // The figure's value is converted between the two unit names. LeadingNumber turns the
        // converter's result back into a double for comparison.
        return engine::LeadingNumber(converter_.GetResult(figure.value, figure.from, figure.to));
    }
    double tolerance(const Figure& figure) const {
        if (figure.tolerance > 0) return figure.tolerance;
        // The tolerance is the larger of the figure's own rounding and the table floor. "0.621371"
        // gives 0.5e-6 / 0.621371, about 8.0e-7, so 1e-6 is used, while "0.3048" gives about
        // 1.64e-4.
        return std::max(kTableDigits, rounding_of(figure.stated));
    }
    static std::string describe(const Figure& figure) {
        // std::to_string prints six decimals, so a trace reads like "FOOT: 1.000000 FT -> M =
        // 0.3048".
        return std::string(figure.key) + ": " + std::to_string(figure.value) + " " + figure.from + " -> " + figure.to +
               " = " + figure.stated;
    }
    static bool text_states(const Figure& figure) {
        const auto text = FindDefinition(figure.key);
        // A missing entry gives false, not an error, and so does a text without the figure. The
        // caller asserts on the result.
        return text && text->find(figure.stated) != std::string_view::npos;
    }

private:
    // table_ and context_ are declared before converter_. Members are built in declaration order,
    // so both exist before converter_ is constructed with them.
    engine::UnitTable table_;
    engine::FixedContext context_{"Length"};
    engine::Converter converter_{table_, context_};
};

TEST_F(UnitFigures, AgreeWithTheConversionTable) {
    for (const Figure& figure : kFigures) {
        SCOPED_TRACE(describe(figure));
        // An assertion here ends the whole test at the first figure its entry does not state, so
        // later figures go unchecked until it is put right.
        ASSERT_TRUE(text_states(figure));
        const double want = stated_number(figure.stated);
        const double got = convert(figure);
        // The bound is relative to the stated figure: |got - want| <= tolerance * |want|. For the
        // light year in astronomical units, the tolerance 0.5 / 63241 times 63241 allows 0.5
        // either way, so whole-number rounding passes.
        EXPECT_LE(std::abs(got - want), tolerance(figure) * std::abs(want)) << "converter gives " << got;
    }
}

}  // namespace
}  // namespace velmora::dictionary
