// Requests written the way each trade writes them, through the conversion the command-line
// tool runs. Every expected value is worked out from the units' definitions (NIST Handbook 44
// appendix C, NIST SP 811, the SI Brochure, ISO 80000, IEC 80000-13, the EIA and IEA
// conventions), not from the program.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

// Definitions, exact.
constexpr double kFt = 0.3048;
constexpr double kIn = 0.0254;
constexpr double kLb = 0.45359237;
constexpr double kG0 = 9.80665;
// Pound-force is the pound mass under standard gravity, 0.45359237 × 9.80665 ≈ 4.448222 N. Every
// force, pressure and torque row below is built from it, so an error here would shift all of those
// rows together.
constexpr double kLbf = kLb * kG0;
constexpr double kOzf = kLbf / 16;
// Pressures are force over squared length: kPsi ≈ 4.448222 / 0.00064516 ≈ 6894.76 Pa, and kPsf,
// per square foot, ≈ 47.880 Pa.
constexpr double kPsi = kLbf / (kIn * kIn);
constexpr double kPsf = kLbf / (kFt * kFt);
constexpr double kCubicFoot = kFt * kFt * kFt;                 // m^3
// 231 cubic inches ≈ 3.785411784E-03 m³, so kBbl at 42 gallons ≈ 0.158987 m³ and the US fluid
// ounce, a 128th, ≈ 29.5735 mL.
constexpr double kGal = 231 * kIn * kIn * kIn;                 // m^3, US liquid gallon
constexpr double kImpGal = 4.54609E-03;                        // m^3
constexpr double kBushel = 2150.42 * kIn * kIn * kIn;          // m^3, US bushel
constexpr double kBbl = 42 * kGal;                             // m^3
// 43560 square feet ≈ 4046.856 m², the acre behind the surveying and water rows, where an
// acre-foot is this area times kFt.
constexpr double kAcre = 43560 * kFt * kFt;                    // m^2
// The survey foot is a ratio, about 0.3048006 m, slightly longer than kFt; the surveying rows that
// target ft expect the two to stay distinct.
constexpr double kSurveyFoot = 1200.0 / 3937;                  // m
constexpr double kBtu = 1055.05585262;                         // J, international table
constexpr double kCalorie = 4.1868;                            // J, international table
// Mechanical horsepower as 550 ft·lbf per second ≈ 745.70 W; the metric one is 75 kgf·m/s =
// 735.49875 W, so 1 PS ≈ 0.98632 hp.
constexpr double kHp = 550 * kFt * kLbf;                       // W
constexpr double kMetricHp = 75 * kG0;                         // W
// 12000 Btu per hour over 3600 s ≈ 3516.85 W per ton of refrigeration.
constexpr double kTonRefrigeration = 12000 * kBtu / 3600;      // W
// The U-value unit is Btu per hour (÷3600) per square foot per °F, and a °F step is 5/9 of a
// kelvin, giving ≈ 5.678 W/(m²·K). R-values use the reciprocal, so the HVAC rows multiply or
// divide by it according to direction.
constexpr double kUValue = kBtu / 3600 / (kFt * kFt * 5 / 9);  // W/(m^2 K) in Btu/(h ft^2 F)
constexpr double kKi = 1024;
constexpr double kUsFlOz = kGal / 128;                               // m^3
constexpr double kCubicInch = kIn * kIn * kIn;                       // m^3
constexpr double kMile = 5280 * kFt;                                 // m
constexpr double kKnot = 1852.0 / 3600;                              // m/s
// A grain is kLb/7000, and 480 grains ≈ 31.1034768 g; the tola row uses 180 of the same grains.
constexpr double kTroyOunce = kLb / 7000 * 480;                      // kg, 480 grains
constexpr double kDalton = 1.66053906660E-27;                        // kg, CODATA 2018
constexpr double kCurie = 3.7E+10;                                   // Bq
constexpr double kMmHg = 13595.1 * kG0 / 1000;                       // Pa, conventional
// A darcy from its defining flow: 1 cP (1E-03 Pa·s) times 1 cm³/s (1E-06 m³/s) times 1 cm (1E-02
// m), over 1 cm² (1E-04 m²) times one atmosphere (101325 Pa), ≈ 9.869E-13 m².
constexpr double kDarcy = 1E-03 * 1E-06 * 1E-02 / (1E-04 * 101325);  // m^2
constexpr double kPi = 3.14159265358979323846;
constexpr double kCalTh = 4.184;                     // J, thermochemical
// The thermochemical Btu from the thermochemical calorie per gram-degree: 4.184 J × 453.59237 g ÷
// 1.8 ≈ 1054.35 J, about 0.99933 of kBtu.
constexpr double kBtuTh = kCalTh * 453.59237 / 1.8;  // J, thermochemical

// One row of a trade table: the number and both unit names are passed as text, exactly as typed,
// and want is the expected result computed here from the definitions above.
struct Request {
    const char* value;
    const char* from;
    const char* to;
    double want;
};

// M marks thousands and MM millions in these names, so 1 Mcf is 1000 ft³ ≈ 28.3168 m³. BOE is
// taken as 5.8 MMBtu, toe as 1E+10 international calories and tce as 7/10 of that, hence toe to
// tce is 10/7 ≈ 1.4286.
constexpr Request kOilAndGas[] = {
    {"1", "Mcf", "m3", 1E+03 * kCubicFoot},
    {"1", "Mcf", "ft3", 1000},
    {"2.5", "MMcf", "m3", 2.5E+06 * kCubicFoot},
    {"1", "Bcf", "m^3", 1E+09 * kCubicFoot},
    {"1", "Tcf", "Bcf", 1000},
    {"1", "Bcf", "MMcf", 1000},
    {"1", "MMcf/d", "m3/d", 1E+06 * kCubicFoot},
    {"5", "MMBtu", "GJ", 5E+06 * kBtu / 1E+09},
    {"1", "MMBtu", "therm", 10},
    {"1", "Dth", "MMBtu", 1},
    {"1", "dekatherm", "therms", 10},
    {"1", "Dth", "MJ", kBtu},
    {"1", "quad", "EJ", 1E+15 * kBtu / 1E+18},
    {"1", "BOE", "GJ", 5.8E+06 * kBtu / 1E+09},
    {"1", "BOE", "MMBtu", 5.8},
    {"1", "toe", "GJ", 1E+10 * kCalorie / 1E+09},
    {"1", "toe", "MWh", 1E+10 * kCalorie / 3.6E+09},
    {"1", "ktoe", "TJ", 1E+13 * kCalorie / 1E+12},
    {"1", "Mtoe", "PJ", 1E+16 * kCalorie / 1E+15},
    {"1", "tce", "GJ", 7E+09 * kCalorie / 1E+09},
    {"1", "toe", "tce", 10.0 / 7},
    {"1", "bbl", "m3", kBbl},
    {"1", "bbl", "gal", 42},
    {"1000", "bbl/d", "m3/d", 1000 * kBbl},
    {"1", "BPD", "m3/d", kBbl},
    {"1", "BOPD", "bbl/d", 1},
    {"500", "BWPD", "m3/h", 500 * kBbl / 24},
    {"1", "MBD", "bbl/d", 1000},
    {"1", "MBD", "m3/s", 1000 * kBbl / 86400},
    {"1", "MBPD", "m3/d", 1000 * kBbl},
    {"1", "MBbl", "bbl", 1000},
    {"1", "MMbbl", "m3", 1E+06 * kBbl},
    {"1", "STB", "m3", kBbl},
    {"2.5", "MMSTB", "MSTB", 2500},
    {"12.5", "ppg", "kg/m3", 12.5 * kLb / kGal},
    {"9.6", "lb/gal", "kg/m3", 9.6 * kLb / kGal},
    {"12", "ppg", "g/cm3", 12 * kLb / kGal / 1000},
    {"1.2", "g/cm3", "ppg", 1200 / (kLb / kGal)},
    {"1", "ppg", "lb/ft3", kCubicFoot / kGal},
    {"0.052", "psi/ft", "kPa/m", 0.052 * kPsi / kFt / 1000},
    {"1", "psi/ft", "bar/m", kPsi / kFt / 1E+05},
};

constexpr Request kHvac[] = {
    {"0.35", "W/m2K", "Btu/h-ft2-F", 0.35 / kUValue},
    {"1", "Btu/(h·ft²·°F)", "W/(m²·K)", kUValue},
    {"3.5", "m2K/W", "h-ft2-F/Btu", 3.5 * kUValue},
    {"19", "h·ft²·°F/Btu", "m²·K/W", 19 / kUValue},
    {"70", "gr/lb", "g/kg", 10},
    {"1", "gr/lb", "kg/kg", 1.0 / 7000},
    {"100", "grains", "g", 100 * kLb / 7000 * 1000},
    {"0.5", "in. w.g.", "Pa", 0.5 * kG0 * 25.4},
    {"1", "in.w.g.", "kPa", kG0 * 25.4 / 1000},
    {"1", "in. w.c.", "Pa", kG0 * 25.4},
    {"2", "inWC", "Pa", 2 * kG0 * 25.4},
    {"1", "IWG", "mmH2O", 25.4},
    {"10", "mmWC", "Pa", 10 * kG0},
    {"10", "mH2O", "kPa", 10 * kG0},
    {"1", "mH2O", "psi", kG0 * 1000 / kPsi},
    {"1", "m H2O", "kPa", kG0},
    {"3", "mWC", "bar", 3 * kG0 * 1000 / 1E+05},
    {"1", "ftH2O", "kPa", kG0 * 304.8 / 1000},
    {"1", "ftWC", "inWC", 12},
    {"400", "cfm/ton", "L/s/kW", 400 * kCubicFoot / 60 * 1000 / (kTonRefrigeration / 1000)},
    {"1", "ton", "kW", kTonRefrigeration / 1000},
    {"1", "ton", "Btu/h", 12000},
    {"12", "EER", "COP", 12 * kBtu / 3600},
    {"3.5", "COP", "EER", 3.5 * 3600 / kBtu},
    {"16", "SEER", "COP", 16 * kBtu / 3600},
    {"1", "EER", "Btu/Wh", 1},
    {"1", "MBH", "kW", kBtu / 3600},
    {"36", "kBtu/h", "kW", 36 * kBtu / 3600},
    {"100", "kBtu/ft2", "MJ/m2", 100 * 1000 * kBtu / (kFt * kFt) / 1E+06},
};

// Intervals take no 32° offset, so 10 Δ°F is 10 × 5/9 ≈ 5.556 Δ°C. A bare K target beside a Δ
// source still reads as a difference: 18 Δ°F gives 10 K.
constexpr Request kTemperatureDifferences[] = {
    {"100", "Δ°C", "Δ°F", 180},
    {"10", "Δ°F", "Δ°C", 50.0 / 9},
    {"18", "Δ°F", "K", 10},
    {"5", "ΔK", "Δ°F", 9},
    {"1", "ΔK", "mK", 1000},
    {"20", "Δ°C", "K", 20},
    {"5", "delta_degC", "delta_degF", 9},
    {"9", "delta_degF", "delta_K", 5},
    {"9", "degF difference", "degC difference", 5},
    {"9", "°F difference", "K", 5},
    {"1", "W/(m2·ΔK)", "Btu/h-ft2-F", 1 / kUValue},
};

// Short-ton units use 2000 lb, so 2 tsf is 4000 psf ≈ 4000 × 47.880 Pa ≈ 191.52 kPa. A kip is 1000
// lbf, so 36 ksi ≈ 36 × 6894.76 / 1000 ≈ 248.21 MPa.
constexpr Request kStructural[] = {
    {"500", "plf", "kN/m", 500 * kLbf / kFt / 1000},
    {"1", "plf", "N/m", kLbf / kFt},
    {"2", "klf", "kN/m", 2000 * kLbf / kFt / 1000},
    {"1", "klf", "kip/ft", 1},
    {"1", "kip/ft", "kN/m", kLbf / kFt},
    {"100", "psf", "kPa", 100 * kPsf / 1000},
    {"1", "ksf", "kPa", kPsf},
    {"1", "ksf", "psf", 1000},
    {"2", "tsf", "kPa", 2 * 2000 * kPsf / 1000},
    {"1", "tsf", "ksf", 2},
    {"150", "pcf", "kg/m3", 150 * kLb / kCubicFoot},
    {"1", "kip", "kN", kLbf},
    {"10", "kips", "kN", 10 * kLbf},
    {"36", "ksi", "MPa", 36 * kPsi / 1000},
    {"50", "ksi", "N/mm2", 50 * kPsi / 1000},
    {"250", "N/mm²", "ksi", 250E+06 / (1000 * kPsi)},
    {"1", "N/mm2", "MPa", 1},
    {"1", "kip-ft", "kN-m", kLbf* kFt},
    {"1", "kip-in", "kN-m", kLbf* kIn},
    {"1", "kN/m2", "psf", 1000 / kPsf},
};

// Torque names accept either factor order and either separator (ozf·in, in·ozf, ozf-in); 1 N·m is
// 1 / (0.278014 × 0.0254) ≈ 141.61 ozf·in. PS, CV, ch and hp(M) all expect the metric horsepower.
constexpr Request kMechanical[] = {
    {"1", "N·m", "ozf·in", 1 / (kOzf * kIn)},
    {"10", "ozf·in", "N·m", 10 * kOzf* kIn},
    {"1", "in·ozf", "mN·m", kOzf* kIn * 1000},
    {"1", "ozf-in", "lbf-in", 1.0 / 16},
    {"1", "ozf", "N", kOzf},
    {"1", "kgf·cm", "N·m", kG0 / 100},
    {"1", "kgf-m", "N-m", kG0},
    {"1", "lbf·ft", "N·m", kLbf* kFt},
    {"100", "PS", "kW", 100 * kMetricHp / 1000},
    {"1", "PS", "hp", kMetricHp / kHp},
    {"1", "CV", "kW", kMetricHp / 1000},
    {"1", "ch", "W", kMetricHp},
    {"1", "hp(M)", "W", kMetricHp},
    {"1", "metric horsepower", "kW", kMetricHp / 1000},
    {"1", "bhp", "kW", kHp / 1000},
    {"1", "bhp", "PS", kHp / kMetricHp},
    {"1", "shp", "hp", 1},
};

// Apparent and reactive power rows expect a plain 1:1 factor to W, so only the prefix changes the
// number. 2500 mAh is 2.5 Ah × 3600 s = 9000 C.
constexpr Request kElectrical[] = {
    {"1", "kVA", "W", 1000},
    {"1", "MVA", "kW", 1000},
    {"1", "V·A", "W", 1},
    {"1", "var", "W", 1},
    {"1", "kvar", "var", 1000},
    {"1", "Mvar", "kvar", 1000},
    {"1", "Ah", "C", 3600},
    {"2500", "mAh", "C", 9000},
    {"2500", "mAh", "Ah", 2.5},
    {"1", "Wh", "J", 3600},
    {"1", "kWh", "MJ", 3.6},
    {"1", "MWh", "GJ", 3.6},
    {"1", "kWh", "Btu", 3.6E+06 / kBtu},
    {"1", "kVAh", "kWh", 1},
    {"500", "kvarh", "MJ", 1800},
    {"1", "Mvarh", "kvarh", 1000},
    {"1", "µS/cm", "S/m", 1E-04},
    {"1", "mS/cm", "µS/cm", 1000},
    {"1", "Ω·m", "Ω·cm", 100},
    {"1", "ohm-m", "ohm-cm", 100},
};

// Letter case carries meaning here: kB is 1000 bytes but KB is expected as 1024, and B is a byte
// while bps counts bits, so 100 Mbps is 100/8 = 12.5 MB/s. 1 TB in GiB is 1E+12 / 1024³ ≈ 931.32.
constexpr Request kData[] = {
    {"1", "kB", "B", 1000},
    {"1", "KB", "B", kKi},
    {"1", "KiB", "B", kKi},
    {"1", "MB", "kB", 1000},
    {"1", "MiB", "KiB", kKi},
    {"1", "GB", "MB", 1000},
    {"1", "GiB", "MiB", kKi},
    {"1", "TB", "GiB", 1E+12 / (kKi * kKi * kKi)},
    {"1", "TiB", "TB", kKi* kKi* kKi* kKi / 1E+12},
    {"1", "GiB", "GB", kKi* kKi* kKi / 1E+09},
    {"1", "PiB", "TiB", kKi},
    {"1", "EiB", "PiB", kKi},
    {"1", "byte", "bit", 8},
    {"1", "bit", "B", 0.125},
    {"1", "bits", "bytes", 0.125},
    {"1", "octet", "bits", 8},
    {"1", "kibibyte", "bytes", kKi},
    {"1", "mebibyte", "kibibytes", kKi},
    {"1", "gibibyte", "bytes", kKi* kKi* kKi},
    {"1", "tebibyte", "gibibytes", kKi},
    {"1", "Gibit", "Mibit", kKi},
    {"1", "Kibit", "bit", kKi},
    {"1", "mebibit", "kibibits", kKi},
    {"1", "kbit/s", "bit/s", 1000},
    {"100", "Mbps", "MB/s", 12.5},
    {"1", "MB/s", "Mbps", 8},
    {"1", "Gbps", "MB/s", 125},
    {"1", "MiB/s", "Mbit/s", kKi* kKi * 8 / 1E+06},
    {"1", "MBps", "Mbps", 8},
    {"100", "Mbps", "MBps", 12.5},
    {"1", "kBps", "bit/s", 8000},
    {"1", "KBps", "kBps", 1.024},
};

// A chain is 66 ft, a link a hundredth of it (0.66 ft = 7.92 in), a rod a quarter (16.5 ft) and a
// furlong ten chains. An acre is 43560 / 66² = 10 square chains. Here ch reads as the chain
// because its partner is a length.
constexpr Request kSurveying[] = {
    {"1", "US survey foot", "m", kSurveyFoot},
    {"2", "US survey feet", "m", 2 * kSurveyFoot},
    {"1000", "survey feet", "ft", 1000 * kSurveyFoot / kFt},
    {"1", "ftUS", "ft", kSurveyFoot / kFt},
    {"1", "US survey mile", "km", 5280 * kSurveyFoot / 1000},
    {"1", "survey mile", "mile", 5280 * kSurveyFoot / (5280 * kFt)},
    {"1", "chain", "ft", 66},
    {"1", "ch", "m", 66 * kFt},
    {"10", "chains", "m", 660 * kFt},
    {"1", "link", "in", 7.92},
    {"100", "links", "chain", 1},
    {"1", "li", "ft", 0.66},
    {"1", "rod", "ft", 16.5},
    {"4", "rods", "chain", 1},
    {"1", "pole", "m", 16.5 * kFt},
    {"1", "furlong", "chains", 10},
    {"8", "furlongs", "mile", 1},
    {"1", "furlong", "m", 660 * kFt},
    {"1", "fur", "ch", 10},
    {"1", "acre-foot", "m3", kAcre* kFt},
    {"1", "acre-feet", "gal", kAcre* kFt / kGal},
    {"1", "ac-ft", "m3", kAcre* kFt},
    {"1", "acft", "ft3", 43560},
    {"1", "ac", "ha", kAcre / 1E+04},
    {"1", "acre", "ch2", 10},
};

// The US gallon is 231 in³ with 128 fluid ounces, and the imperial one is 4.54609 L with 160. An
// imperial pint is therefore 20 imperial ounces but 568.26125 / 29.5735 ≈ 19.215 US ones. Dry
// measures follow the 2150.42 in³ bushel, and a dry quart is 1/32 of it.
constexpr Request kVolumeQualifiers[] = {
    {"1", "imperial gallon", "L", kImpGal * 1000},
    {"3", "US gallons", "liters", 3 * kGal * 1000},
    {"1", "US gallon", "in3", 231},
    {"1", "UK gallon", "US gallon", kImpGal / kGal},
    {"1", "Imp. gallon", "L", kImpGal * 1000},
    {"1", "imp gal", "L", kImpGal * 1000},
    {"1", "gal(US)", "L", kGal * 1000},
    {"1", "gal(imp)", "L", kImpGal * 1000},
    {"1", "US gal", "L", kGal * 1000},
    {"100", "USG", "L", 100 * kGal * 1000},
    {"1", "UK gal", "L", kImpGal * 1000},
    {"1", "US liquid gallon", "US quarts", 4},
    {"1", "US quart", "L", kGal / 4 * 1000},
    {"1", "imperial quart", "L", kImpGal / 4 * 1000},
    {"1", "UK quart", "US quart", kImpGal / kGal},
    {"1", "US dry quart", "in3", 2150.42 / 32},
    {"1", "US pint", "mL", kGal / 8 * 1E+06},
    {"2", "imperial pints", "L", 2 * kImpGal / 8 * 1000},
    {"1", "UK pint", "US fl oz", kImpGal / 8 / (kGal / 128)},
    {"1", "Imp. pint", "imperial fluid ounces", 20},
    {"1", "US dry pint", "in3", 2150.42 / 64},
    {"1", "US fluid ounce", "mL", kGal / 128 * 1E+06},
    {"1", "fl oz", "mL", kGal / 128 * 1E+06},
    {"1", "fl. oz.", "mL", kGal / 128 * 1E+06},
    {"16", "fluid ounces", "US pint", 1},
    {"1", "UK fl oz", "mL", kImpGal / 160 * 1E+06},
    {"1", "Imp. fl oz", "US fl oz", kImpGal / 160 / (kGal / 128)},
    {"10", "Imp. fluid ounces", "mL", 10 * kImpGal / 160 * 1E+06},
    {"1", "US bushel", "L", kBushel * 1000},
    {"1", "imperial bushel", "L", 8 * kImpGal * 1000},
    {"1", "UK bushel", "US bushel", 8 * kImpGal / kBushel},
    {"1", "Imp. bushel", "imp gal", 8},
    {"1", "imperial gallon", "imperial pints", 8},
};

// These are ratios without dimension: 50 % is 0.5 of one, or 5E+05 ppm, and ‰ is 0.1 %. The
// dose-rate row changes its time base as well: 5 µg per minute is 300 µg, or 0.3 mg, per hour.
constexpr Request kLaboratory[] = {
    {"1", "ppm", "ppb", 1000},        {"50", "%", "ppm", 5E+05},
    {"2.5", "percent", "ppm", 25000}, {"1", "\u2030", "%", 0.1},
    {"2", "permille", "ppm", 2000},   {"1", "ppm", "mg/kg", 1},
    {"1", "ppb", "\u00b5g/kg", 1},    {"1", "g/t", "ppm", 1},
    {"400", "ppmv", "%", 0.04},       {"1", "ppbv", "ppb", 1},
    {"1", "molar", "mmol/L", 1000},   {"0.5", "millimolar", "\u00b5mol/L", 500},
    {"1", "kDa", "Da", 1000},         {"66", "kDa", "kg", 66E+03 * kDalton},
    {"250", "mcg", "mg", 0.25},       {"5", "mcg/kg/min", "mg/kg/h", 5 * 60 / 1000.0},
    {"100", "mcg/mL", "mg/L", 100},
};

// 120 mmHg ≈ 120 × 133.322 Pa ≈ 16.0 kPa; 100 mg/dL is 100 mg per 0.1 L, or 1 g/L.
constexpr Request kMedicine[] = {
    {"120", "mmHg", "kPa", 120 * kMmHg / 1000},
    {"10", "cmH2O", "hPa", 10 * kG0 * 10 / 100},
    {"100", "mg/dL", "g/L", 1},
    {"5", "mmol/L", "mol/m3", 5},
    {"2000", "kcal", "kJ", 2000 * kCalorie},
};

// The oven row is a scale conversion: 200 × 9/5 + 32 = 392. The US tablespoon is half a US fluid
// ounce, ≈ 14.787 mL, and equals three teaspoons.
constexpr Request kCooking[] = {
    {"1", "US cup", "mL", kGal / 16 * 1E+06},
    {"1", "US cup", "US fl oz", 8},
    {"1", "metric cup", "mL", 250},
    {"2", "metric cups", "L", 0.5},
    {"1", "US tbsp", "mL", kUsFlOz / 2 * 1E+06},
    {"1", "US tablespoon", "US tsp", 3},
    {"2", "US tablespoons", "mL", kUsFlOz * 1E+06},
    {"1", "US tsp", "mL", kUsFlOz / 6 * 1E+06},
    {"1", "US teaspoon", "mL", kUsFlOz / 6 * 1E+06},
    {"16", "US tbsp", "US cup", 1},
    {"1", "metric tablespoon", "mL", 15},
    {"1", "metric teaspoon", "mL", 5},
    {"2", "tbs", "tsp", 6},
    {"4", "oz", "g", 4 * kLb / 16 * 1000},
    {"200", "C", "F", 392},  // an oven setting
};

// KIAS, KCAS and KTAS are all expected to read as plain knots, so 250 KIAS is 250 × 1.852 = 463
// km/h. FL counts hundreds of feet, so FL 350 = 35000 ft.
constexpr Request kAviationAndMarine[] = {
    {"1", "kt", "km/h", 1.852},
    {"1", "kt", "m/s", kKnot},
    {"250", "KIAS", "km/h", 463},
    {"1", "KCAS", "kt", 1},
    {"480", "KTAS", "mph", 480 * kKnot / 0.44704},
    {"1000", "fpm", "m/s", 1000 * kFt / 60},
    {"10", "SM", "km", 10 * kMile / 1000},
    {"3", "statute miles", "ft", 15840},
    {"29.92", "inHg", "hPa", 29.92 * kMmHg * 25.4 / 100},
    {"2", "fathoms", "ft", 12},
    {"350", "FL", "ft", 35000},
    {"1", "FL", "m", 100 * kFt},
};

// One MGD spread over 1440 minutes a day is ≈ 694.44 gpm. A grain per gallon is 64.79891 mg /
// 3.785412 L ≈ 17.118 mg/L. CCF and HCF are both hundreds of cubic feet.
constexpr Request kWaterAndWastewater[] = {
    {"1", "MGD", "m3/d", 1E+06 * kGal},
    {"1", "mgd", "gpm", 1E+06 / 1440},
    {"1", "MGD", "cfs", 1E+06 * kGal / 86400 / kCubicFoot},
    {"500", "gpd", "L/d", 500 * kGal * 1000},
    {"1440", "GPD", "gpm", 1},
    {"1", "kgal", "gal", 1000},
    {"1", "kgal", "m3", 1000 * kGal},
    {"1", "CCF", "ft3", 100},
    {"1", "ccf", "gal", 100 * kCubicFoot / kGal},
    {"1", "HCF", "m3", 100 * kCubicFoot},
    {"1", "AF", "m3", kAcre* kFt},
    {"1", "AF", "ac-ft", 1},
    {"1", "acre-inch", "m3", kAcre* kIn},
    {"1", "cfs", "gpm", kCubicFoot / kGal * 60},
    {"1", "gpg", "mg/L", kLb / 7000 * 1E+06 / (kGal * 1000)},
    {"100", "\u00b5mhos/cm", "\u00b5S/cm", 100},
    {"1", "mmho/cm", "mS/cm", 1},
    {"1", "LPS", "L/min", 60},
};

// A board foot is 12 × 12 × 1 in = 144 in³, a twelfth of a cubic foot; MBF is a thousand of them
// and MMBF a million. CY and cy both expect 27 ft³.
constexpr Request kLumberAndConstruction[] = {
    {"1", "board foot", "in3", 144},
    {"10", "board feet", "m3", 1440 * kCubicInch},
    {"1", "BF", "ft3", 1.0 / 12},
    {"1", "bd ft", "in3", 144},
    {"1", "bd. ft.", "cm3", 144 * 2.54 * 2.54 * 2.54},
    {"1", "fbm", "in3", 144},
    {"1", "MBF", "m3", 144E+03 * kCubicInch},
    {"1", "MMBF", "MBF", 1000},
    {"1", "CY", "m3", 27 * kCubicFoot},
    {"1", "cy", "ft3", 27},
    {"1", "cu. yd.", "ft3", 27},
    {"1", "CF", "L", kCubicFoot * 1000},
    {"1", "cu. ft.", "in3", 1728},
    {"1", "cu.ft.", "m3", kCubicFoot},
    {"1", "cu. m.", "L", 1000},
    {"1", "SF", "m2", kFt* kFt},
    {"1", "SY", "SF", 9},
    {"1", "sq. ft.", "m2", kFt* kFt},
    {"1", "sq.ft.", "in2", 144},
    {"1", "sq.ft", "m2", kFt* kFt},
    {"1", "sq. in.", "cm2", 6.4516},
    {"1", "sq. yd.", "m2", 9 * kFt* kFt},
    {"1", "sq. mi.", "acre", 640},
    {"1", "sq. m", "m2", 1},
    {"1", "sq. km", "ha", 100},
    {"10", "LF", "m", 10 * kFt},
};

// Tex is grams per kilometre and denier grams per 9 km, so 70 den is 70/9 tex ≈ 77.78 dtex.
constexpr Request kPaperAndTextiles[] = {
    {"80", "gsm", "g/m2", 80},
    {"1", "g/m2", "gsm", 1},
    {"80", "gsm", "oz/yd2", 80 / (kLb / 16 * 1000 / (9 * kFt * kFt))},
    {"1", "tex", "g/km", 1},
    {"1", "tex", "kg/m", 1E-06},
    {"1", "dtex", "tex", 0.1},
    {"1", "denier", "tex", 1.0 / 9},
    {"1", "tex", "denier", 9},
    {"1", "dtex", "den", 0.9},
    {"70", "deniers", "dtex", 70 * 10.0 / 9},
};

// A point is 1/72 in, so 12 pt ≈ 4.2333 mm; a twip is 1/20 pt, 1440 to the inch.
constexpr Request kPrinting[] = {
    {"12", "pt", "mm", 12 * kIn / 72 * 1000},
    {"1", "pica", "pt", 12},
    {"1", "twip", "pt", 1.0 / 20},
    {"1440", "twips", "in", 1},
};

// 1 Ci is 3.7E+10 Bq, so each prefix pair steps the same number of decimals: mCi to MBq and µCi to
// kBq both give 37. 4 pCi/L is 4 × 0.037 Bq per litre = 148 Bq/m³.
constexpr Request kRadiation[] = {
    {"1", "Ci", "GBq", 37},
    {"1", "mCi", "MBq", 37},
    {"1", "\u00b5Ci", "kBq", 37},
    {"1", "uCi", "kBq", 37},
    {"1", "nCi", "Bq", 37},
    {"4", "pCi/L", "Bq/m3", 4 * kCurie * 1E-12 * 1000},
    {"1", "MBq", "mCi", 1E+06 / (kCurie * 1E-03)},
    {"1", "rem", "mSv", 10},
    {"100", "mrem", "mSv", 1},
    {"1", "mSv", "mrem", 100},
    {"1", "\u00b5Sv/h", "mrem/h", 0.1},
    {"1", "Bq", "dpm", 60},
    {"60", "dpm", "Bq", 1},
};

// opt is troy ounces per short ton: 31.1034768 g per 0.90718474 t ≈ 34.2857 g/t. A pennyweight is
// 1/20 troy ounce, or 24 grains.
constexpr Request kMiningAndPreciousMetals[] = {
    {"1", "troy ounce", "g", kTroyOunce * 1000},
    {"10", "troy ounces", "g", 10 * kTroyOunce * 1000},
    {"1", "troy oz", "g", kTroyOunce * 1000},
    {"1", "oz t", "g", kTroyOunce * 1000},
    {"1", "oz tr", "ozt", 1},
    {"1", "kg", "ozt", 1 / kTroyOunce},
    {"1", "troy pound", "troy ounces", 12},
    {"1", "dwt", "g", kTroyOunce / 20 * 1000},
    {"20", "pennyweights", "ozt", 1},
    {"1", "pennyweight", "grains", 24},
    {"1", "tola", "g", kLb / 7000 * 180 * 1000},
    {"1", "opt", "g/t", kTroyOunce / (2000 * kLb) * 1E+06},
    {"1", "g/t", "opt", (2000 * kLb) / kTroyOunce * 1E-06},
};

// Lower-case md is expected as the millidarcy, equal to mD, and both read as kDarcy/1000 ≈
// 9.869E-16 m².
constexpr Request kGeoscience[] = {
    {"1", "darcy", "m2", kDarcy},
    {"1", "mD", "m2", kDarcy / 1000},
    {"100", "mD", "\u00b5m2", 100 * kDarcy / 1000 * 1E+12},
    {"1", "darcies", "mD", 1000},
    {"1", "millidarcy", "darcy", 1E-03},
    {"150", "md", "mD", 150},
    {"1", "md", "m2", kDarcy / 1000},
};

// lb-ft, ft-lb, ft-lbs and ft·lbf all give ≈ 1.35582 N·m, whatever the order of the factors. 350
// CID is 350 × 16.387064 cm³ ≈ 5.7355 L.
constexpr Request kAutomotive[] = {
    {"100", "lb-ft", "N·m", 100 * kLbf* kFt},
    {"1", "ft-lb", "N·m", kLbf* kFt},
    {"1", "ft·lbf", "J", kLbf* kFt},
    {"1", "ft-lbs", "N·m", kLbf* kFt},
    {"1", "in-lb", "N·m", kLbf* kIn},
    {"1", "N·m", "lb-ft", 1 / (kLbf * kFt)},
    {"350", "CID", "L", 350 * kCubicInch * 1000},
    {"1", "CID", "cc", kCubicInch * 1E+06},
    {"1", "cu. in.", "cc", kCubicInch * 1E+06},
    {"1", "hp", "kW", kHp / 1000},
    {"1", "kph", "mph", 1 / 1.609344},
};

// mil and thou are both a thousandth of an inch, or 25.4 µm; klbf and kip both mean 1000 lbf.
constexpr Request kMachining[] = {
    {"32", "\u00b5in", "\u00b5m", 32 * 0.0254},
    {"1", "mil", "\u00b5m", 25.4},
    {"1", "thou", "mm", 0.0254},
    {"1", "klbf", "kN", kLbf},
    {"1", "klbf", "kip", 1},
};

// A circular mil is the area of a circle one mil across, π/4 × (25.4E-06 m)² ≈ 5.067E-10 m². ksc
// is expected as kgf/cm², 9.80665E+04 Pa, ≈ 14.223 psi each.
constexpr Request kElectricalAndPressureOdds[] = {
    {"1", "circular mil", "m2", kPi / 4 * (kIn / 1000) * (kIn / 1000)},
    {"1000", "circular mils", "kcmil", 1},
    {"1", "kWp", "W", 1000},
    {"250", "Wp", "kWp", 0.25},
    {"1", "MWp", "kW", 1000},
    {"1", "in. Hg", "kPa", kMmHg * 25.4 / 1000},
    {"1", "in. H2O", "Pa", kG0 * 25.4},
    {"1", "technical atmosphere", "kPa", 98.0665},
    {"1", "ksc", "bar", 0.980665},
    {"10", "ksc", "psi", 10 * kG0 * 1E+04 / kPsi},
};

// Each calorie and Btu flavour is named with parentheses or an underscore; cal_th to cal_IT is
// 4.184/4.1868 ≈ 0.99933. Gcal uses the international calorie: 4.1868 GJ ≈ 1.163 MWh.
constexpr Request kEnergyOdds[] = {
    {"1", "Btu(IT)", "J", kBtu},     {"1", "Btu_IT", "kJ", kBtu / 1000},
    {"1", "Btu(th)", "J", kBtuTh},   {"1", "Btu_th", "Btu", kBtuTh / kBtu},
    {"1", "cal(th)", "J", kCalTh},   {"1", "cal_th", "cal_IT", kCalTh / kCalorie},
    {"1", "cal(IT)", "J", kCalorie}, {"1", "thermochemical calorie", "J", kCalTh},
    {"1", "kcal_th", "kJ", kCalTh},  {"1", "kcal(th)", "kcal", kCalTh / kCalorie},
    {"1", "Gcal", "GJ", kCalorie},   {"1", "Gcal", "MWh", kCalorie * 1E+09 / 3.6E+09},
};

// Month and year are expected as 30 and 365.25 days. The plural and shortened forms (wks, hrs,
// msec, usec) must resolve like their singulars.
constexpr Request kTime[] = {
    {"1", "wk", "d", 7},       {"2", "wks", "h", 336},      {"1", "fortnight", "d", 14}, {"2", "fortnights", "wk", 4},
    {"1", "mo", "d", 30},      {"1", "annum", "d", 365.25}, {"250", "msec", "s", 0.25},  {"1", "usec", "ns", 1000},
    {"1", "nsec", "ps", 1000}, {"1", "yr", "d", 365.25},    {"3", "hrs", "min", 180},
};

// Fixture shared by every trade table. gtest builds a fresh instance for each TEST_F, so the
// converter's setting and its table never carry over from one test to the next.
class TradeRequests : public ::testing::Test {
protected:
    // The by-dimension setting is applied in the constructor, so it is in force before the test
    // body sends its first request.
    TradeRequests() { converter.set_by_dimension(true); }

    // Taking the array by reference lets N be deduced, so each constexpr table is passed by name
    // with no size argument.
    template <std::size_t N>
    void expect_all(const Request (&requests)[N]) {
        for (const Request& r : requests) {
            // The trace labels any failure with its request, e.g. "1 Mcf -> m3", because one test
            // runs dozens of rows.
            SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
            const ConversionResult got = converter.Convert(r.value, r.from, r.to);
            // ASSERT ends the rest of this table on the first refusal, as there is then no number
            // to compare. The streamed reason runs a second conversion, but gtest evaluates it
            // only when the assertion fails.
            ASSERT_TRUE(got.ok) << got.text << ": " << reason(r.value, r.from, r.to);
            // The tolerance is relative, 1E-12 of want: for want 1000 the parsed number may differ
            // by at most 1E-09. A want of zero would allow no error at all.
            EXPECT_NEAR(LeadingNumber(got.text), r.want, std::fabs(r.want) * 1E-12);
        }
    }
    // Repeats the conversion with an Explanation attached and turns it into a readable cause
    // through FailureReason, using the same table the converter was built on.
    std::string reason(std::string_view value, std::string_view from, std::string_view to) {
        Explanation e;
        converter.Convert(value, from, to, &e);
        return FailureReason(table, e);
    }

    // Members are built in declaration order, so table and context already exist when converter's
    // initializer receives them; moving converter above them would hand it unconstructed objects.
    UnitTable table;
    FixedContext context;
    Converter converter{table, context};
};

// There is one test per trade. Because expect_all asserts, a bad row hides only the rows after it
// in the same table.
TEST_F(TradeRequests, OilAndGas) { expect_all(kOilAndGas); }
TEST_F(TradeRequests, Hvac) { expect_all(kHvac); }
TEST_F(TradeRequests, TemperatureDifferences) { expect_all(kTemperatureDifferences); }
TEST_F(TradeRequests, Structural) { expect_all(kStructural); }
TEST_F(TradeRequests, Mechanical) { expect_all(kMechanical); }
TEST_F(TradeRequests, Electrical) { expect_all(kElectrical); }
TEST_F(TradeRequests, Data) { expect_all(kData); }
TEST_F(TradeRequests, Surveying) { expect_all(kSurveying); }
TEST_F(TradeRequests, VolumeQualifiers) { expect_all(kVolumeQualifiers); }
TEST_F(TradeRequests, Laboratory) { expect_all(kLaboratory); }
TEST_F(TradeRequests, Medicine) { expect_all(kMedicine); }
TEST_F(TradeRequests, Cooking) { expect_all(kCooking); }
TEST_F(TradeRequests, AviationAndMarine) { expect_all(kAviationAndMarine); }
TEST_F(TradeRequests, WaterAndWastewater) { expect_all(kWaterAndWastewater); }
TEST_F(TradeRequests, LumberAndConstruction) { expect_all(kLumberAndConstruction); }
TEST_F(TradeRequests, PaperAndTextiles) { expect_all(kPaperAndTextiles); }
TEST_F(TradeRequests, Printing) { expect_all(kPrinting); }
TEST_F(TradeRequests, Radiation) { expect_all(kRadiation); }
TEST_F(TradeRequests, MiningAndPreciousMetals) { expect_all(kMiningAndPreciousMetals); }
TEST_F(TradeRequests, Geoscience) { expect_all(kGeoscience); }
TEST_F(TradeRequests, Automotive) { expect_all(kAutomotive); }
TEST_F(TradeRequests, Machining) { expect_all(kMachining); }
TEST_F(TradeRequests, ElectricalAndPressureOdds) { expect_all(kElectricalAndPressureOdds); }
TEST_F(TradeRequests, EnergyOdds) { expect_all(kEnergyOdds); }
TEST_F(TradeRequests, Time) { expect_all(kTime); }

// A trade name that is also another unit's name keeps that reading wherever its partner
// asks for it, and the scales stay absolute.
TEST_F(TradeRequests, NamesSharedWithOtherUnitsFollowTheirPartner) {
    // Each row pins one reading of a shared name by its partner. ozf beside mL is the fluid ounce,
    // though beside N it is the ounce-force. ch beside ft is the chain, but beside kW it is the
    // metric horsepower. C and F are absolute here, so 50 F is (50 − 32) × 5/9 = 10 C.
    constexpr Request kept[] = {
        {"1", "ton", "kg", 1000},                // the table's ton is the tonne
        {"1", "ozf", "mL", kGal / 128 * 1E+06},  // the fluid ounce
        {"1", "ps", "s", 1E-12},                 // the picosecond
        {"1", "ch", "ft", 66},                   // the chain
        {"1", "ch", "kW", kMetricHp / 1000},
        {"100", "C", "F", 212},  // scales, not differences
        {"50", "F", "C", 10},
        {"1", "tsp", "mL", 5},  // the table's spoons are metric, its cup the US one
        {"1", "tbsp", "mL", 15},
        {"1", "cup", "mL", kGal / 16 * 1E+06},
        {"1", "sq ft", "m2", kFt * kFt},  // "sq" stays a word before a length
        {"1", "square feet", "in2", 144},
        {"1", "cu ft", "L", kCubicFoot * 1000},
        {"1", "cal", "J", kCalorie},  // the international table calorie
        {"1", "kcal", "kJ", kCalorie},
        {"1", "rad", "deg", 180 / kPi},  // the radian; the dose unit only beside a dose
        {"1", "rad", "Gy", 0.01},
        {"90", "fL", "\u00b5m3", 90},  // the femtolitre, not the flight level
    };
    // The same helper runs these rows, so the first shared name that fails stops the list and
    // prints its reason.
    expect_all(kept);
}

// A name that trades use for two different sizes is not given either: a hundredweight (100 or
// 112 lb), MBtu (a thousand or a million Btu), fps (feet or frames a second), mps (metres or
// miles), the therm of a gas bill (US or EC), st (stone or short ton), mb (millibar or
// megabit), at (technical atmosphere or the word), the roofer's square (sq).
TEST_F(TradeRequests, NamesOfTwoSizesAreLeftOut) {
    // Only the refusal is checked, not its wording, so either an unknown name or a reported
    // ambiguity satisfies each row.
    const std::pair<const char*, const char*> refused[] = {
        {"cwt", "lb"}, {"MBtu", "Btu"}, {"fps", "m/s"}, {"mps", "m/s"}, {"thm", "kWh"},
        {"st", "lb"},  {"mb", "hPa"},   {"at", "kPa"},  {"sq", "ft2"},
    };
    for (const auto& [from, to] : refused) {
        SCOPED_TRACE(std::string(from) + " -> " + to);
        // Every row converts the value 1, so the outcome rests on the unit names alone.
        EXPECT_FALSE(converter.Convert("1", from, to).ok);
    }
}

// A symbol whose case tells bytes from bits is not guessed case-blind: the bit is "bit"
// (IEC 80000-13), and a lower-case b is no byte.
TEST_F(TradeRequests, BitsAndBytesAreNotGuessed) {
    // Each name differs from an accepted one only in letter case (KiB, kB, MiB), so a case-blind
    // lookup would accept it.
    for (const char* name : {"Kib", "kb", "Mib"}) {
        SCOPED_TRACE(name);
        const ConversionResult got = converter.Convert("1", name, "B");
        EXPECT_FALSE(got.ok);
        // Failing is not enough: the cause must be an unknown unit rather than a mismatch against
        // B. reason runs the conversion again here, and the streamed copy runs only on failure.
        EXPECT_NE(reason("1", name, "B").find("unknown unit"), std::string::npos) << reason("1", name, "B");
    }
}

}  // namespace
}  // namespace velmora::engine
