#include "engine/symbols.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "engine/ascii_case.h"
#include "engine/grammar.h"
#include "engine/inline_text.h"
#include "engine/name_readings.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

using B = Base;

struct Symbol {
    std::string_view text;
    double factor;
    Dimension dimension;
    std::string_view what;
    bool takes_prefix;
};

// A symbol of the quantity a unit group measures: the dimension and its name are the group's.
consteval Symbol of_group(std::string_view text, double factor, std::string_view group, bool takes_prefix) {
    const UnitGroup& g = *UnitGroupOf(GroupNamed(group));
    return {text, factor, g.dimension, g.name, takes_prefix};
}

const std::vector<Symbol>& symbols() {
    static const std::vector<Symbol> kSymbols = [] {
        const auto D = [](std::initializer_list<std::pair<Base, int>> p) { return Dimension::Of(p); };
        return std::vector<Symbol>{
            of_group("m", 1, "length", true),
            of_group("g", 1E-03, "mass", true),
            of_group("s", 1, "time", true),
            of_group("A", 1, "electric current", true),
            of_group("K", 1, "temperature interval", true),
            of_group("mol", 1, "amount of substance", true),
            of_group("cd", 1, "luminous intensity", true),
            of_group("N", 1, "force", true),
            of_group("Pa", 1, "pressure", true),
            of_group("J", 1, "energy", true),
            of_group("W", 1, "power", true),
            of_group("C", 1, "electric charge", true),
            of_group("V", 1, "electric potential", true),
            of_group("F", 1, "capacitance", true),
            of_group("ohm", 1, "resistance", true),
            of_group("S", 1, "conductance", true),
            of_group("Wb", 1, "magnetic flux", true),
            of_group("T", 1, "magnetic flux density", true),
            of_group("H", 1, "inductance", true),
            of_group("Hz", 1, "frequency", true),
            of_group("Bq", 1, "radioactivity", true),
            of_group("Gy", 1, "absorbed dose", true),
            of_group("Sv", 1, "dose equivalent", true),
            of_group("lm", 1, "luminous flux", true),
            of_group("lx", 1, "illuminance", true),
            of_group("rad", 1, "plane angle", true),
            of_group("sr", 1, "solid angle", true),
            of_group("L", 1E-03, "volume", true),
            of_group("l", 1E-03, "volume", true),
            of_group("t", 1000, "mass", false),
            of_group("min", 60, "time", false),
            of_group("h", 3600, "time", false),
            of_group("d", 86400, "time", false),
            of_group("ha", 10000, "area", false),
            of_group("bar", 100000, "pressure", true),
            of_group("eV", 1.602176634E-19, "energy", true),
            of_group("bit", 1, "information", true),
            of_group("St", 1E-04, "kinematic viscosity", true),
            of_group("B", 8, "information", true),
            // Products engineers write as one symbol.
            {"Nm", 1, UnitGroupOf(kEnergyGroup)->dimension, "torque", true},
            of_group("Wh", 3600, "energy", true),
            of_group("Ah", 3600, "electric charge", true),
            of_group("VA", 1, "power", true),
            // Binary multiples of the byte and the bit (IEC 80000-13), and the JEDEC KB of
            // 1024 bytes, whose capital K is no SI prefix.
            of_group("KiB", 8 * 0x1p10, "information", false),
            of_group("MiB", 8 * 0x1p20, "information", false),
            of_group("GiB", 8 * 0x1p30, "information", false),
            of_group("TiB", 8 * 0x1p40, "information", false),
            of_group("PiB", 8 * 0x1p50, "information", false),
            of_group("EiB", 8 * 0x1p60, "information", false),
            of_group("Kibit", 0x1p10, "information", false),
            of_group("Mibit", 0x1p20, "information", false),
            of_group("Gibit", 0x1p30, "information", false),
            of_group("Tibit", 0x1p40, "information", false),
            of_group("KB", 8 * 0x1p10, "information", false),
            // Rates in their exact case: MBps is megabytes a second, Mbps megabits; KBps has the
            // JEDEC KB.
            {"bps", 1, D({{B::Information, 1}, {B::Time, -1}}), "data rate", true},
            {"Bps", 8, D({{B::Information, 1}, {B::Time, -1}}), "data rate", true},
            {"KBps", 8 * 0x1p10, D({{B::Information, 1}, {B::Time, -1}}), "data rate", false},
            // The curie (3.7E10 Bq) and the rem (0.01 Sv) take prefixes as health physics writes
            // them (mCi, pCi/L, mrem); the millidarcy of reservoir permeability is mD.
            of_group("Ci", 3.7E+10, "radioactivity", true),
            of_group("rem", 1E-02, "dose equivalent", true),
            {"mD", 1E-03 * 1E-06 * 1E-02 / (1E-04 * 101325) * 1E-03, D({{B::Length, 2}}), "permeability", false},
            // The flight level, 100 ft of pressure altitude, in capitals only: fL is the femtolitre.
            of_group("FL", 100 * 0.3048, "length", false),
        };
    }();
    return kSymbols;
}

struct PrefixSymbol {
    InlineText<8> text;
    double value;
};
constexpr PrefixSymbol kPrefixSymbols[] = {
    {"da", 1E+01}, {"Y", 1E+24}, {"Z", 1E+21}, {"E", 1E+18}, {"P", 1E+15}, {"T", 1E+12}, {"G", 1E+09},
    {"M", 1E+06},  {"k", 1E+03}, {"h", 1E+02}, {"d", 1E-01}, {"c", 1E-02}, {"m", 1E-03}, {"u", 1E-06},
    {"n", 1E-09},  {"p", 1E-12}, {"f", 1E-15}, {"a", 1E-18}, {"z", 1E-21}, {"y", 1E-24},
};

// Prefix words written in full, case-blind.
constexpr PrefixSymbol kPrefixNames[] = {
    {"YOTTA", 1E+24}, {"ZETTA", 1E+21}, {"EXA", 1E+18},   {"PETA", 1E+15}, {"TERA", 1E+12}, {"GIGA", 1E+09},
    {"MEGA", 1E+06},  {"KILO", 1E+03},  {"HECTO", 1E+02}, {"DECA", 1E+01}, {"DEKA", 1E+01}, {"DECI", 1E-01},
    {"CENTI", 1E-02}, {"MILLI", 1E-03}, {"MICRO", 1E-06}, {"NANO", 1E-09}, {"PICO", 1E-12}, {"FEMTO", 1E-15},
    {"ATTO", 1E-18},  {"ZEPTO", 1E-21}, {"YOCTO", 1E-24},
};

// A further name: a product of table names in given groups, so the table's factors
// flow through.
struct Part {
    InlineText<12> name;
    int group;
    int power;
};
struct Alias {
    InlineText<24> name;
    std::array<Part, 2> parts;
    double multiplier = 1;
};

constexpr Alias kAliases[] = {
    // Time words in full: the table's SECOND and MINUTE are squares of arc (solid angles).
    {"SECOND", {{{"S", kTimeGroup, 1}}}},
    {"SECS", {{{"S", kTimeGroup, 1}}}},
    {"MINUTE", {{{"MIN", kTimeGroup, 1}}}},
    {"MINS", {{{"MIN", kTimeGroup, 1}}}},
    {"HRS", {{{"HR", kTimeGroup, 1}}}},
    {"DEGREE", {{{"DEG", kPlaneAngleGroup, 1}}}},
    // "rad" is the radian in the table; the dose unit is its other reading.
    {"RAD", {{{"RAD(DOSE)", kAbsorbedDoseGroup, 1}}}},
    {"CYCLE", {{{"REV", kPlaneAngleGroup, 1}}}},
    {"CYCLES", {{{"REV", kPlaneAngleGroup, 1}}}},
    {"RPM", {{{"REV", kPlaneAngleGroup, 1}, {"MIN", kTimeGroup, -1}}}},
    {"RPS", {{{"REV", kPlaneAngleGroup, 1}, {"S", kTimeGroup, -1}}}},
    {"CFM", {{{"CFT", kVolumeGroup, 1}, {"MIN", kTimeGroup, -1}}}},
    {"CFS", {{{"CFT", kVolumeGroup, 1}, {"S", kTimeGroup, -1}}}},
    {"GPM", {{{"GAL", kVolumeGroup, 1}, {"MIN", kTimeGroup, -1}}}},
    {"GPH", {{{"GAL", kVolumeGroup, 1}, {"HR", kTimeGroup, -1}}}},
    {"LPM", {{{"LIT", kVolumeGroup, 1}, {"MIN", kTimeGroup, -1}}}},
    {"FPM", {{{"FT", kLengthGroup, 1}, {"MIN", kTimeGroup, -1}}}},
    {"KPH", {{{"KM", kLengthGroup, 1}, {"HR", kTimeGroup, -1}}}},
    {"KMH", {{{"KM", kLengthGroup, 1}, {"HR", kTimeGroup, -1}}}},
    {"KMPH", {{{"KM", kLengthGroup, 1}, {"HR", kTimeGroup, -1}}}},
    {"KTS", {{{"KNOT", kSpeedGroup, 1}}}},
    {"PSF", {{{"LBF", kForceGroup, 1}, {"FT", kLengthGroup, -2}}}},
    {"BTUH", {{{"BTU", kEnergyGroup, 1}, {"HR", kTimeGroup, -1}}}},
    {"MBH", {{{"BTU", kEnergyGroup, 1}, {"HR", kTimeGroup, -1}}}, 1000},
    {"LBM", {{{"LB", kMassGroup, 1}}}},
    {"INCHES OF WATER", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"INCH OF WATER", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"IN H2O", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"INH2O", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"INWC", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"IN WC", {{{"INCHWATER", kPressureGroup, 1}}}},
    {"INCHES OF MERCURY", {{{"INCHHG", kPressureGroup, 1}}}},
    {"INCH OF MERCURY", {{{"INCHHG", kPressureGroup, 1}}}},
    {"IN HG", {{{"INCHHG", kPressureGroup, 1}}}},
    {"FEET OF WATER", {{{"FTWATER", kPressureGroup, 1}}}},
    {"FOOT OF WATER", {{{"FTWATER", kPressureGroup, 1}}}},
    {"FT H2O", {{{"FTWATER", kPressureGroup, 1}}}},
    {"FTH2O", {{{"FTWATER", kPressureGroup, 1}}}},
    {"MILLIMETRES OF MERCURY", {{{"MMHG", kPressureGroup, 1}}}},
    {"MILLIMETERS OF MERCURY", {{{"MMHG", kPressureGroup, 1}}}},
    {"MM HG", {{{"MMHG", kPressureGroup, 1}}}},
    {"MILLIMETRES OF WATER", {{{"MMWATER", kPressureGroup, 1}}}},
    {"MILLIMETERS OF WATER", {{{"MMWATER", kPressureGroup, 1}}}},
    {"MM H2O", {{{"MMWATER", kPressureGroup, 1}}}},
    {"MMWC", {{{"MMWATER", kPressureGroup, 1}}}},
    {"CM H2O", {{{"CMWATER", kPressureGroup, 1}}}},
    {"CMH2O", {{{"CMWATER", kPressureGroup, 1}}}},
    {"TON OF REFRIGERATION", {{{"TR", kPowerGroup, 1}}}},
    {"TONS OF REFRIGERATION", {{{"TR", kPowerGroup, 1}}}},
    {"METRIC TON", {{{"TONNE", kMassGroup, 1}}}},
    {"SHORT TON", {{{"SHORTTON", kMassGroup, 1}}}},
    {"LONG TON", {{{"LONGTON", kMassGroup, 1}}}},
    {"THOU", {{{"MIL", kLengthGroup, 1}}}},
    // Fuel economy: miles per US gallon, and per imperial gallon where it says so.
    {"MPG", {{{"MI", kLengthGroup, 1}, {"GAL", kVolumeGroup, -1}}}},
    {"MPG US", {{{"MI", kLengthGroup, 1}, {"GAL", kVolumeGroup, -1}}}},
    {"MPG (US)", {{{"MI", kLengthGroup, 1}, {"GAL", kVolumeGroup, -1}}}},
    {"MPG IMPERIAL", {{{"MI", kLengthGroup, 1}, {"UKGAL", kVolumeGroup, -1}}}},
    {"MPG (IMPERIAL)", {{{"MI", kLengthGroup, 1}, {"UKGAL", kVolumeGroup, -1}}}},
    {"MPG UK", {{{"MI", kLengthGroup, 1}, {"UKGAL", kVolumeGroup, -1}}}},
    {"MPG (UK)", {{{"MI", kLengthGroup, 1}, {"UKGAL", kVolumeGroup, -1}}}},
    {"BPS", {{{"BIT", kInformationGroup, 1}, {"S", kTimeGroup, -1}}}},
    {"KBPS", {{{"BIT", kInformationGroup, 1}, {"S", kTimeGroup, -1}}}, 1E+03},
    {"MBPS", {{{"BIT", kInformationGroup, 1}, {"S", kTimeGroup, -1}}}, 1E+06},
    {"GBPS", {{{"BIT", kInformationGroup, 1}, {"S", kTimeGroup, -1}}}, 1E+09},
    // Trade names of quantities the table has no group for: mud weight and density (pounds
    // per US gallon, per cubic foot), line loads (pounds-force and kips per foot).
    {"PPG", {{{"LB", kMassGroup, 1}, {"GAL", kVolumeGroup, -1}}}},
    {"PCF", {{{"LB", kMassGroup, 1}, {"FT", kLengthGroup, -3}}}},
    {"PLF", {{{"LBF", kForceGroup, 1}, {"FT", kLengthGroup, -1}}}},
    {"KLF", {{{"LBF", kForceGroup, 1}, {"FT", kLengthGroup, -1}}}, 1000},
    // The other readings of names the table gives to another quantity: the ounce-force of
    // torque (ozf in), the ton of refrigeration of air flow per ton (cfm/ton).
    {"OZF", {{{"OUNCEFORCE", kForceGroup, 1}}}},
    {"TON", {{{"TR", kPowerGroup, 1}}}},
    // Stock tank barrels: barrels of oil measured at standard conditions.
    {"STB", {{{"BBL", kVolumeGroup, 1}}}},
    {"MSTB", {{{"BBL", kVolumeGroup, 1}}}, 1E+03},
    {"MMSTB", {{{"BBL", kVolumeGroup, 1}}}, 1E+06},
    // Areal and linear densities of paper and fibre: grams per square metre; the tex (g/km),
    // decitex and denier (g per 9000 m).
    {"GSM", {{{"G", kMassGroup, 1}, {"M2", kAreaGroup, -1}}}},
    {"TEX", {{{"G", kMassGroup, 1}, {"KM", kLengthGroup, -1}}}},
    {"DTEX", {{{"G", kMassGroup, 1}, {"KM", kLengthGroup, -1}}}, 0.1},
    {"DENIER", {{{"G", kMassGroup, 1}, {"M", kLengthGroup, -1}}}, 1.0 / 9000},
    {"DEN", {{{"G", kMassGroup, 1}, {"M", kLengthGroup, -1}}}, 1.0 / 9000},
    // Concentrations and rates: the molar (mol/L), gallons a day, counts a minute (dpm),
    // inches a second, troy ounces per short ton of ore (opt).
    {"MOLAR", {{{"MOL", kAmountGroup, 1}, {"LIT", kVolumeGroup, -1}}}},
    {"GPD", {{{"GAL", kVolumeGroup, 1}, {"DAY", kTimeGroup, -1}}}},
    {"DPM", {{{"MIN", kTimeGroup, -1}}}},
    {"IPS", {{{"IN", kLengthGroup, 1}, {"S", kTimeGroup, -1}}}},
    {"OPT", {{{"OZT", kMassGroup, 1}, {"SHORTTON", kMassGroup, -1}}}},
    // Water hardness in grains per US gallon; litres a second; the microinch of surface
    // finish.
    {"GPG", {{{"GR", kMassGroup, 1}, {"GAL", kVolumeGroup, -1}}}},
    {"LPS", {{{"LIT", kVolumeGroup, 1}, {"S", kTimeGroup, -1}}}},
    {"UIN", {{{"IN", kLengthGroup, 1}}}, 1E-06},
    // The millidarcy as reservoir engineers also write it, in any case.
    {"MD", {{{"DARCY", kAreaGroup, 1}}}, 1E-03},
    // The statute mile as pilots abbreviate it (SM), the linear foot of take-offs (LF) and
    // the twip of page layout (1/20 point).
    {"STATUTE MILE", {{{"MILE", kLengthGroup, 1}}}},
    {"SM", {{{"MILE", kLengthGroup, 1}}}},
    {"LF", {{{"FT", kLengthGroup, 1}}}},
    {"TWIP", {{{"PT", kLengthGroup, 1}}}, 1.0 / 20},
    // Kitchen measures: the US cup is 8, its tablespoon 1/2 and teaspoon 1/6 US fluid ounce;
    // the metric cup is 250 mL, and the metric spoons are the table's TBSP and TSP.
    {"US CUP", {{{"CUP", kVolumeGroup, 1}}}},
    {"US TABLESPOON", {{{"OZF", kVolumeGroup, 1}}}, 1.0 / 2},
    {"US TBSP", {{{"OZF", kVolumeGroup, 1}}}, 1.0 / 2},
    {"US TEASPOON", {{{"OZF", kVolumeGroup, 1}}}, 1.0 / 6},
    {"US TSP", {{{"OZF", kVolumeGroup, 1}}}, 1.0 / 6},
    {"METRIC CUP", {{{"ML", kVolumeGroup, 1}}}, 250},
    {"METRIC TABLESPOON", {{{"TABLESPOON", kVolumeGroup, 1}}}},
    {"METRIC TEASPOON", {{{"TEASPOON", kVolumeGroup, 1}}}},
    {"TBS", {{{"TABLESPOON", kVolumeGroup, 1}}}},
    // Water billing: a thousand gallons, a hundred cubic feet (C and H a hundred); the
    // acre-foot of water rights.
    {"KGAL", {{{"GAL", kVolumeGroup, 1}}}, 1000},
    {"CCF", {{{"CFT", kVolumeGroup, 1}}}, 100},
    {"HCF", {{{"CFT", kVolumeGroup, 1}}}, 100},
    {"AF", {{{"ACREFOOT", kVolumeGroup, 1}}}},
    // Lumber: the board foot is 144 in^3 (1 ft by 1 ft by 1 in), MBF a thousand of them.
    {"BOARD FOOT", {{{"IN", kLengthGroup, 3}}}, 144},
    {"BOARD FEET", {{{"IN", kLengthGroup, 3}}}, 144},
    {"BD FT", {{{"IN", kLengthGroup, 3}}}, 144},
    {"BD. FT.", {{{"IN", kLengthGroup, 3}}}, 144},
    {"FBM", {{{"IN", kLengthGroup, 3}}}, 144},
    {"BF", {{{"IN", kLengthGroup, 3}}}, 144},
    {"MBF", {{{"IN", kLengthGroup, 3}}}, 144E+03},
    {"MMBF", {{{"IN", kLengthGroup, 3}}}, 144E+06},
    // Construction take-offs: cubic yards (CY) and cubic feet (CF); the abbreviations with
    // points; engine displacement in cubic inches (CID).
    {"CY", {{{"YARD", kLengthGroup, 3}}}},
    {"CF", {{{"CFT", kVolumeGroup, 1}}}},
    {"CU. YD.", {{{"YARD", kLengthGroup, 3}}}},
    {"CU. FT.", {{{"CFT", kVolumeGroup, 1}}}},
    {"CU.FT.", {{{"CFT", kVolumeGroup, 1}}}},
    {"CU. IN.", {{{"IN", kLengthGroup, 3}}}},
    {"CU. M.", {{{"M3", kVolumeGroup, 1}}}},
    {"CID", {{{"IN", kLengthGroup, 3}}}},
};

// The further names by name.
const Alias* find_alias(std::string_view upper) {
    static const std::unordered_map<std::string_view, const Alias*> kByName = [] {
        std::unordered_map<std::string_view, const Alias*> m;
        for (const Alias& a : kAliases) m.emplace(a.name, &a);
        return m;
    }();
    const auto it = kByName.find(upper);
    return it == kByName.end() ? nullptr : it->second;
}

struct ScaleWord {
    std::string_view name;
    char letter;
};
constexpr ScaleWord kScaleWords[] = {
    // The plurals are the same absolute scales, never intervals.
    {"C", 'C'},          {"F", 'F'},           {"K", 'K'},        {"R", 'R'},       {"CELSIUS", 'C'},
    {"CENTIGRADE", 'C'}, {"FAHRENHEIT", 'F'},  {"KELVIN", 'K'},   {"KELVINS", 'K'}, {"RANKINE", 'R'},
    {"CELSIUSES", 'C'},  {"FAHRENHEITS", 'F'}, {"RANKINES", 'R'},
};
constexpr std::string_view kDegreeWords[] = {"DEG", "DEG ", "DEGREE ", "DEGREES ", "DEGS "};

std::optional<Quantity> alias_quantity(const UnitTable& table, const Alias& a) {
    Quantity q{a.multiplier, {}};
    for (const Part& p : a.parts) {
        if (p.name.empty()) break;
        std::optional<Quantity> part;
        for (const auto& [g, s] : table.places(p.name))
            if (g == p.group) {
                part = SlotQuantity(table, g, s);
                break;
            }
        if (!part) return std::nullopt;
        q = q.times(*part, p.power);
    }
    return q;
}

void add(std::vector<Candidate>& out, const Candidate& c) {
    for (const Candidate& o : out)
        if (o.quantity.dimension == c.quantity.dimension &&
            std::fabs(o.quantity.factor - c.quantity.factor) <= 1E-12 * std::fabs(o.quantity.factor))
            return;
    out.push_back(c);
}

// The quantities one exact upper-case name reads as case-blind.
void direct_readings(const UnitTable& table, std::string_view upper, std::vector<Candidate>& out) {
    // One buffer, as a name is read many times over while an expression is read.
    thread_local std::vector<NameReading> readings;
    readings.clear();
    CaseBlindNameReadings(table, upper, readings);
    for (const NameReading& r : readings)
        if (r.quantity) add(out, {*r.quantity, GroupQuantityName(r.group)});
}

// Plurals and the -re/-er spellings.
void spelling_readings(const UnitTable& table, std::string_view upper, std::vector<Candidate>& out) {
    direct_readings(table, upper, out);
    if (!out.empty()) return;
    std::vector<std::string> variants;
    const auto ends = [&](std::string_view tail) { return upper.size() > tail.size() + 1 && upper.ends_with(tail); };
    if (ends("IES")) variants.push_back(std::string(upper.substr(0, upper.size() - 3)) + "Y");
    if (ends("ES")) variants.emplace_back(upper.substr(0, upper.size() - 2));
    if (ends("S")) variants.emplace_back(upper.substr(0, upper.size() - 1));
    for (std::size_t n = variants.size(), i = 0; i <= n; ++i) {
        std::string v = i < n ? variants[i] : std::string(upper);
        for (const auto& [a, b] : {std::pair{"TRE", "TER"}, std::pair{"TER", "TRE"}})
            if (const std::size_t at = v.rfind(a); at != std::string::npos && at + 3 >= v.size() - 1) {
                std::string w = v;
                w.replace(at, 3, b);
                variants.push_back(w);
            }
    }
    for (const std::string& v : variants) {
        direct_readings(table, v, out);
        if (!out.empty()) return;
    }
}

// Names whose exact case says which unit they are, where the case-blind walk would read
// another: an SI prefix symbol on an SI unit symbol (mW the milliwatt, not the megawatt
// MW; kN the kilonewton, not the knot), and trade abbreviations written in capitals that
// are no SI symbol in that case (NM the nautical mile, not the nanometre nm). Each maps
// to the upper-case name the walk reads. Combinations that are rarely used do not
// displace a trade name: PS, PT, PA, pK, fT, aH, Grad, GF, Gs, EV and the like keep
// their reading.
// ML and GB stay the millilitre and the gilbert that the table and the definitions
// write in capitals.
struct ExactCase {
    InlineText<4> written;
    InlineText<12> name;
};
constexpr ExactCase kExactCase[] = {
    {"Mm", "MEGA_M"},       {"Mg", "MEGA_G"},    {"MA", "MEGA_A"},     {"MV", "MEGA_V"},     {"Mbar", "MEGA_BAR"},
    {"MAh", "MEGA_AH"},     {"kN", "KILO_N"},    {"mPa", "MILLI_PA"},  {"mJ", "MILLI_J"},    {"mW", "MILLI_W"},
    {"mHz", "MILLI_HZ"},    {"meV", "MILLI_EV"}, {"nT", "NANO_TESLA"}, {"pT", "PICO_TESLA"}, {"pA", "PICO_A"},
    {"pC", "PICO_COULOMB"}, {"NM", "NMI"},
};

bool word_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool word_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view ExactCaseName(std::string_view text) {
    if (text.size() < 2 || text.size() > 4) return {};
    // Each has a capital: kg, mm, kn are none.
    bool capital = false;
    for (std::size_t i = 0; i < text.size(); ++i) capital = capital || (text[i] >= 'A' && text[i] <= 'Z');
    if (!capital) return {};
    for (const auto& [written, name] : kExactCase)
        if (written.size() == text.size() && written[0] == text[0] && written[1] == text[1] && text == written)
            return name;
    return {};
}

std::string ReadingCase(std::string_view text) {
    std::string out = ToUpper(text);
    // Every exact-case name has a capital: "kg/m^3" is read in capitals as it is.
    if (std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) return out;
    // Every exact-case name starts with one of these letters and is 2 to 4 letters long.
    const auto may_start = [](char c) { return c == 'M' || c == 'k' || c == 'm' || c == 'n' || c == 'p' || c == 'N'; };
    std::size_t i = 0;
    while (i < text.size()) {
        if (!word_letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && word_letter(text[end])) ++end;
        if (end - i >= 2 && end - i <= 4 && may_start(text[i])) {
            // A whole word only: not part of a longer name with digits or a prefix word.
            const bool alone = (i == 0 || (!word_digit(text[i - 1]) && text[i - 1] != '_')) &&
                               (end == text.size() || (!word_digit(text[end]) && text[end] != '_'));
            const std::string_view name = alone ? ExactCaseName(text.substr(i, end - i)) : std::string_view{};
            if (!name.empty()) {
                // The rest of the text upper-cased as it was, around the name.
                out = ToUpper(text.substr(0, i)) + std::string(name) + ReadingCase(text.substr(end));
                return out;
            }
        }
        i = end;
    }
    return out;
}

char ScaleOfName(std::string_view upper) {
    if (upper.size() < 4) return 0;
    // The scale's name alone, or after a degree word: a name that does not start with "DEG"
    // can only be one of the names as a whole, told by its length first.
    const bool degree = upper.starts_with("DEG");
    for (const ScaleWord& w : kScaleWords) {
        if (upper == w.name) return w.letter;
        if (!degree || !upper.ends_with(w.name)) continue;
        for (std::string_view d : kDegreeWords)
            if (upper.size() == d.size() + w.name.size() && upper.starts_with(d)) return w.letter;
    }
    return 0;
}

void CaseBlindReadings(const UnitTable& table, std::string_view upper, std::vector<Candidate>& out) {
    if (upper.empty()) return;
    spelling_readings(table, upper, out);
    if (!out.empty()) return;
    // The described prefix words, anywhere in the name: KILO_M.
    const PrefixMatch p = FindPrefix(upper);
    if (p.found) {
        std::string rest(upper);
        rest.erase(rest.find(p.word), p.word.size());
        std::vector<Candidate> inner;
        spelling_readings(table, rest, inner);
        for (Candidate c : inner) {
            c.quantity.factor *= p.value;
            add(out, c);
        }
        return;
    }
    // Prefixes in full (KILOPASCAL), then "SQ" and "CU" before a length (SQFT, CUIN).
    for (const PrefixSymbol& pn : kPrefixNames) {
        // The first letter first: most names start with none of the prefixes.
        if (upper.front() != pn.text.front() || upper.size() < pn.text.size() + 2 || !upper.starts_with(pn.text))
            continue;
        std::vector<Candidate> inner;
        spelling_readings(table, upper.substr(pn.text.size()), inner);
        for (Candidate c : inner) {
            c.quantity.factor *= pn.value;
            add(out, c);
        }
        if (!out.empty()) return;
    }
    for (const auto& [head, power] : {std::pair{std::string_view("SQ"), 2}, std::pair{std::string_view("CU"), 3}}) {
        if (!upper.starts_with(head) || upper.size() < 3) continue;
        std::vector<Candidate> inner;
        spelling_readings(table, upper.substr(2), inner);
        for (const Candidate& c : inner)
            if (c.quantity.dimension == Dimension::Of({{B::Length, 1}}))
                add(out, {Quantity{}.times(c.quantity, power), power == 2 ? "area" : "volume"});
        if (!out.empty()) return;
    }
}

void SymbolReadings(std::string_view text, std::vector<Candidate>& out) {
    static const std::unordered_map<std::string_view, const Symbol*> kByText = [] {
        std::unordered_map<std::string_view, const Symbol*> m;
        for (const Symbol& s : symbols()) m.emplace(s.text, &s);
        return m;
    }();
    if (const auto it = kByText.find(text); it != kByText.end())
        add(out, {{it->second->factor, it->second->dimension}, it->second->what});
    // A prefix symbol is one letter, or "da".
    for (const PrefixSymbol& p : kPrefixSymbols) {
        if (text.size() <= p.text.size() || text.front() != p.text.front() || !text.starts_with(p.text)) continue;
        const auto it = kByText.find(text.substr(p.text.size()));
        if (it != kByText.end() && it->second->takes_prefix)
            add(out, {{p.value * it->second->factor, it->second->dimension}, it->second->what});
    }
}

std::optional<FurtherName> FindFurtherName(const UnitTable& table, std::string_view upper) {
    const Alias* a = find_alias(upper);
    if (!a) return std::nullopt;
    return FurtherName{a->name, a->parts[0].group, alias_quantity(table, *a)};
}

bool IsFurtherName(std::string_view upper) { return find_alias(upper) != nullptr; }

std::vector<std::string_view> FurtherNames() {
    std::vector<std::string_view> out;
    for (const Alias& a : kAliases) out.push_back(a.name);
    return out;
}

bool IsKnownName(const UnitTable& table, std::string_view upper) {
    if (HasCaseBlindReading(table, upper)) return true;
    if (upper.find(' ') == std::string_view::npos) return false;
    // A phrase: its plural or other spelling.
    std::vector<Candidate> found;
    spelling_readings(table, upper, found);
    return !found.empty();
}

std::vector<std::string> NearestNames(const UnitTable& table, std::string_view text, int count) {
    // The index is built once per set of names (and thread), not once per unknown name.
    struct Built {
        std::uint64_t stamp = 0;
        std::optional<NameIndex> index;
    };
    thread_local Built built;
    if (!built.index || built.stamp != table.names_stamp()) {
        std::vector<std::string> names;
        for (int g = 1; g <= kGroupCount; ++g) {
            if (g == kNumberFormatGroup) continue;
            const int size = table.group_size(g);
            for (int s = 1; s <= size; ++s) names.push_back(table.name(g, s));
        }
        // Of names equally near a typo, the marked pressures (psia, bara) are offered before the
        // further names: they are units the pressure categories list.
        for (std::string_view scale : ScaleNamesStandingForUnits()) names.emplace_back(scale);
        for (const Alias& a : kAliases) names.emplace_back(a.name);
        built.index.emplace(names);
        built.stamp = table.names_stamp();
    }
    const std::size_t most = count < 0 ? std::string_view::npos : static_cast<std::size_t>(count);
    return built.index->nearest(text, most, std::max<std::size_t>(2, text.size() / 3));
}

}  // namespace velmora::engine
