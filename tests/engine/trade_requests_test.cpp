// Requests written the way each trade writes them, through the conversion the command-line
// tool runs. Every expected value is worked out from the units' definitions (NIST Handbook 44
// appendix C, NIST SP 811, IEC 80000-13, the EIA and IEA conventions), not from the program.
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
constexpr double kLbf = kLb * kG0;
constexpr double kOzf = kLbf / 16;
constexpr double kPsi = kLbf / (kIn * kIn);
constexpr double kPsf = kLbf / (kFt * kFt);
constexpr double kCubicFoot = kFt * kFt * kFt;                 // m^3
constexpr double kGal = 231 * kIn * kIn * kIn;                 // m^3, US liquid gallon
constexpr double kImpGal = 4.54609E-03;                        // m^3
constexpr double kBushel = 2150.42 * kIn * kIn * kIn;          // m^3, US bushel
constexpr double kBbl = 42 * kGal;                             // m^3
constexpr double kAcre = 43560 * kFt * kFt;                    // m^2
constexpr double kSurveyFoot = 1200.0 / 3937;                  // m
constexpr double kBtu = 1055.05585262;                         // J, international table
constexpr double kCalorie = 4.1868;                            // J, international table
constexpr double kHp = 550 * kFt * kLbf;                       // W
constexpr double kMetricHp = 75 * kG0;                         // W
constexpr double kTonRefrigeration = 12000 * kBtu / 3600;      // W
constexpr double kUValue = kBtu / 3600 / (kFt * kFt * 5 / 9);  // W/(m^2 K) in Btu/(h ft^2 F)
constexpr double kKi = 1024;

struct Request {
    const char* value;
    const char* from;
    const char* to;
    double want;
};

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

class TradeRequests : public ::testing::Test {
protected:
    TradeRequests() { converter.set_by_dimension(true); }

    template <std::size_t N>
    void expect_all(const Request (&requests)[N]) {
        for (const Request& r : requests) {
            SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
            const ConversionResult got = converter.Convert(r.value, r.from, r.to);
            ASSERT_TRUE(got.ok) << got.text << ": " << reason(r.value, r.from, r.to);
            EXPECT_NEAR(LeadingNumber(got.text), r.want, std::fabs(r.want) * 1E-12);
        }
    }
    std::string reason(std::string_view value, std::string_view from, std::string_view to) {
        Explanation e;
        converter.Convert(value, from, to, &e);
        return FailureReason(table, e);
    }

    UnitTable table;
    FixedContext context;
    Converter converter{table, context};
};

TEST_F(TradeRequests, CountAtLeastOneHundredAndFifty) {
    const std::size_t n = std::size(kOilAndGas) + std::size(kHvac) + std::size(kTemperatureDifferences) +
                          std::size(kStructural) + std::size(kMechanical) + std::size(kElectrical) + std::size(kData) +
                          std::size(kSurveying) + std::size(kVolumeQualifiers);
    EXPECT_GE(n, 150u);
}

TEST_F(TradeRequests, OilAndGas) { expect_all(kOilAndGas); }
TEST_F(TradeRequests, Hvac) { expect_all(kHvac); }
TEST_F(TradeRequests, TemperatureDifferences) { expect_all(kTemperatureDifferences); }
TEST_F(TradeRequests, Structural) { expect_all(kStructural); }
TEST_F(TradeRequests, Mechanical) { expect_all(kMechanical); }
TEST_F(TradeRequests, Electrical) { expect_all(kElectrical); }
TEST_F(TradeRequests, Data) { expect_all(kData); }
TEST_F(TradeRequests, Surveying) { expect_all(kSurveying); }
TEST_F(TradeRequests, VolumeQualifiers) { expect_all(kVolumeQualifiers); }

// A trade name that is also another unit's name keeps that reading wherever its partner
// asks for it, and the scales stay absolute.
TEST_F(TradeRequests, NamesSharedWithOtherUnitsFollowTheirPartner) {
    constexpr Request kept[] = {
        {"1", "ton", "kg", 1000},                // the table's ton is the tonne
        {"1", "ozf", "mL", kGal / 128 * 1E+06},  // the fluid ounce
        {"1", "ps", "s", 1E-12},                 // the picosecond
        {"1", "ch", "ft", 66},                   // the chain
        {"1", "ch", "kW", kMetricHp / 1000},
        {"100", "C", "F", 212},  // scales, not differences
        {"50", "F", "C", 10},
    };
    expect_all(kept);
}

// A symbol whose case tells bytes from bits is not guessed case-blind: the bit is "bit"
// (IEC 80000-13), and a lower-case b is no byte.
TEST_F(TradeRequests, BitsAndBytesAreNotGuessed) {
    for (const char* name : {"Kib", "kb", "Mib"}) {
        SCOPED_TRACE(name);
        const ConversionResult got = converter.Convert("1", name, "B");
        EXPECT_FALSE(got.ok);
        EXPECT_NE(reason("1", name, "B").find("unknown unit"), std::string::npos) << reason("1", name, "B");
    }
}

}  // namespace
}  // namespace velmora::engine
