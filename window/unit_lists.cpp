// The built-in unit lists by category, in block order.
#include "window/unit_lists.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/packed_strings.h"
#include "reference/compared_texts.h"

namespace velmora::window {
namespace {

// Each kUnitsN array is the unit list of the block at index N of kBlocksWritten, in the order the
// lists give their units. BuiltInUnitBlocks builds its blocks from the packed texts and
// kBlockSizes, not from these arrays, so these arrays only feed the constant-time tables below.
constexpr std::string_view kUnits0[] = {
    "g",       "m/s^2",    "cm/s^2",   "km/s^2",   "in/s^2",    "ft/s^2",     "yard/s^2",   "mile/s^2",
    "m/min^2", "cm/min^2", "km/min^2", "in/min^2", "ft/min^2",  "yard/min^2", "mile/min^2", "m/hr^2",
    "cm/hr^2", "km/hr^2",  "in/hr^2",  "ft/hr^2",  "yard/hr^2", "mile/hr^2",
};
// A unit text may belong to more than one block: "pt", "mil" and "s" here also appear under Length
// or Time. Only the block a unit sits in tells such entries apart.
constexpr std::string_view kUnits1[] = {
    "pt", "mil", "gon", "deg", "min", "s", "grad", "rev", "rad",
};
constexpr std::string_view kUnits2[] = {
    "m-deg/s", "m-rad/s", "m-grad/s", "m-rev/s", "in-deg/min", "in-rad/min", "in-grad/min", "in-rev/min",
};
constexpr std::string_view kUnits3[] = {
    "m/s",      "cm/s",    "in/s",   "ft/s",   "m/min",   "cm/min", "km/min",  "in/min",
    "ft/min",   "deg/s",   "deg/s",  "rad/s",  "grad/s",  "rev/s",  "deg/min", "rad/min",
    "grad/min", "rev/min", "deg/hr", "rad/hr", "grad/hr", "rev/hr", "rpm",
};
constexpr std::string_view kUnits4[] = {
    "deg/s^2",    "rad/s^2",   "grad/s^2", "rev/s^2",  "deg/min^2", "rad/min^2",
    "grad/min^2", "rev/min^2", "deg/hr^2", "rad/hr^2", "grad/hr^2", "rev/hr^2",
};
constexpr std::string_view kUnits5[] = {
    "m^2",    "cm^2", "mm^2", "in^2",    "ft^2",     "yard^2", "km^2", "mile^2", "sft",
    "sqyard", "acre", "are",  "hectare", "township", "Darcy",  "barn", "rood",   "sulung",
};
constexpr std::string_view kUnits6[] = {
    "kg/m^3", "g/m^3", "oz/in^3", "kg/cm^3", "lb/in^3", "lb/ft^3", "g/cm^3", "g/mm^3", "slug/cm^3", "slug/mm^3",
};
constexpr std::string_view kUnits7[] = {
    "abfarad",
    "farad",
    "statfarad",
};
constexpr std::string_view kUnits8[] = {
    "cft/s", "cft/hr", "cft/day",  "barrel/day", "m^3/s",    "m^3/hr", "cm^3/s",  "gal/min", "gal/hr",
    "gal/s", "ft^3/s", "ft^3/min", "ft^3/hr",    "ft^3/day", "lit/s",  "lit/min", "lit/hr",  "lit/day",
};
constexpr std::string_view kUnits9[] = {
    "abcoul", "coul", "amp-hr", "amp-s", "faraday", "statcoul", "franklin",
};
constexpr std::string_view kUnits10[] = {
    "abmho",
    "mho",
    "statmho",
    "siemen",
};
constexpr std::string_view kUnits11[] = {
    "abamp",        "amp",         "milli_amp",   "micro_amp",  "statamp",    "abcoul/hr",
    "coul/hr",      "statcoul/hr", "franklin/hr", "abcoul/min", "coul/min",   "statcoul/min",
    "franklin/min", "abcoul/s",    "coul/s",      "statcoul/s", "franklin/s",
};
constexpr std::string_view kUnits12[] = {
    "amp/m^2",        "milli_amp/m^2", "milli_amp/mm^2", "milli_amp/cm^2", "micro_amp/cm^2",
    "micro_amp/mm^2", "milli_amp/m^2", "micro_amp/mm^2", "milli_amp/ft^2", "amp/in^2",
    "amp/ft^2",       "amp/cm^2",      "amp/deci_m^2",
};
constexpr std::string_view kUnits13[] = {
    "gilbert",
    "AmpTurns",
};
constexpr std::string_view kUnits14[] = {
    "J",     "cal",    "Btu",    "erg",     "eV",     "WH",    "KWH",        "LitreAtmosphere",
    "N-m",   "lbf-ft", "N-mm",   "dyne-cm", "kgf-cm", "kgf-m", "poundal-ft", "poundal-in",
    "therm", "quad",   "TonTNT",
};
constexpr std::string_view kUnits15[] = {
    "N", "kgf", "gf", "kip", "lbf", "dyne", "poundal",
};
constexpr std::string_view kUnits16[] = {
    "ft-candle", "m-candle", "lm/cm^2", "lm/m^2", "lm/ft^2", "cd/m^2",   "cd/cm^2",
    "lux",       "phot",     "nox",     "nit",    "stilb",   "apostilb", "lambert",
};
constexpr std::string_view kUnits17[] = {
    "abhenry",
    "henry",
    "stathenry",
};
constexpr std::string_view kUnits18[] = {
    "step",
    "pace",
    "ell",
    "planck",
    "cable(short)",
    "cable(long)",
    "em",
    "fathom",
    "furlong",
    "perch",
    "pole",
    "rod",
    "link(engineer's)",
    "link(surveyor's)",
    "barleycorn",
    "hand",
    "cubit",
    "NauticalMile",
    "deci_m",
    "nano_m",
    "deca_m",
    "angstrom",
    "micron",
    "mm",
    "cm",
    "m",
    "km",
    "pt",
    "mil",
    "in",
    "ft",
    "yard",
    "mile",
    "au",
    "lightyear",
};
constexpr std::string_view kUnits19[] = {
    "nit",
    "stilb",
    "apostilb",
    "lambert",
};
constexpr std::string_view kUnits20[] = {
    "cd",
    "lm",
};
constexpr std::string_view kUnits21[] = {
    "Gauss",
    "Gamma",
};
constexpr std::string_view kUnits22[] = {
    "maxwell",
    "line",
    "kilo_line",
    "weber",
};
constexpr std::string_view kUnits23[] = {
    "stone", "carat", "dram", "grain", "quintal", "scruple", "mg", "g", "kg", "ton", "oz", "lb", "slug", "amu",
};
constexpr std::string_view kUnits24[] = {
    "mg/s",  "g/s",   "kg/s",    "ton/s",  "oz/s",  "lb/s",   "slug/s",  "mg/hr",  "g/hr",   "kg/hr",    "ton/hr",
    "oz/hr", "lb/hr", "slug/hr", "mg/min", "g/min", "kg/min", "ton/min", "oz/min", "lb/min", "slug/min",
};
constexpr std::string_view kUnits25[] = {
    "mg/s",  "g/s",   "kg/s",    "ton/s",  "oz/s",  "lb/s",   "slug/s",  "mg/hr",  "g/hr",   "kg/hr",    "ton/hr",
    "oz/hr", "lb/hr", "slug/hr", "mg/min", "g/min", "kg/min", "ton/min", "oz/min", "lb/min", "slug/min",
};
constexpr std::string_view kUnits26[] = {
    "mg-mm/s",   "g-mm/s",   "kg-m/s",   "ton-m/s",   "oz-in/s",   "lb-ft/s",   "slug-m/s",
    "mg-mm/min", "g-mm/min", "kg-m/min", "ton-m/min", "oz-in/min", "lb-ft/min", "slug-m/min",
    "mg-mm/hr",  "g-mm/hr",  "kg-m/hr",  "ton-m/hr",  "oz-in/hr",  "lb-ft/hr",  "slug-m/hr",
};
constexpr std::string_view kUnits27[] = {
    "N-m", "kgf-m", "lbf-in", "dyne-cm", "poundal-in", "N-mm", "kgf-mm", "lbf-ft", "dyne-m", "poundal-ft",
};
constexpr std::string_view kUnits28[] = {
    "abvolt",
    "volt",
    "statvolt",
};
constexpr std::string_view kUnits29[] = {
    "W",       "kilo_W", "mega_W", "giga_W",  "hp",     "TR",           "J/s",         "Btu/hr",
    "Btu/min", "Btu/s",  "cal/s",  "cal/min", "cal/hr", "kilo_cal/min", "kilo_cal/hr", "kilo_cal/s",
};
constexpr std::string_view kUnits30[] = {
    "inchHg",   "inchWater", "ftHg",      "ftWater",     "cmHg",     "cmWater", "metreHg", "metreWater",
    "atm",      "bar",       "Pa",        "kilo_Pa",     "mega_Pa",  "giga_Pa", "psi",     "mmHg",
    "mmWater",  "Torr",      "N/m^2",     "kilo_N/mm^2", "N/mm^2",   "N/cm^2",  "gf/cm^2", "kgf/cm^2",
    "kgf/mm^2", "kgf/m^2",   "dyne/cm^2", "ksi",         "kilo_psi",
};
constexpr std::string_view kUnits31[] = {
    "abohm",
    "ohm",
    "statohm",
};
constexpr std::string_view kUnits32[] = {
    "K",
    "C",
    "F",
    "R",
};
constexpr std::string_view kUnits33[] = {
    "J/s-m-K", "Btu/hr-ft-F", "Btu/s-in-F", "cal/s-cm-C", "kilo_cal/hr-m-C", "erg/hr-ft-F",
};
constexpr std::string_view kUnits34[] = {
    "s", "min", "hr", "day", "week", "month", "year", "decade", "century", "millenium",
};
constexpr std::string_view kUnits35[] = {
    "NauticalMile/hr", "m/s",    "cm/s",    "km/s",    "in/s",     "ft/s",     "yard/s", "mile/s", "m/min",
    "cm/min",          "km/min", "in/min",  "ft/min",  "yard/min", "mile/min", "m/hr",   "cm/hr",  "km/hr",
    "in/hr",           "ft/hr",  "yard/hr", "mile/hr", "knot",     "c",        "Mach",
};
constexpr std::string_view kUnits36[] = {
    "bucket", "stere", "cup",    "m^3",  "cm^3",  "mm^3", "in^3",  "ft^3", "yard^3",     "ml",       "cc",
    "lit",    "gal",   "barrel", "pint", "quart", "ozf",  "UKgal", "cft",  "tablespoon", "teaspoon",
};
constexpr std::string_view kUnits37[] = {
    "J/s-m^2-K", "J/s-m^2-C", "Btu/hr-ft^2-F", "Btu/s-in^2-F", "cal/s-cm^2-C", "kilo_cal/s-cm^2-C", "kilo_cal/s-m^2-C",
};
constexpr std::string_view kUnits38[] = {
    "J/kg-C", "kilo_J/kg-C", "cal/g-C", "cal/kg-C", "kilo_cal/kg-C",
};
constexpr std::string_view kUnits39[] = {
    "Sphere", "Hemisphere", "Steradian", "Degree", "Minute", "Second", "RightAngle",
};
constexpr std::string_view kUnits40[] = {
    "Mole", "Dozen", "Score", "Units", "Million", "Billion", "Trillion", "Quadrillion", "Crore", "Lac",
};
constexpr std::string_view kUnits41[] = {
    "Pa-s",       "milli_Pa-s", "N-s/m^2", "kgf-s/cm^2",  "gf-s/cm^2",   "kgf-s/m^2",  "dyne-s/cm^2",
    "dyne-s/m^2", "kg/m-s",     "g/cm-s",  "slug/ft-s",   "lbf-hr/ft^2", "lbf-s/in^2", "lb/ft-hr",
    "lb/ft-s",    "lb/in-s",    "poise",   "centi_poise", "poisuelle",   "reyn",
};
constexpr std::string_view kUnits42[] = {
    "m^2/s",   "cm^2/s",  "ft^2/s",   "in^2/s",   "m^2/hr",   "cm^2/hr", "ft^2/hr",
    "in^2/hr", "m^2/min", "cm^2/min", "ft^2/min", "in^2/min", "stoke",   "centi_stoke",
};
// Unit texts are stored whole, so spaces and parentheses, as in this entry or "cable(short)", stay
// part of a single unit.
constexpr std::string_view kUnits43[] = {
    "Curie",
    "Becquerel",
    "Rutherford",
    "Disintegrations per second",
};
constexpr std::string_view kUnits44[] = {
    "Decimal", "Binary", "Octal", "Hexadecimal", "Duodecimal", "Roman",
};
constexpr std::string_view kUnits45[] = {
    "mil/year", "mpy", "in/year", "micro_m/year", "mm/year", "mdd", "mg/m^2-day", "g/m^2-day",
};
// This list has 49 names, the longest list here. Its count still fits the 16-bit sizes kept in
// kBlockSizes.
constexpr std::string_view kUnits46[] = {
    "Australian Dollar",
    "Austrian Schilling",
    "Bahraini Dinar",
    "Bangladesh Taka",
    "Belgium Franc",
    "Canadian Dollar",
    "Cyprus Pound",
    "Danish Kroner",
    "Deutsche Mark",
    "Egyptian Pound",
    "Euro",
    "Finland Markka",
    "French Franc",
    "Greek Drachma",
    "Holland Guilder",
    "Hong Kong Dollar",
    "Indian Rupee",
    "Indonesian Rupiah",
    "Irish Pound",
    "Italian Lira",
    "Japanese Yen",
    "Jordanian Dinar",
    "Kenyan Shilling",
    "Kuwaiti Dinar",
    "Lebanese Pound",
    "Mauritius Rupee",
    "Morocco Dirham",
    "New Zealand",
    "Norwegian Kroner",
    "Omani Riyal",
    "Pakistani Rupee",
    "Philippines Peso",
    "Pound Sterling",
    "Qatar Riyal",
    "South African Rand",
    "Singapore Dollar",
    "Spanish Peseta",
    "Sri Lanka Rupee",
    "Sudanese Pound",
    "Swedish Krona",
    "Swiss Franc",
    "Syrian Pound",
    "Thailand Baht",
    "Tunisian Dinar",
    "Turkish Lyre",
    "UAE Dirham",
    "US Dollar",
    "Yemen Riyal",
    "Saudi Riyal",
};

// The order of these blocks is the order BuiltInUnitBlocks returns them in. Only the Pressure
// block has a second name, so UnitBlock::named matches it for both "Pressure" and "Stress". Five
// blocks take their names from constants in reference/compared_texts.h instead of literals. Each
// units span refers to one of the static arrays above, which is what lets this table be constexpr.
constexpr UnitBlock kBlocksWritten[] = {
    {"Acceleration", {}, kUnits0},
    {"Angle", {}, kUnits1},
    {"Angular momentum", {}, kUnits2},
    {reference::kVelocity, {}, kUnits3},
    {"Angular acceleration", {}, kUnits4},
    {"Area", {}, kUnits5},
    {"Density", {}, kUnits6},
    {"Electric capacitance", {}, kUnits7},
    {"Discharge", {}, kUnits8},
    {"Electric charge", {}, kUnits9},
    {"Electric conductance", {}, kUnits10},
    {"Electric current", {}, kUnits11},
    {"Current density", {}, kUnits12},
    {"Electric field", {}, kUnits13},
    {"Energy", {}, kUnits14},
    {"Force", {}, kUnits15},
    {"Illumination", {}, kUnits16},
    {"Electric inductance", {}, kUnits17},
    {"Length", {}, kUnits18},
    {"Luminance", {}, kUnits19},
    {"Luminous intensity", {}, kUnits20},
    {"Magnetic flux density", {}, kUnits21},
    {"Magnetic flux", {}, kUnits22},
    {"Mass", {}, kUnits23},
    {reference::kFlowrate, {}, kUnits24},
    {"Mass flow rate", {}, kUnits25},
    {"Momentum", {}, kUnits26},
    {"Moment", {}, kUnits27},
    {"Electric potential", {}, kUnits28},
    {"Power", {}, kUnits29},
    {"Pressure", "Stress", kUnits30},
    {"Electric resistance", {}, kUnits31},
    {"Temperature", {}, kUnits32},
    {"Thermal conductivity", {}, kUnits33},
    {"Time", {}, kUnits34},
    {"Velocity", {}, kUnits35},
    {"Volume", {}, kUnits36},
    {"Heat transfer coefficient", {}, kUnits37},
    {"Specific heat", {}, kUnits38},
    {"Solid angle", {}, kUnits39},
    {"Amount of substance", {}, kUnits40},
    {"Viscosity (dynamic)", {}, kUnits41},
    {"Viscosity (kinematic)", {}, kUnits42},
    {"Radioactivity", {}, kUnits43},
    {reference::kNumberFormats, {}, kUnits44},
    {reference::kCorrosionRate, {}, kUnits45},
    {reference::kCurrencies, {}, kUnits46},
};

// Every block's name, second name and units, in order: the blocks as texts.
constexpr std::size_t kBlockTexts = [] {
    // Each block adds 2 + its unit count, because the name and second name each take a slot even
    // when the second name is empty. For example, Angle adds 2 + 9 = 11 and Electric capacitance
    // adds 2 + 3 = 5.
    std::size_t n = 0;
    for (const UnitBlock& b : kBlocksWritten) n += 2 + b.units.size();
    return n;
}();
// The layout is flat, with each block giving its name, then its second name, then its units.
// Acceleration fills slots 0–23 (2 + 22), so Angle's name sits at 24, its empty second name at 25
// and "pt" at 26. The function is only evaluated at compile time: once to size the packed store
// and once to fill it.
constexpr std::array<std::string_view, kBlockTexts> block_texts() {
    // Every slot is overwritten, because the loop writes exactly kBlockTexts entries, the same sum
    // that sized the array.
    std::array<std::string_view, kBlockTexts> texts{};
    std::size_t at = 0;
    for (const UnitBlock& b : kBlocksWritten) {
        texts[at++] = b.name;
        // This slot is written even when the second name is empty. Because of that, a block's
        // units always begin two slots after its name, which BuiltInUnitBlocks depends on when it
        // rebuilds the spans.
        texts[at++] = b.second_name;
        for (const std::string_view u : b.units) texts[at++] = u;
    }
    return texts;
}
// Stored packed (engine/packed_strings.h): the lists hold no pointer to relocate at start.
constexpr engine::PackedStrings<engine::TotalLength(block_texts()), kBlockTexts> kBlockTextsPacked(block_texts());
// Unit counts are kept per block in the same order as kBlocksWritten. Together with the fixed
// two-text header, they are all that is needed to find where each block starts in the flat text
// list. The narrowing to 16 bits holds for every list here, since the largest has 49 units.
constexpr std::array<std::uint16_t, std::size(kBlocksWritten)> kBlockSizes = [] {
    std::array<std::uint16_t, std::size(kBlocksWritten)> sizes{};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = static_cast<std::uint16_t>(kBlocksWritten[i].units.size());
    return sizes;
}();

}  // namespace

// The returned span refers to static storage built once, so it stays valid for the rest of the
// program. Because this is a function-local static, the language guarantees that concurrent first
// calls run the initializer only once.
std::span<const UnitBlock> BuiltInUnitBlocks() {
    // Unpacked on first use: the texts first, then the blocks, whose lists point into them.
    struct Unpacked {
        // These texts use the same index layout as block_texts(), so offsets computed from
        // kBlockSizes land on the right entries.
        std::vector<std::string_view> texts;
        // Each block's name, second name and units span all point into texts. For that reason,
        // texts must be fully built before any block is created and must not change afterwards.
        std::vector<UnitBlock> blocks;
    };
    static const Unpacked unpacked = [] {
        Unpacked u;
        // Reserving the full count means filling texts never reallocates. Even so, the spans are
        // only taken after the loop, once the buffer is final.
        u.texts.reserve(kBlockTexts);
        for (std::size_t i = 0; i < kBlockTexts; ++i) u.texts.push_back(kBlockTextsPacked[i]);
        // at is the index of the current block's name in texts.
        std::size_t at = 0;
        for (const std::uint16_t size : kBlockSizes) {
            // The units start two past the name, skipping the name and second name. For the Angle
            // block, at is 24, so its nine units occupy 26–34.
            const std::span<const std::string_view> units(u.texts.data() + at + 2, size);
            u.blocks.push_back({u.texts[at], u.texts[at + 1], units});
            // This moves at to the next block's name. From Angle, 24 + 2 + 9 = 35 is where Angular
            // momentum's name sits. After the last block, at equals kBlockTexts.
            at += 2 + size;
        }
        return u;
    }();
    // The static vector converts to a read-only span of all blocks, in kBlocksWritten order.
    return unpacked.blocks;
}

}  // namespace velmora::window
