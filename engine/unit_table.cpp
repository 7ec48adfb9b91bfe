#include "engine/unit_table.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>

#include "engine/constants.h"
#include "engine/currency_codes.h"
#include "engine/grammar.h"

namespace velmora::engine {
namespace {

struct Row {
    const char* name;
    double factor;
};

// Further constants the factors are built from, exact by definition: the international
// table Btu in joules, the US gallon in litres (231 in^3), the pound per square inch in
// pascals, the pound-force in newtons and the conventional millimetre of mercury
// (13595.1 kg/m^3 under standard gravity) in pascals.
constexpr double kBtu = 1055.05585262;
constexpr double kGallon = 3.785411784;
constexpr double kUkGallon = 4.54609;
constexpr double kPsi = kPound * kStandardGravity / (0.0254 * 0.0254);  // pascals
constexpr double kPoundForce = kPound * kStandardGravity;               // newtons
constexpr double kMmHg = 13595.1 * kStandardGravity / 1000;             // pascals
constexpr double kParsec = 149597870700 * 648000 / kPi;                 // metres: 648000 / pi au
constexpr double kBushel = 2150.42 * 0.016387064;                       // litres: the US bushel, 2150.42 in^3
constexpr double kCubicFoot = 0.3048 * 0.3048 * 0.3048 * 1000;          // litres

// x to a small whole power at compile time, multiplied from the left: for every power written
// here (squares and the cube of 0.3048, powers of 2) that is the correctly rounded power.
constexpr double power(double x, int n) {
    double r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

// Factors are written as their expressions, evaluated in double from left to
// right, so 1 / 63360 / 1.15 is (1 / 63360) / 1.15.
// Each group lists its first names, then under "further names" the symbols, spellings,
// plurals and units engineers also type. None of the further names is a first name of any
// group, so every pair of first names resolves in the group it always did; a symbol of two
// units (T, H, L) stands in both groups and the other name of the pair picks one.
constexpr std::initializer_list<Row> kGroups[kGroupCount + 1] = {
    {},
    // Group 1: length, base IN. A barleycorn is 1/3 in and an em (pica) 1/6 in,
    // so an inch holds 3 and 6 of them.
    {{"IN", 1},
     {"MIL", 1000},
     {"PT", 72},
     {"FT", 1.0 / 12},
     {"MM", 25.4},
     {"CM", 2.54},
     {"M", 0.0254},
     {"MILE", 1.0 / 63360},
     {"KM", 1.609344 / 63360},
     {"YARD", 1.0 / 36},
     {"ANGSTROM", 0.0254 / 1E-10},
     {"MICRON", 0.0254 / 1E-06},
     {"ASTRONOMICALUNIT", 0.0254 / 149597870700},
     {"LIGHTYEAR", 0.0254 / (365.25 * 86400 * kSpeedOfLight)},
     {"NAUTICALMILE", 0.0254 / 1852},
     {"PLANCK", 0.0254 / 1.616255E-35},
     {"CABLE(LONG)", 1.0 / 8640},
     {"CABLE(SHORT)", 1.0 / 7296},
     {"EM", 6},
     {"FATHOM", 1.0 / 72},
     {"FURLONG", 1.0 / 7920},
     {"PERCH", 1.0 / 198},
     {"POLE", 1.0 / 198},
     {"ROD", 1.0 / 198},
     {"LINK(ENGINEER'S)", 1.0 / 12},
     {"LINK(SURVEYOR'S)", 1 / 7.92},
     {"BARLEYCORN", 3},
     {"HAND", 1.0 / 4},
     {"CUBIT", 1.0 / 20},
     {"ELL", 1.0 / 45},
     {"FERMI", 0.0254 / 1E-15},
     {"STEP", 1.0 / 30},
     {"PACE", 1.0 / 60},
     {"PICA", 6},
     // further names
     {"METRE", 0.0254},
     {"METER", 0.0254},
     {"METRES", 0.0254},
     {"METERS", 0.0254},
     {"INCH", 1},
     {"INCHES", 1},
     {"FOOT", 1.0 / 12},
     {"FEET", 1.0 / 12},
     {"MILES", 1.0 / 63360},
     {"MI", 1.0 / 63360},
     {"YD", 1.0 / 36},
     {"YARDS", 1.0 / 36},
     {"KILOMETRE", 0.0254 / 1000},
     {"KILOMETER", 0.0254 / 1000},
     {"KILOMETRES", 0.0254 / 1000},
     {"KILOMETERS", 0.0254 / 1000},
     {"CENTIMETRE", 2.54},
     {"CENTIMETER", 2.54},
     {"MILLIMETRE", 25.4},
     {"MILLIMETER", 25.4},
     {"UM", 0.0254 / 1E-06},
     {"MICROMETRE", 0.0254 / 1E-06},
     {"MICROMETER", 0.0254 / 1E-06},
     {"NM", 0.0254 / 1E-09},
     {"NANOMETRE", 0.0254 / 1E-09},
     {"NANOMETER", 0.0254 / 1E-09},
     {"NMI", 0.0254 / 1852},
     {"NAUTICAL MILE", 0.0254 / 1852},
     {"ANG", 0.0254 / 1E-10},
     {"AU", 0.0254 / 149597870700},
     {"ASTRONOMICAL UNIT", 0.0254 / 149597870700},
     {"LY", 0.0254 / (365.25 * 86400 * kSpeedOfLight)},
     {"LIGHT YEAR", 0.0254 / (365.25 * 86400 * kSpeedOfLight)},
     {"PC", 0.0254 / kParsec},
     {"PARSEC", 0.0254 / kParsec},
     {"LEAGUE", 1.0 / (3 * 63360)},
     {"CHAIN", 1.0 / 792},
     {"SPAN", 1.0 / 9},
     {"BOLT", 1.0 / 1440},
     {"SKEIN", 1.0 / 4320},
     {"POINT", 72},
     {"FT(US)", 0.0254 * 3937 / 1200},
     {"SURVEYFOOT", 0.0254 * 3937 / 1200},
     {"MILE(US)", 0.0254 * 3937 / 6336000},
     {"SURVEYMILE", 0.0254 * 3937 / 6336000},
     {"MILE (NAUTICAL)", 0.0254 / 1852},
     {"A.U.", 0.0254 / 149597870700},
     // The US survey foot, 1200/3937 m, and the mile of 5280 of them.
     {"US SURVEY FOOT", 0.0254 * 3937 / 1200},
     {"US SURVEY FEET", 0.0254 * 3937 / 1200},
     {"SURVEY FOOT", 0.0254 * 3937 / 1200},
     {"SURVEY FEET", 0.0254 * 3937 / 1200},
     {"FTUS", 0.0254 * 3937 / 1200},
     {"US SURVEY MILE", 0.0254 * 3937 / 6336000},
     {"SURVEY MILE", 0.0254 * 3937 / 6336000},
     // Gunter's chain (66 ft) and its link (1/100 chain), as surveyors abbreviate them.
     {"CH", 1.0 / 792},
     {"LINK", 1 / 7.92},
     {"LI", 1 / 7.92},
     {"FUR", 1.0 / 7920}},
    // Group 2: mass, base LB. The kilogram is 1 / 0.45359237 pound; the slug is
    // 1 lbf s^2/ft (gn / 0.3048 lb), the pound 16 ounces, 256 avoirdupois drams and 7000 grains.
    {{"LB", 1},
     {"KG", kPound},
     {"G", 453.59237},
     {"MG", 453592.37},
     {"TON", kPound / 1000},
     {"SLUG", 0.3048 / kStandardGravity},
     {"OZ", 16},
     {"AMU", kPound / 1.66053906660E-27},
     {"STONE", 1.0 / 14},
     {"CARAT", 453592.37 / 200},
     {"DRAM", 256},
     {"GRAIN", 7000},
     {"QUINTAL", kPound / 100},
     {"SCRUPLE", 7000.0 / 20},
     // further names
     {"POUND", 1},
     {"POUNDS", 1},
     {"LBS", 1},
     {"OUNCE", 16},
     {"OUNCES", 16},
     {"KILOGRAM", kPound},
     {"KILOGRAMS", kPound},
     {"GRAM", 453.59237},
     {"GRAMS", 453.59237},
     {"MILLIGRAM", 453592.37},
     {"TONNE", kPound / 1000},
     {"TONNES", kPound / 1000},
     {"T", kPound / 1000},
     {"TON(SHORT)", 1.0 / 2000},
     {"SHORTTON", 1.0 / 2000},
     {"TON(LONG)", 1.0 / 2240},
     {"LONGTON", 1.0 / 2240},
     {"CWT(SHORT)", 1.0 / 100},
     {"CWT(LONG)", 1.0 / 112},
     {"OZT", 7000.0 / 480},
     {"OZ(TROY)", 7000.0 / 480},
     {"LB(TROY)", 7000.0 / 5760},
     {"DALTON", kPound / 1.66053906660E-27},
     {"DA", kPound / 1.66053906660E-27},
     {"ATOMIC MASS UNIT", kPound / 1.66053906660E-27},
     {"EMU", kPound / 9.1093837015E-31},
     {"CT", 453592.37 / 200},
     {"SCRUPLES", 7000.0 / 20},
     {"A.M.U.", kPound / 1.66053906660E-27},
     {"E.M.U.", kPound / 9.1093837015E-31},
     {"ELECTRON MASS UNIT", kPound / 9.1093837015E-31},
     {"GR", 7000},
     {"GRAINS", 7000},
     // The microgram as pharmacy writes it; the kilodalton of protein masses.
     {"MCG", 453592370},
     {"KDA", kPound / 1.66053906660E-24},
     // Troy weight of precious metals: the troy ounce of 480 grains, the pound of 12 troy
     // ounces, the pennyweight of 24 grains; the tola of 180 grains.
     {"TROY OUNCE", 7000.0 / 480},
     {"TROY OZ", 7000.0 / 480},
     {"OZ T", 7000.0 / 480},
     {"OZ TR", 7000.0 / 480},
     {"TROY POUND", 7000.0 / 5760},
     {"DWT", 7000.0 / 24},
     {"PENNYWEIGHT", 7000.0 / 24},
     {"TOLA", 7000.0 / 180}},
    // Group 3: time, base HR (slot 3)
    {{"S", 3600},
     {"MIN", 60},
     {"HR", 1},
     {"DAY", 1.0 / 24},
     {"WEEK", 1.0 / 168},
     {"MONTH", 1.0 / 720},
     {"YEAR", 1.0 / 8766},
     {"DECADE", 1.0 / 87660},
     {"CENTURY", 1.0 / 876600},
     {"MILLENIUM", 1.0 / 8766000},
     // further names
     {"HOUR", 1},
     {"HOURS", 1},
     {"H", 1},
     {"SEC", 3600},
     {"SECONDS", 3600},
     {"MINUTES", 60},
     {"DAYS", 1.0 / 24},
     {"D", 1.0 / 24},
     {"WEEKS", 1.0 / 168},
     {"MONTHS", 1.0 / 720},
     {"YEARS", 1.0 / 8766},
     {"YR", 1.0 / 8766},
     {"EON", 1.0 / 8766 / 1E+09},
     {"MILLENNIUM", 1.0 / 8766000},
     {"WK", 1.0 / 168},
     {"FORTNIGHT", 1.0 / 336},
     {"MO", 1.0 / 720},
     {"ANNUM", 1.0 / 8766},
     {"MSEC", 3.6E+06},
     {"USEC", 3.6E+09},
     {"NSEC", 3.6E+12}},
    // Group 4: energy, base BTU
    {{"BTU", 1},
     {"THERM", 1.0 / 100000},
     {"J", kBtu},
     {"QUAD", 1 / 1E+15},
     {"KWH", kBtu / 3600000},
     {"CAL", kBtu / 4.1868},
     {"TONTNT", kBtu / 4.184E+09},
     {"ERG", kBtu * 1E+07},
     {"EV", kBtu / 1.602176634E-19},
     {"LITREATMOSPHERE", kBtu / 101.325},
     {"WH", kBtu / 3600},
     // further names
     {"JOULE", kBtu},
     {"JOULES", kBtu},
     {"KJ", kBtu / 1000},
     {"MJ", kBtu / 1E+06},
     {"CALORIE", kBtu / 4.1868},
     {"CALORIES", kBtu / 4.1868},
     {"KCAL", kBtu / 4186.8},
     {"BRITISH THERMAL UNIT", 1},
     {"ELECTRON VOLT", kBtu / 1.602176634E-19},
     {"MEV", kBtu / 1.602176634E-13},
     {"KILOWATT HOUR", kBtu / 3600000},
     // Oil and gas: MM is a million in the trade's Roman counting. A dekatherm is ten
     // therms; a barrel of oil equivalent 5.8 MMBtu; a tonne of oil equivalent 10 Gcal
     // and of coal equivalent 7 Gcal (international table calories).
     {"MMBTU", 1 / 1E+06},
     {"DTH", 1 / 1E+06},
     {"DEKATHERM", 1 / 1E+06},
     {"BOE", 1 / 5.8E+06},
     {"TOE", kBtu / 4.1868E+10},
     {"KTOE", kBtu / 4.1868E+13},
     {"MTOE", kBtu / 4.1868E+16},
     {"TCE", kBtu / 2.93076E+10},
     // A thousand Btu as building energy is written (kBtu/h, kBtu/ft^2).
     {"KBTU", 1.0 / 1000},
     // Apparent and reactive energy: a volt-ampere hour and a var hour are watt hours in size.
     {"VAH", kBtu / 3600},
     {"KVAH", kBtu / 3600000},
     {"MVAH", kBtu / 3.6E+09},
     {"VARH", kBtu / 3600},
     {"KVARH", kBtu / 3600000},
     {"MVARH", kBtu / 3.6E+09},
     // The calorie and the Btu named by their definition: the international table ones are
     // the table's; the thermochemical calorie is 4.184 J and its Btu 4.184 J x 453.59237 / 1.8.
     {"BTU(IT)", 1},
     {"BTU_IT", 1},
     {"BTU(TH)", kBtu / (4.184 * 453.59237 / 1.8)},
     {"BTU_TH", kBtu / (4.184 * 453.59237 / 1.8)},
     {"CAL(IT)", kBtu / 4.1868},
     {"CAL_IT", kBtu / 4.1868},
     {"CAL(TH)", kBtu / 4.184},
     {"CAL_TH", kBtu / 4.184},
     {"THERMOCHEMICAL CALORIE", kBtu / 4.184},
     {"KCAL(TH)", kBtu / 4184},
     {"KCAL_TH", kBtu / 4184},
     // A billion calories, as district heating bills it.
     {"GCAL", kBtu / 4.1868E+09}},
    // Group 5: temperature interval, base F (absolute scales convert elsewhere)
    {{"F", 1},
     {"C", 1 / 1.8},
     {"R", 1},
     {"K", 1 / 1.8},
     // further names: differences, never a point on a scale (the degree sign reads as DEG)
     {"ΔDEGF", 1},
     {"ΔDEGC", 1 / 1.8},
     {"ΔDEGR", 1},
     {"ΔK", 1 / 1.8},
     {"ΔF", 1},
     {"ΔC", 1 / 1.8},
     {"DELTA_DEGF", 1},
     {"DELTA_DEGC", 1 / 1.8},
     {"DELTA_K", 1 / 1.8},
     {"DEGF DIFFERENCE", 1},
     {"DEGC DIFFERENCE", 1 / 1.8}},
    // Group 6: plane angle, base DEG
    {{"DEG", 1},
     {"RAD", kPi / 180},
     {"MIN", 60},
     {"S", 3600},
     {"GRAD", 400.0 / 360},
     {"REV", 1.0 / 360},
     {"GON", 1 / 0.9},
     {"MIL", 6400.0 / 360},
     {"PT", 1 / 11.25},
     {"SEXTANT", 1.0 / 60},
     // further names
     {"RADIAN", kPi / 180},
     {"RADIANS", kPi / 180},
     {"DEGREES", 1},
     {"OCTANT", 1.0 / 45},
     {"CENTRAD", kPi / 1.8},
     {"GRADE", 400.0 / 360},
     {"POINT", 1 / 11.25},
     {"REVOLUTION", 1.0 / 360}},
    // Group 7: force, base N
    {{"N", 1},
     {"LBF", 1 / kPoundForce},
     {"KIP", 1 / kPoundForce / 1000},
     {"DYNE", 100000},
     {"KGF", 1 / kStandardGravity},
     {"GF", 1 / kStandardGravity * 1000},
     {"POUNDAL", 1 / (kPound * 0.3048)},
     // further names
     {"NEWTON", 1},
     {"NEWTONS", 1},
     {"KILONEWTON", 0.001},
     {"PDL", 1 / (kPound * 0.3048)},
     {"DYN", 100000},
     {"KIPS", 1 / kPoundForce / 1000},
     {"TONF", 1 / kPoundForce / 2000},
     {"OUNCEFORCE", 1 / kPoundForce * 16},
     {"POUNDFORCE", 1 / kPoundForce},
     {"KILOGRAMFORCE", 1 / kStandardGravity},
     // a thousand pounds-force, the kip
     {"KLBF", 1 / kPoundForce / 1000}},
    // Group 8: magnetomotive force, base GILBERT
    {{"GILBERT", 1},
     {"AMPTURNS", 10 / (4 * kPi)},
     // further names
     {"GB", 1}},
    // Group 9: pressure, base ATM (slot 4)
    {{"PA", 101325},
     {"BAR", 1.01325},
     {"PSI", 101325 / kPsi},
     {"ATM", 1},
     {"MMHG", 101325 / kMmHg},
     {"MMWATER", 101325 / kStandardGravity},
     {"TORR", 760},
     {"INCHHG", 101325 / (kMmHg * 25.4)},
     {"INCHWATER", 101325 / kStandardGravity / 25.4},
     {"FTHG", 101325 / (kMmHg * 304.8)},
     {"FTWATER", 101325 / kStandardGravity / 304.8},
     {"CMHG", 101325 / (kMmHg * 10)},
     {"CMWATER", 101325 / kStandardGravity / 10},
     {"METREHG", 101325 / (kMmHg * 1000)},
     {"METREWATER", 101325 / kStandardGravity / 1000},
     {"KSI", 101325 / kPsi / 1000},
     // further names
     {"PASCAL", 101325},
     {"PASCALS", 101325},
     {"KPA", 101.325},
     {"MPA", 0.101325},
     {"GPA", 101325 / 1E+09},
     {"HPA", 1013.25},
     {"MBAR", 1013.25},
     {"VAC", 1013.25},
     {"BARYL", 1013250},
     {"BARYE", 1013250},
     {"ATMOSPHERE", 1},
     {"INHG", 101325 / (kMmHg * 25.4)},
     {"MMH2O", 101325 / kStandardGravity},
     {"MH2O", 101325 / kStandardGravity / 1000},
     {"M H2O", 101325 / kStandardGravity / 1000},
     {"MWC", 101325 / kStandardGravity / 1000},
     {"FTWC", 101325 / kStandardGravity / 304.8},
     {"IN. W.G.", 101325 / kStandardGravity / 25.4},
     {"IN.W.G.", 101325 / kStandardGravity / 25.4},
     {"IN W.G.", 101325 / kStandardGravity / 25.4},
     {"INWG", 101325 / kStandardGravity / 25.4},
     {"IWG", 101325 / kStandardGravity / 25.4},
     {"IN. W.C.", 101325 / kStandardGravity / 25.4},
     // kips and short tons-force (2000 lbf) per square foot
     {"KSF", 101325 * 144 / (1000 * kPsi)},
     {"TSF", 101325 * 144 / (2000 * kPsi)},
     {"IN. HG", 101325 / (kMmHg * 25.4)},
     {"IN. H2O", 101325 / kStandardGravity / 25.4},
     // The technical atmosphere, one kilogram-force per square centimetre (ksc).
     {"TECHNICAL ATMOSPHERE", 101325 / kStandardGravity / 1E+04},
     {"KSC", 101325 / kStandardGravity / 1E+04}},
    // Group 10: volume, base LIT (slot 7)
    {{"GAL", 1 / kGallon},
     {"UKGAL", 1 / kUkGallon},
     {"OZF", 1 / kGallon * 128},
     {"BARREL", 1 / (42 * kGallon)},
     {"PINT", 1 / kGallon * 8},
     {"QUART", 1 / kGallon * 4},
     {"LIT", 1},
     {"ML", 1000},
     {"TEASPOON", 1000.0 / 5},
     {"TABLESPOON", 1000.0 / 15},
     {"CC", 1000},
     {"M3", 1.0 / 1000},
     {"CFT", 1.0 / 1000 / power(0.3048, 3)},
     {"CUP", 1 / kGallon * 16},
     {"STERE", 1.0 / 1000},
     {"BUCKET", 1 / kUkGallon / 4},
     // further names
     {"LITRE", 1},
     {"LITER", 1},
     {"LITRES", 1},
     {"LITERS", 1},
     {"L", 1},
     {"MILLILITRE", 1000},
     {"MILLILITER", 1000},
     {"GALLON", 1 / kGallon},
     {"GALLONS", 1 / kGallon},
     {"BBL", 1 / (42 * kGallon)},
     {"BUSHEL", 1 / kBushel},
     {"BU", 1 / kBushel},
     {"PECK", 4 / kBushel},
     {"PK", 4 / kBushel},
     {"HOGSHEAD", 1 / (63 * kGallon)},
     {"HHD", 1 / (63 * kGallon)},
     {"ACREFOOT", 1 / (43560 * kCubicFoot)},
     {"CORD", 1 / (128 * kCubicFoot)},
     {"TSP", 1000.0 / 5},
     {"TBSP", 1000.0 / 15},
     {"QT", 1 / kGallon * 4},
     {"QRT", 1 / kGallon * 4},
     {"TEA SPOON", 1000.0 / 5},
     {"TABLE SPOON", 1000.0 / 15},
     {"UKOZF", 1 / kUkGallon * 160},
     {"UKPINT", 1 / kUkGallon * 8},
     {"UKQUART", 1 / kUkGallon * 4},
     {"UKBUSHEL", 1 / kUkGallon / 8},
     // The qualified measures: US liquid (231 in^3 gallon) and dry (2150.42 in^3 bushel),
     // imperial (4.54609 L gallon). A fluid ounce is 1/128 US or 1/160 imperial gallon.
     {"US GALLON", 1 / kGallon},
     {"US GAL", 1 / kGallon},
     {"GAL(US)", 1 / kGallon},
     {"US LIQUID GALLON", 1 / kGallon},
     {"USG", 1 / kGallon},
     {"IMPERIAL GALLON", 1 / kUkGallon},
     {"IMP. GALLON", 1 / kUkGallon},
     {"IMP GALLON", 1 / kUkGallon},
     {"IMP. GAL", 1 / kUkGallon},
     {"IMP GAL", 1 / kUkGallon},
     {"UK GALLON", 1 / kUkGallon},
     {"UK GAL", 1 / kUkGallon},
     {"GAL(UK)", 1 / kUkGallon},
     {"GAL(IMP)", 1 / kUkGallon},
     {"US QUART", 1 / kGallon * 4},
     {"US QT", 1 / kGallon * 4},
     {"US DRY QUART", 32 / kBushel},
     {"IMPERIAL QUART", 1 / kUkGallon * 4},
     {"IMP. QUART", 1 / kUkGallon * 4},
     {"IMP QUART", 1 / kUkGallon * 4},
     {"UK QUART", 1 / kUkGallon * 4},
     {"UK QT", 1 / kUkGallon * 4},
     {"US PINT", 1 / kGallon * 8},
     {"US PT", 1 / kGallon * 8},
     {"US DRY PINT", 64 / kBushel},
     {"IMPERIAL PINT", 1 / kUkGallon * 8},
     {"IMP. PINT", 1 / kUkGallon * 8},
     {"IMP PINT", 1 / kUkGallon * 8},
     {"UK PINT", 1 / kUkGallon * 8},
     {"UK PT", 1 / kUkGallon * 8},
     {"FL OZ", 1 / kGallon * 128},
     {"FL. OZ.", 1 / kGallon * 128},
     {"FLUID OUNCE", 1 / kGallon * 128},
     {"US FLUID OUNCE", 1 / kGallon * 128},
     {"US FL OZ", 1 / kGallon * 128},
     {"IMPERIAL FLUID OUNCE", 1 / kUkGallon * 160},
     {"IMP. FLUID OUNCE", 1 / kUkGallon * 160},
     {"IMP FLUID OUNCE", 1 / kUkGallon * 160},
     {"IMP. FL OZ", 1 / kUkGallon * 160},
     {"IMP FL OZ", 1 / kUkGallon * 160},
     {"UK FLUID OUNCE", 1 / kUkGallon * 160},
     {"UK FL OZ", 1 / kUkGallon * 160},
     {"US BUSHEL", 1 / kBushel},
     {"IMPERIAL BUSHEL", 1 / kUkGallon / 8},
     {"IMP. BUSHEL", 1 / kUkGallon / 8},
     {"IMP BUSHEL", 1 / kUkGallon / 8},
     {"UK BUSHEL", 1 / kUkGallon / 8},
     // Oil and gas: M is a thousand, MM a million; an acre-foot as water engineers write it.
     {"MCF", 1 / (1E+03 * kCubicFoot)},
     {"MMCF", 1 / (1E+06 * kCubicFoot)},
     {"BCF", 1 / (1E+09 * kCubicFoot)},
     {"TCF", 1 / (1E+12 * kCubicFoot)},
     {"MBBL", 1 / (42E+03 * kGallon)},
     {"MMBBL", 1 / (42E+06 * kGallon)},
     {"ACFT", 1 / (43560 * kCubicFoot)}},
    // Group 11: power, base W
    {{"W", 1},
     {"HP", 1 / (550 * 0.3048 * kPoundForce)},
     {"TR", 3600 / (12000 * kBtu)},
     // further names
     {"WATT", 1},
     {"WATTS", 1},
     {"KW", 0.001},
     {"MW", 1E-06},
     {"GW", 1E-09},
     {"KILOWATT", 0.001},
     {"MEGAWATT", 1E-06},
     {"HORSEPOWER", 1 / (550 * 0.3048 * kPoundForce)},
     {"HP(METRIC)", 1 / 735.49875},
     {"HP(BOILER)", 1 / 9809.5},
     {"TON REFRIGERATION", 3600 / (12000 * kBtu)},
     {"LUSEC", 1 / 1.33322387415E-04},
     {"CLUSEC", 1 / 1.33322387415E-06},
     // The metric horsepower, 75 kgf m/s, under its names in Europe; the brake and shaft
     // horsepower are the mechanical one. Reactive power, the var, is a watt in size.
     {"PS", 1 / 735.49875},
     {"CV", 1 / 735.49875},
     {"CH", 1 / 735.49875},
     {"HP(M)", 1 / 735.49875},
     {"METRIC HORSEPOWER", 1 / 735.49875},
     {"BHP", 1 / (550 * 0.3048 * kPoundForce)},
     {"SHP", 1 / (550 * 0.3048 * kPoundForce)},
     {"VAR", 1},
     {"KVAR", 0.001},
     {"MVAR", 1E-06},
     // Peak watts of a solar module: watts in size.
     {"WP", 1},
     {"KWP", 0.001},
     {"MWP", 1E-06}},
    // Group 12: resistance, base ABOHM
    {{"ABOHM", 1},
     {"OHM", 1E-09},
     {"STATOHM", 1E-09 / (kSpeedOfLight * kSpeedOfLight * 1E-05)},
     // further names
     {"OHMS", 1E-09}},
    // Group 13: capacitance, base ABFARAD
    {{"ABFARAD", 1},
     {"FARAD", 1E+09},
     {"STATFARAD", 1E+09 * kSpeedOfLight* kSpeedOfLight * 1E-05},
     // further names
     {"JAR", 9E+17}},
    // Group 14: inductance, base ABHENRY
    {{"ABHENRY", 1},
     {"HENRY", 1E-09},
     {"STATHENRY", 1E-09 / (kSpeedOfLight * kSpeedOfLight * 1E-05)},
     // further names
     {"H", 1E-09}},
    // Group 15: electric charge, base ABCOUL (10 C). A statcoulomb (franklin) is 1/(10 c) C,
    // with c in m/s; a faraday is the charge of a mole of electrons, N_A e = 96485.33212331 C.
    {{"ABCOUL", 1},
     {"AMPHR", 10.0 / 3600},
     {"COUL", 10},
     {"FRANKLIN", 100 * kSpeedOfLight},
     {"FARADAY", 10 / (kAvogadro * kElementaryCharge)},
     {"STATCOUL", 100 * kSpeedOfLight},
     // further names
     {"COULOMB", 10},
     {"COULOUMB", 10},
     {"AH", 10.0 / 3600},
     {"MAH", 10.0 / 3.6}},
    // Group 16: electric current, base ABAMP
    {{"ABAMP", 1},
     {"AMP", 10},
     {"STATAMP", 100 * kSpeedOfLight},
     // further names
     {"AMPERE", 10},
     {"AMPERES", 10},
     {"A", 10},
     {"MA", 10000},
     {"ABAMPERE", 1}},
    // Group 17: electric potential, base ABVOLT
    {{"ABVOLT", 1},
     {"VOLT", 1E-08},
     {"STATVOLT", 1E-08 / (kSpeedOfLight * 1E-06)},
     // further names
     {"V", 1E-08},
     {"VOLTS", 1E-08},
     {"KV", 1E-11},
     {"MV", 1E-05}},
    // Group 18: magnetic flux, base MAXWELL
    {{"MAXWELL", 1},
     {"KILOLINE", 0.001},
     {"LINE", 1},
     {"WEBER", 1E-08},
     // further names
     {"WB", 1E-08},
     {"MX", 1}},
    // Group 19: magnetic flux density, base GAUSS
    {{"GAUSS", 1},
     {"GAMMA", 100000},
     // further names
     {"TESLA", 1E-04},
     {"T", 1E-04},
     {"GS", 1}},
    // Group 20: magnetomotive force, base ABAMPTURN. One abampere-turn is
    // 4 pi gilberts (10 ampere-turns at 0.7958 ampere-turn per gilbert).
    {{"ABAMPTURN", 1},
     {"AMPTURN", 10},
     {"GILBERT", 4 * kPi},
     // further names
     {"AT", 10},
     {"GB", 4 * kPi}},
    // Group 21: illuminance, base LUX
    {{"LUX", 1},
     {"PHOT", 0.0001},
     {"FTCANDLE", 0.3048 * 0.3048},
     {"NOX", 1000},
     // further names
     {"LX", 1},
     {"FOOTCANDLE", 0.3048 * 0.3048},
     {"FC", 0.3048 * 0.3048}},
    // Group 22: luminance, base NIT
    {{"NIT", 1},
     {"STILB", 0.0001},
     {"APOSTILB", kPi},
     {"LAMBERT", kPi / 10000},
     // further names
     {"NT", 1},
     {"SB", 0.0001},
     {"SLB", 0.0001},
     {"ASB", kPi},
     {"L", kPi / 10000},
     {"FOOTLAMBERT", kPi * 0.3048 * 0.3048}},
    // Group 23: luminous flux and intensity, base LM
    {{"LM", 1},
     {"CD", 1 / kPi},
     // further names
     {"LUMEN", 1},
     {"LUMENS", 1},
     {"CANDELA", 1 / kPi}},
    // Group 24: the pure number, so "1" can stand as the numerator of 1/M
    // The energy efficiency ratio is Btu/h of cooling per watt drawn; the coefficient of
    // performance is W/W.
    // Ratios: per cent, per mille, parts per million and per billion.
    {{"1", 1},
     {"EER", 3600 / kBtu},
     {"SEER", 3600 / kBtu},
     {"COP", 1},
     {"%", 100},
     {"PERCENT", 100},
     {"PERMILLE", 1000},
     {"\xE2\x80\xB0", 1000},
     {"PPM", 1E+06},
     {"PPB", 1E+09},
     // by volume, as air quality and gas analysis write them
     {"PPMV", 1E+06},
     {"PPBV", 1E+09}},
    // Group 25: area, base M2. A darcy passes 1 cm^3/s of a 1 cP fluid through 1 cm^2 under
    // 1 atm/cm: 1E-03 * 1E-06 * 1E-02 / (1E-04 * 101325) m^2.
    {{"M2", 1},
     {"SFT", 1 / power(0.3048, 2)},
     {"SQYARD", 1 / power(0.3048, 2) / 9},
     {"ACRE", 1 / (43560 * 0.3048 * 0.3048)},
     {"ARE", 0.01},
     {"HECTARE", 1.0 / 10000},
     {"TOWNSHIP", 1 / (36 * 1609.344 * 1609.344)},
     {"DARCY", 1E-04 * 101325 / (1E-03 * 1E-06 * 1E-02)},
     {"BARN", 1 / 1E-28},
     {"ROOD", 1 / (10890 * 0.3048 * 0.3048)},
     {"SULUNG", 1 / (200 * 43560 * 0.3048 * 0.3048)},
     // further names
     {"HA", 1.0 / 10000},
     {"SECTION", 1 / (1609.344 * 1609.344)},
     {"CENTARE", 1},
     {"CMIL", 1 / (kPi / 4 * 2.54E-05 * 2.54E-05)},
     {"CIRCULARMIL", 1 / (kPi / 4 * 2.54E-05 * 2.54E-05)},
     {"ACRES", 1 / (43560 * 0.3048 * 0.3048)},
     {"KCMIL", 1 / (kPi / 4 * 2.54E-05 * 2.54E-05) / 1000},
     {"MCM", 1 / (kPi / 4 * 2.54E-05 * 2.54E-05) / 1000},
     {"AC", 1 / (43560 * 0.3048 * 0.3048)},
     // Construction take-offs: square feet (SF) and square yards (SY); the abbreviations with
     // points; the circular mil in words.
     {"SF", 1 / power(0.3048, 2)},
     {"SY", 1 / power(0.3048, 2) / 9},
     {"SQ. FT.", 1 / power(0.3048, 2)},
     {"SQ.FT.", 1 / power(0.3048, 2)},
     {"SQ.FT", 1 / power(0.3048, 2)},
     {"SQ. FT", 1 / power(0.3048, 2)},
     {"SQ. IN.", 1 / (0.0254 * 0.0254)},
     {"SQ. YD.", 1 / power(0.3048, 2) / 9},
     {"SQ. MI.", 1 / (1609.344 * 1609.344)},
     {"SQ. M", 1},
     {"SQ. M.", 1},
     {"SQ. KM", 1E-06},
     {"CIRCULAR MIL", 1 / (kPi / 4 * 2.54E-05 * 2.54E-05)}},
    // Group 26: conductance, base ABMHO
    {{"ABMHO", 1},
     {"MHO", 1E+09},
     {"STATMHO", 1E+09 * kSpeedOfLight* kSpeedOfLight * 1E-05},
     {"SIEMEN", 1E+09},
     // further names
     {"SIEMENS", 1E+09},
     // Water conductivity is written in micromhos and millimhos.
     {"UMHO", 1E+15},
     {"MMHO", 1E+12}},
    // Group 27: solid angle, base SPHERE
    {{"SPHERE", 1},
     {"HEMISPHERE", 2},
     {"RIGHTANGLE", 8},
     {"STERADIAN", 4 * kPi},
     {"DEGREE", 129600 / kPi},
     {"MINUTE", 129600 * 3600 / kPi},
     {"SECOND", 129600 * 3600.0 * 3600 / kPi},
     // further names
     {"SR", 4 * kPi}},
    // Group 28: amount and counts, base MOLE
    {{"MOLE", 1},
     {"DOZEN", kAvogadro / 12},
     {"SCORE", kAvogadro / 20},
     {"UNITS", kAvogadro},
     {"MILLION", kAvogadro / 1000000},
     {"BILLION", kAvogadro / 1E+09},
     {"TRILLION", kAvogadro / 1E+12},
     {"QUADRILLION", kAvogadro / 1E+15},
     {"CRORE", kAvogadro / 1E+07},
     {"LAC", kAvogadro / 100000},
     {"HUNDRED", kAvogadro / 100},
     {"THOUSAND", kAvogadro / 1000},
     // further names
     {"MOL", 1}},
    // Group 29: kinematic viscosity (other units come from prefixes and compounds)
    {{"STOKE", 1},
     // further names
     {"STOKES", 1},
     {"CST", 100}},
    // Group 30: dynamic viscosity, base POISE
    {{"POISE", 1},
     {"POISUELLE", 0.1},
     {"REYN", 1 / (10 * kPsi)},
     // further names
     {"CP", 100},
     {"CENTIPOISE", 100},
     {"POISEUILLE", 0.1}},
    // Group 31: speed, base SPEED_OF_LIGHT
    {{"SPEED_OF_LIGHT", 1},
     {"KNOT", kSpeedOfLight / (1852.0 / 3600)},
     {"MACH", kSpeedOfLight / 331.46},
     {"SPEED_OF_SOUND", kSpeedOfLight / 331},
     // further names
     {"KN", kSpeedOfLight / (1852.0 / 3600)},
     {"KNOTS", kSpeedOfLight / (1852.0 / 3600)},
     {"MPH", kSpeedOfLight / 0.44704},
     {"SPEED OF LIGHT", 1},
     {"ACOUSTIC VELOCITY", kSpeedOfLight / 331},
     // Knots as pilots and sailors write them, airspeeds indicated, calibrated and true.
     {"KT", kSpeedOfLight / (1852.0 / 3600)},
     {"KIAS", kSpeedOfLight / (1852.0 / 3600)},
     {"KCAS", kSpeedOfLight / (1852.0 / 3600)},
     {"KTAS", kSpeedOfLight / (1852.0 / 3600)}},
    // Group 32: radioactivity, base CURIE
    {{"CURIE", 1},
     {"BECQUEREL", 3.7E+10},
     {"RUTHERFORD", 37000},
     {"DISINTEGRATIONS PER SECOND", 3.7E+10},
     // further names
     {"BQ", 3.7E+10},
     {"CI", 1}},
    // Group 33: luminous intensity
    {{"CANDLE", 1},
     // further names
     {"CANDELA", 1}},
    // Group 34: currencies, base SAUDI RIYAL (slot 49); factor 1 / value in riyal.
    // Built-in defaults: the rates loader rewrites this group. The currencies the euro replaced
    // stand to the EURO row (3.3607 riyal) at their irrevocable conversion rates.
    {{"AUSTRALIAN DOLLAR", 1 / 1.978},
     {"AUSTRIAN SCHILLING", 13.7603 / 3.3607},
     {"BAHRAINI DINAR", 1 / 9.963},
     {"BANGLADESH TAKA", 1 / 0.0656},
     {"BELGIUM FRANC", 40.3399 / 3.3607},
     {"CANADIAN DOLLAR", 1 / 2.3519},
     {"CYPRUS POUND", 0.585274 / 3.3607},
     {"DANISH KRONER", 1 / 0.4504},
     {"DEUTSCHE MARK", 1.95583 / 3.3607},
     {"EGYPTIAN POUND", 1 / 0.8475},
     {"EURO", 1 / 3.3607},
     {"FINLAND MARKKA", 5.94573 / 3.3607},
     {"FRENCH FRANC", 6.55957 / 3.3607},
     {"GREEK DRACHMA", 340.750 / 3.3607},
     {"HOLLAND GUILDER", 2.20371 / 3.3607},
     {"HONG KONG DOLLAR", 1 / 0.4824},
     {"INDIAN RUPEE", 1 / 0.0788},
     {"INDONESIAN RUPIAH", 1 / 0.0004},
     {"IRISH POUND", 0.787564 / 3.3607},
     {"ITALIAN LIRA", 1936.27 / 3.3607},
     {"JAPANESE YEN", 1 / 0.0282},
     {"JORDANIAN DINAR", 1 / 5.32},
     {"KENYAN SHILLING", 1 / 0.048},
     {"KUWAITI DINAR", 1 / 12.2349},
     {"LEBANESE POUND", 1 / 0.0025},
     {"MAURITIUS RUPEE", 1 / 0.1286},
     {"MOROCCO DIRHAM", 1 / 0.3283},
     {"NEW ZEALAND", 1 / 1.6337},
     {"NORWEGIAN KRONER", 1 / 0.4274},
     {"OMANI RIYAL", 1 / 9.7531},
     {"PAKISTANI RUPEE", 1 / 0.0623},
     {"PHILIPPINES PESO", 1 / 0.073},
     {"POUND STERLING", 1 / 5.414},
     {"QATAR RIYAL", 1 / 1.0337},
     {"SOUTH AFRICAN RAND", 1 / 0.3236},
     {"SINGAPORE DOLLAR", 1 / 2.0561},
     {"SPANISH PESETA", 166.386 / 3.3607},
     {"SRI LANKA RUPEE", 1 / 0.0402},
     {"SUDANESE POUND", 1 / 0.0016},
     {"SWEDISH KRONA", 1 / 0.3609},
     {"SWISS FRANC", 1 / 2.2944},
     {"SYRIAN POUND", 1 / 0.0731},
     {"THAILAND BAHT", 1 / 0.0883},
     {"TUNISIAN DINAR", 1 / 2.5899},
     {"TURKISH LYRE", 1 / 1E-05},
     {"UAE DIRHAM", 1 / 1.0218},
     {"US DOLLAR", 1 / 3.755},
     {"YEMEN RIYAL", 1 / 0.0222},
     {"SAUDI RIYAL", 1}},
    // Group 35: number formats; the factor is the radix, 1 marks Roman numerals
    {{"BINARY", 2}, {"DECIMAL", 10}, {"OCTAL", 8}, {"HEXADECIMAL", 16}, {"DUODECIMAL", 12}, {"ROMAN", 1}},
    // Group 36: magnetic field strength, base OERSTED (1000 / (4 pi) A/m; the window bridges A/m)
    {{"OERSTED", 1}, {"OE", 1}},
    // Group 37: frequency, base HZ
    {{"HZ", 1}, {"HERTZ", 1}, {"KHZ", 0.001}, {"MHZ", 1E-06}, {"GHZ", 1E-09}, {"FRESNEL", 1E-12}},
    // Group 38: absorbed dose, base GRAY (J/kg). "RAD" is the radian, so the rad is RAD(DOSE).
    {{"GRAY", 1}, {"GY", 1}, {"RAD(DOSE)", 100}},
    // Group 39: dose equivalent, base SIEVERT (J/kg)
    {{"SIEVERT", 1}, {"SV", 1}, {"REM", 100}},
    // Group 40: exposure, base ROENTGEN (2.58E-04 C/kg; the window bridges C/kg)
    {{"ROENTGEN", 1}},
    // Group 41: electric dipole moment, base DEBYE (the window bridges C-m)
    {{"DEBYE", 1}},
    // Group 42: acceleration, base GALILEO (cm/s^2; the window bridges the compounds)
    {{"GALILEO", 1}, {"ACC. DUE TO GRAVITY", 1 / (100 * kStandardGravity)}},
    // Group 43: fluidity, base RHE (1/poise)
    {{"RHE", 1}},
    // Group 44: digital information, base BYTE
    // The binary multiples are IEC 80000-13's (the symbols KiB, MiB are read in their exact case
    // with the SI symbols).
    {{"BYTE", 1},
     {"BIT", 8},
     // further names
     {"BYTES", 1},
     {"BITS", 8},
     {"OCTET", 1},
     {"OCTETS", 1},
     {"KIBIBYTE", 1.0 / 1024},
     {"MEBIBYTE", 1 / power(2.0, 20)},
     {"GIBIBYTE", 1 / power(2.0, 30)},
     {"TEBIBYTE", 1 / power(2.0, 40)},
     {"PEBIBYTE", 1 / power(2.0, 50)},
     {"EXBIBYTE", 1 / power(2.0, 60)},
     {"KIBIBIT", 8 / 1024.0},
     {"MEBIBIT", 8 / power(2.0, 20)},
     {"GIBIBIT", 8 / power(2.0, 30)},
     {"TEBIBIT", 8 / power(2.0, 40)}},
    // Group 45: lens power, base DIOPTRE (1/m)
    {{"DIOPTRE", 1}, {"DIOPTER", 1}},
    // Group 46: volume flow, base CUMEC (m^3/s; the window bridges the compounds)
    // Oil rates: barrels (42 US gal) per day, MBD a thousand of them.
    {{"CUMEC", 1},
     {"CUSEC", 1 / (kCubicFoot / 1000)},
     // further names
     {"BPD", 86400 / (42 * kGallon / 1000)},
     {"BOPD", 86400 / (42 * kGallon / 1000)},
     {"BWPD", 86400 / (42 * kGallon / 1000)},
     {"MBD", 86400 / (42E+03 * kGallon / 1000)},
     {"MBPD", 86400 / (42E+03 * kGallon / 1000)},
     // Water works: a million US gallons a day.
     {"MGD", 86400 / (1E+06 * kGallon / 1000)}},
};

// The groups as the program reads them: the names' characters in one array with their
// offsets, and the factors. kGroups holds a pointer per name, which a position-independent
// program would relocate, page by page, at every start; it is only read here, at compile time.
constexpr std::size_t kRowTotal = [] {
    std::size_t n = 0;
    for (int g = 1; g <= kGroupCount; ++g) n += kGroups[g].size();
    return n;
}();
constexpr std::size_t kNameChars = [] {
    std::size_t n = 0;
    for (int g = 1; g <= kGroupCount; ++g)
        for (const Row& row : kGroups[g]) n += std::string_view(row.name).size();
    return n;
}();
static_assert(kNameChars < 65536 && kRowTotal < 65536, "offsets are 16 bits");

struct BuiltInRows {
    std::array<char, kNameChars> chars{};
    std::array<std::uint16_t, kRowTotal + 1> name_start{};  // a row's name: name_start[r] .. name_start[r + 1]
    std::array<double, kRowTotal> factor{};
    std::array<std::uint16_t, kGroupCount + 2> first{};  // a group's rows: first[g] .. first[g + 1]

    constexpr std::size_t size(int group) const {
        return static_cast<std::size_t>(first[static_cast<std::size_t>(group) + 1] -
                                        first[static_cast<std::size_t>(group)]);
    }
    // Slot s (from 1) of a group, which holds at least s rows.
    constexpr std::size_t row(int group, int slot) const {
        return first[static_cast<std::size_t>(group)] + static_cast<std::size_t>(slot) - 1;
    }
    constexpr std::string_view name(int group, int slot) const {
        const std::size_t r = row(group, slot);
        return {chars.data() + name_start[r], static_cast<std::size_t>(name_start[r + 1] - name_start[r])};
    }
};

constexpr BuiltInRows kRows = [] {
    BuiltInRows rows{};
    std::size_t r = 0;
    std::size_t at = 0;
    for (int g = 1; g <= kGroupCount; ++g) {
        rows.first[static_cast<std::size_t>(g)] = static_cast<std::uint16_t>(r);
        for (const Row& row : kGroups[g]) {
            rows.name_start[r] = static_cast<std::uint16_t>(at);
            for (const char c : std::string_view(row.name)) rows.chars[at++] = c;
            rows.factor[r++] = row.factor;
        }
    }
    rows.name_start[r] = static_cast<std::uint16_t>(at);
    rows.first[static_cast<std::size_t>(kGroupCount) + 1] = static_cast<std::uint16_t>(r);
    rows.first[0] = 0;
    return rows;
}();

// The built-in names indexed at compile time: an open-addressing hash over the names (and
// the currencies' ISO 4217 codes) to each name's places in scan order, so a table starts
// without building a string or an index entry per name.
constexpr std::size_t key_total() {
    std::size_t n = 0;
    for (int g = 1; g <= kGroupCount; ++g) n += kGroups[g].size();
    return n + kGroups[kCurrencyGroup].size();  // room for a code per currency
}
constexpr std::size_t kKeyTotal = key_total();
constexpr std::size_t kBuckets = [] {
    std::size_t n = 1;
    while (n < 2 * kKeyTotal) n *= 2;  // at most half full: short probes
    return n;
}();

constexpr std::uint64_t name_hash(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// A key of the built-in index without a pointer of its own (a table of pointers would be
// relocated, page by page, at every start): a slot's name, or with kCodeKey the code of a
// row of the currency codes.
constexpr std::uint16_t kCodeKey = 0x8000;
static_assert(kSlotCount < 128 && kGroupCount < 256 && kKeyTotal < kCodeKey, "a key is a group, a slot and a flag");
constexpr std::uint16_t slot_key(int group, int slot) { return static_cast<std::uint16_t>(group << 7 | slot); }
constexpr std::string_view key_text(std::uint16_t key) {
    if (key & kCodeKey) return currency_detail::kCurrencyNames[key & ~kCodeKey].code;
    return kRows.name(key >> 7, key & 0x7F);
}
constexpr std::optional<std::uint16_t> code_key(std::string_view name) {
    std::uint16_t k = 0;
    for (const currency_detail::Named& n : currency_detail::kCurrencyNames) {
        if (n.name == name) return static_cast<std::uint16_t>(kCodeKey | k);
        ++k;
    }
    return std::nullopt;
}

// Calls f(group, slot, key) for every key of every built-in slot, in scan order.
template <class F>
constexpr void for_each_key(F f) {
    for (int g = 1; g <= kGroupCount; ++g) {
        int s = 1;
        for (const Row& row : kGroups[g]) {
            const std::string_view name = row.name;
            f(g, s, slot_key(g, s));
            if (g == kCurrencyGroup)
                if (const auto code = code_key(name); code && key_text(*code) != name) f(g, s, *code);
            ++s;
        }
    }
}

struct BuiltInIndex {
    std::array<std::uint16_t, kBuckets> bucket{};      // key number + 1; 0 is an empty bucket
    std::array<std::uint16_t, kKeyTotal> key{};        // see key_text
    std::array<std::uint8_t, kKeyTotal> length{};      // the key's length: most keys probed differ in it
    std::array<std::uint16_t, kKeyTotal + 1> first{};  // a key's places: first[k] .. first[k + 1]
    std::array<UnitTable::Place, kKeyTotal> places{};
    std::size_t keys = 0;

    // The key's number, or -1.
    constexpr int find(std::string_view k) const {
        for (std::size_t b = name_hash(k) & (kBuckets - 1);; b = (b + 1) & (kBuckets - 1)) {
            if (bucket[b] == 0) return -1;
            const int at = bucket[b] - 1;
            if (length[static_cast<std::size_t>(at)] == k.size() && key_text(key[static_cast<std::size_t>(at)]) == k)
                return at;
        }
    }
    constexpr int find_or_add(std::uint16_t ref) {
        const std::string_view k = key_text(ref);
        std::size_t b = name_hash(k) & (kBuckets - 1);
        for (; bucket[b] != 0; b = (b + 1) & (kBuckets - 1))
            if (key_text(key[bucket[b] - 1]) == k) return bucket[b] - 1;
        key[keys] = ref;
        length[keys] = static_cast<std::uint8_t>(k.size());
        bucket[b] = static_cast<std::uint16_t>(++keys);
        return static_cast<int>(keys - 1);
    }
};

constexpr BuiltInIndex build_index() {
    BuiltInIndex ix{};
    std::array<std::uint16_t, kKeyTotal + 1> count{};
    for_each_key([&](int, int, std::uint16_t k) { ++count[static_cast<std::size_t>(ix.find_or_add(k))]; });
    for (std::size_t k = 0; k < ix.keys; ++k) ix.first[k + 1] = static_cast<std::uint16_t>(ix.first[k] + count[k]);
    std::array<std::uint16_t, kKeyTotal + 1> next = ix.first;
    for_each_key([&](int g, int s, std::uint16_t k) {
        ix.places[next[static_cast<std::size_t>(ix.find(key_text(k)))]++] = {static_cast<std::uint8_t>(g),
                                                                             static_cast<std::uint8_t>(s)};
    });
    return ix;
}

constexpr BuiltInIndex kIndex = build_index();

static_assert(
    [] {
        for (int g = 1; g <= kGroupCount; ++g)
            if (kGroups[g].size() > static_cast<std::size_t>(kSlotCount)) return false;
        return true;
    }(),
    "a unit group holds at most kSlotCount names");
static_assert(
    [] {
        for (int g = 1; g <= kGroupCount; ++g)
            for (const Row& row : kGroups[g])
                if (std::string_view(row.name).size() > 255) return false;
        return true;
    }(),
    "a unit name is at most 255 bytes long");

bool before(UnitTable::Place a, UnitTable::Place b) { return a.group != b.group ? a.group < b.group : a.slot < b.slot; }

std::atomic<std::uint64_t> revisions{0};
std::uint64_t next_names_stamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// A built-in slot's name as a string, the group's strings made on the first call for it.
const std::string& built_in_name_string(int group, int slot) {
    static std::array<std::once_flag, kGroupCount + 1> made;
    static std::array<std::unique_ptr<std::string[]>, kGroupCount + 1> names;
    const auto g = static_cast<std::size_t>(group);
    std::call_once(made[g], [g] {
        const std::size_t size = kRows.size(static_cast<int>(g));
        names[g] = std::make_unique<std::string[]>(size);
        for (std::size_t s = 0; s < size; ++s) names[g][s] = kRows.name(static_cast<int>(g), static_cast<int>(s) + 1);
    });
    return names[g][static_cast<std::size_t>(slot) - 1];
}

}  // namespace

// The places of one name in scan order: the built-in ones outside renamed slots, merged with
// those of renamed slots.
class UnitTable::PlaceCursor {
public:
    PlaceCursor(const UnitTable& table, const Place* fixed, const Place* fixed_end, const Place* own,
                const Place* own_end)
        : table_(table), fixed_(fixed), fixed_end_(fixed_end), own_(own), own_end_(own_end) {
        skip();
    }
    bool done() const { return fixed_ == fixed_end_ && own_ == own_end_; }
    Place operator*() const { return take_fixed() ? *fixed_ : *own_; }
    void operator++() {
        if (take_fixed())
            ++fixed_;
        else
            ++own_;
        skip();
    }

private:
    bool take_fixed() const { return own_ == own_end_ || (fixed_ != fixed_end_ && before(*fixed_, *own_)); }
    void skip() {
        while (fixed_ != fixed_end_ && table_.renamed(fixed_->group, fixed_->slot)) ++fixed_;
    }
    const UnitTable& table_;
    const Place* fixed_;
    const Place* fixed_end_;
    const Place* own_;
    const Place* own_end_;
};

UnitTable::UnitTable() { InitUnitTable(); }

void UnitTable::InitUnitTable() {
    revision_ = ++revisions;
    own_.clear();
    own_at_.fill(-1);
    index_.clear();
    names_stamp_ = next_names_stamp();
}

std::optional<double> BuiltInCurrencyRate(std::string_view name_upper) {
    // The row of the currency group named so, else the row coded so (ISO 4217), as places()
    // finds it: no currency's name is another's code. Rates files give names.
    const int k = kIndex.find(name_upper);
    if (k < 0) return std::nullopt;
    const auto* place = kIndex.places.data() + kIndex.first[static_cast<std::size_t>(k)];
    const auto* end = kIndex.places.data() + kIndex.first[static_cast<std::size_t>(k) + 1];
    for (; place != end; ++place)
        if (place->group == kCurrencyGroup) return kRows.factor[kRows.row(kCurrencyGroup, place->slot)];
    return std::nullopt;
}

const UnitTable::OwnGroup* UnitTable::own_group(int group) const {
    const int at = own_at_[static_cast<std::size_t>(group)];
    return at < 0 ? nullptr : &own_[static_cast<std::size_t>(at)];
}

UnitTable::OwnGroup& UnitTable::own(int group) {
    if (own_at_[static_cast<std::size_t>(group)] < 0) {
        OwnGroup copy;
        const int size = static_cast<int>(kRows.size(group));
        for (int s = 1; s <= size; ++s) copy.factors[static_cast<std::size_t>(s)] = kRows.factor[kRows.row(group, s)];
        own_at_[static_cast<std::size_t>(group)] = static_cast<std::int8_t>(own_.size());
        own_.push_back(std::move(copy));
    }
    return own_[static_cast<std::size_t>(own_at_[static_cast<std::size_t>(group)])];
}

bool UnitTable::renamed(int group, int slot) const {
    const OwnGroup* own = own_group(group);
    return own != nullptr && own->renamed[static_cast<std::size_t>(slot)];
}

namespace {
std::string_view built_in_name(int group, int slot) {
    return static_cast<std::size_t>(slot) <= kRows.size(group) ? kRows.name(group, slot) : std::string_view();
}
}  // namespace

std::string_view UnitTable::name_view(int group, int slot) const {
    return renamed(group, slot) ? own_group(group)->names[static_cast<std::size_t>(slot)] : built_in_name(group, slot);
}

int UnitTable::group_size(int group) const {
    if (group < 1 || group > kGroupCount) return 0;
    if (own_group(group) == nullptr) return static_cast<int>(kRows.size(group));
    int last = 0;
    for (int s = 1; s <= kSlotCount; ++s)
        if (!name_view(group, s).empty()) last = s;
    return last;
}

const std::string& UnitTable::name(int group, int slot) const {
    static const std::string empty;
    if (!in_table(group, slot)) return empty;
    if (renamed(group, slot)) return own_group(group)->names[static_cast<std::size_t>(slot)];
    return static_cast<std::size_t>(slot) <= kRows.size(group) ? built_in_name_string(group, slot) : empty;
}

double UnitTable::factor(int group, int slot) const {
    if (!in_table(group, slot)) return 0;
    if (const OwnGroup* own = own_group(group)) return own->factors[static_cast<std::size_t>(slot)];
    return static_cast<std::size_t>(slot) <= kRows.size(group) ? kRows.factor[kRows.row(group, slot)] : 0;
}

void UnitTable::set_unit(int group, int slot, std::string_view name, double factor) {
    if (!in_table(group, slot)) return;
    revision_ = ++revisions;
    OwnGroup& own = this->own(group);
    own.factors[static_cast<std::size_t>(slot)] = factor;
    std::string upper = ToUpper(name);
    if (upper == name_view(group, slot)) return;  // the rates loader mostly rewrites a rate
    names_stamp_ = next_names_stamp();
    if (own.renamed[static_cast<std::size_t>(slot)]) remove_from_index(group, slot);
    // Back to the built-in name: the compile-time index finds it again.
    const bool back = upper == built_in_name(group, slot);
    own.renamed[static_cast<std::size_t>(slot)] = !back;
    own.names[static_cast<std::size_t>(slot)] = back ? std::string() : std::move(upper);
    if (!back) add_to_index(group, slot);
}

// The keys a slot is found by: its name, and for a currency also its ISO 4217 code, so
// the code follows the name wherever the rates file puts it.
std::vector<std::string_view> UnitTable::keys(int group, int slot) const {
    const std::string& name = own_group(group)->names[static_cast<std::size_t>(slot)];
    if (name.empty()) return {};  // an empty name never resolves
    std::vector<std::string_view> out{name};
    if (group == kCurrencyGroup)
        if (const auto code = CurrencyCodeOf(name); code && *code != name) out.push_back(*code);
    return out;
}

void UnitTable::add_to_index(int group, int slot) {
    const Place place{static_cast<std::uint8_t>(group), static_cast<std::uint8_t>(slot)};
    for (const std::string_view key : keys(group, slot)) {
        auto it = index_.find(key);
        if (it == index_.end()) it = index_.emplace(std::string(key), std::vector<Place>{}).first;
        auto& list = it->second;
        list.insert(std::lower_bound(list.begin(), list.end(), place, before), place);
    }
}

void UnitTable::remove_from_index(int group, int slot) {
    for (const std::string_view key : keys(group, slot)) {
        auto it = index_.find(key);
        if (it == index_.end()) continue;
        auto& list = it->second;
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](Place p) { return p.group == group && p.slot == slot; }),
            list.end());
        if (list.empty()) index_.erase(it);
    }
}

UnitTable::PlaceCursor UnitTable::cursor(std::string_view name_upper) const {
    const Place* fixed = nullptr;
    const Place* fixed_end = nullptr;
    if (const int k = kIndex.find(name_upper); k >= 0) {
        fixed = kIndex.places.data() + kIndex.first[static_cast<std::size_t>(k)];
        fixed_end = kIndex.places.data() + kIndex.first[static_cast<std::size_t>(k) + 1];
    }
    const Place* own = nullptr;
    const Place* own_end = nullptr;
    if (!index_.empty())
        if (const auto it = index_.find(name_upper); it != index_.end()) {
            own = it->second.data();
            own_end = own + it->second.size();
        }
    return PlaceCursor(*this, fixed, fixed_end, own, own_end);
}

std::optional<PairPlace> UnitTable::find_pair(std::string_view from_upper, std::string_view to_upper) const {
    if (from_upper.empty() || to_upper.empty()) return std::nullopt;
    PlaceCursor a = cursor(from_upper);
    if (a.done()) return std::nullopt;
    PlaceCursor b = cursor(to_upper);
    // Both lists are in scan order; the first group holding both names wins,
    // and within a group the first slot of each name (names are unique there,
    // but a rewritten currency slot may repeat one).
    for (; !a.done(); ++a) {
        const Place pa = *a;
        while (!b.done() && (*b).group < pa.group) ++b;
        if (b.done()) return std::nullopt;
        if ((*b).group == pa.group) return PairPlace{pa.group, pa.slot, (*b).slot};
    }
    return std::nullopt;
}

std::vector<std::pair<int, int>> UnitTable::places(std::string_view name_upper) const {
    std::vector<std::pair<int, int>> out;
    for (PlaceCursor c = cursor(name_upper); !c.done(); ++c) out.emplace_back((*c).group, (*c).slot);
    return out;
}

}  // namespace velmora::engine
