#include "engine/scales.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <span>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/ascii_case.h"
#include "engine/constants.h"
#include "engine/converter.h"
#include "engine/kept_readings.h"
#include "engine/number_text.h"
#include "engine/text_match.h"
#include "engine/unit_list.h"

namespace velmora::engine {
namespace {

using std::numbers::pi;

constexpr double kInch = 0.0254;                                            // m
constexpr double kPsiPa = 0.45359237 * kStandardGravity / (kInch * kInch);  // Pa
constexpr double kMolarGasConstant = 8.314462618;                           // J/(mol K), N_A k
constexpr double kWater60F = 999.016;                                       // kg/m^3, water at 60 F (API MPMS 11.1)
constexpr double kWater20C = 997.17;                                        // kg/m^3, apparent, the Brix table's water

// The quantities scales stand for, each with its coherent SI unit.
enum class ScaleQuantity { Diameter, Power, Voltage, Ratio, Density, Kinematic, Pressure, Amount, AmountFlow };

const char* quantity_name(ScaleQuantity q) {
    switch (q) {
        case ScaleQuantity::Diameter: return "a diameter or cross-section";
        case ScaleQuantity::Power: return "a power";
        case ScaleQuantity::Voltage: return "a voltage";
        case ScaleQuantity::Ratio: return "a ratio";
        case ScaleQuantity::Density: return "a density";
        case ScaleQuantity::Kinematic: return "a kinematic viscosity";
        case ScaleQuantity::Pressure: return "a pressure";
        case ScaleQuantity::Amount: return "a standard gas volume";
        case ScaleQuantity::AmountFlow: return "a standard gas flow";
    }
    return "";
}

std::string number_note(double x, int digits = 3) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*g", digits, x);
    return buf;
}

// A result or the reason there is none.
struct Step {
    std::optional<double> value;
    std::string reason;
};
Step refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

// ---- Tables ----------------------------------------------------------------------

struct TableRow {
    std::string label;
    double a = 0;  // first column as a number (gauges: the gauge number)
    double b = 0;  // second column
};

// The gauge number of a designation: "4/0" is -3, "0000" is -3, "00" is -1, "12" is 12.
std::optional<double> gauge_number(std::string_view g) {
    if (g.empty()) return std::nullopt;
    if (g.size() == 3 && g[1] == '/' && g[2] == '0' && g[0] >= '1' && g[0] <= '9') return 1 - (g[0] - '0');
    if (g.size() >= 2 && std::all_of(g.begin(), g.end(), [](char c) { return c == '0'; }))
        return 1 - static_cast<double>(g.size());
    return StrictValue(g);
}

std::vector<TableRow> read_table(std::string_view text, bool gauges) {
    std::vector<TableRow> rows;
    bool header = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view first = line.substr(0, tab);
        const std::optional<double> a = gauges ? gauge_number(first) : StrictValue(first);
        const std::optional<double> b = StrictValue(line.substr(tab + 1));
        if (a && b) rows.push_back({std::string(first), *a, *b});
    }
    return rows;
}

const std::vector<TableRow>& swg_rows() {
    static const std::vector<TableRow> rows = read_table(WireGaugeTable(), true);
    return rows;
}
const std::vector<TableRow>& brix_rows() {
    static const std::vector<TableRow> rows = read_table(BrixTable(), false);
    return rows;
}

// Piecewise linear through rows (x ascending in a, y in b); nullopt outside.
std::optional<double> interpolate(std::span<const TableRow> rows, double x, bool inverse) {
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        double x0 = rows[i].a, x1 = rows[i + 1].a, y0 = rows[i].b, y1 = rows[i + 1].b;
        if (inverse) {
            std::swap(x0, y0);
            std::swap(x1, y1);
        }
        const double lo = std::min(x0, x1), hi = std::max(x0, x1);
        if (x < lo || x > hi) continue;
        if (x == x0) return y0;
        if (x == x1) return y1;
        return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return std::nullopt;
}

// ---- Scale definitions -------------------------------------------------------------

enum class Kind {
    Awg,
    Swg,
    DbM,
    DbW,
    DbV,
    DbU,
    DbMv,
    DbUv,
    Db,
    Np,
    PowerRatio,
    FieldRatio,
    Sg,
    Sg20,
    Api,
    BaumeHeavy,
    BaumeLight,
    Twaddell,
    Brix,
    Sus,
    Sfs,
    Gauge,
    Absolute,
    StdVolume,
    StdFlow,
};

struct Scale {
    Kind kind;
    ScaleQuantity quantity;
    double unit = 1;       // gauge and absolute pressures: Pa per unit
    double moles = 0;      // standard volumes: moles in one unit
    double seconds = 1;    // standard flows: the time unit in seconds
    std::string name;      // as notes write it
    bool bare_sg = false;  // "SG" without its temperatures: takes the reference of the scale it meets
};

// Moles of an ideal gas in a volume (m^3) at a temperature (K) and pressure (Pa).
constexpr double moles(double volume, double kelvin, double pascal) {
    return pascal * volume / (kMolarGasConstant * kelvin);
}
constexpr double kCubicFoot = kInch * kInch * kInch * 1728;
constexpr double kScf = moles(kCubicFoot, (60 - 32) / 1.8 + 273.15, 14.696 * kPsiPa);
constexpr double kNormalCubicMetre = moles(1, 273.15, kStandardAtmosphere);
constexpr double kStandardCubicMetre = moles(1, 288.15, kStandardAtmosphere);

struct NamedVolume {
    std::string_view key;  // normalised
    double moles;
    const char* name;
};
constexpr std::array kStdVolumes{
    NamedVolume{"SCF", kScf, "SCF"},
    NamedVolume{"MSCF", kScf * 1E+03, "MSCF"},
    NamedVolume{"MMSCF", kScf * 1E+06, "MMSCF"},
    NamedVolume{"NM3", kNormalCubicMetre, "Nm^3"},
    NamedVolume{"NM^3", kNormalCubicMetre, "Nm^3"},
    NamedVolume{"SM3", kStandardCubicMetre, "Sm^3"},
    NamedVolume{"SM^3", kStandardCubicMetre, "Sm^3"},
    NamedVolume{"SL", kNormalCubicMetre / 1000, "SL"},
    NamedVolume{"NL", kNormalCubicMetre / 1000, "NL"},
    NamedVolume{"SCC", kNormalCubicMetre / 1E+06, "scc"},
};

struct NamedFlow {
    std::string_view key;
    double moles;
    double seconds;
    const char* name;
};
constexpr std::array kStdFlows{
    NamedFlow{"SCFM", kScf, 60, "SCFM"},
    NamedFlow{"SCFH", kScf, 3600, "SCFH"},
    NamedFlow{"SCFD", kScf, 86400, "SCFD"},
    NamedFlow{"MSCFD", kScf * 1E+03, 86400, "MSCFD"},
    NamedFlow{"MMSCFD", kScf * 1E+06, 86400, "MMSCFD"},
    NamedFlow{"SLPM", kNormalCubicMetre / 1000, 60, "SLPM"},
    NamedFlow{"SLM", kNormalCubicMetre / 1000, 60, "SLPM"},
    NamedFlow{"NLPM", kNormalCubicMetre / 1000, 60, "NLPM"},
    NamedFlow{"SCCM", kNormalCubicMetre / 1E+06, 60, "sccm"},
};

const char* std_basis(double mol_per_unit) {
    // Every volume of one basis holds the same moles per cubic metre.
    if (mol_per_unit == kScf || mol_per_unit == kScf * 1E+03 || mol_per_unit == kScf * 1E+06)
        return "60 °F and 14.696 psia";
    if (mol_per_unit == kStandardCubicMetre) return "15 °C and 101.325 kPa";
    return "0 °C and 101.325 kPa";
}

struct NamedPressure {
    std::string_view key;
    double pascal;
    bool gauge;
    const char* name;
    // The table's pressure unit the name also reads as inside a larger expression: an
    // absolute pressure is a pressure, so "psia/s" is psi/s. Only the marks that have
    // always read so name one.
    std::string_view unit = {};
};
constexpr std::array kPressures{
    NamedPressure{"PSIG", kPsiPa, true, "psig"},
    NamedPressure{"BARG", 1E+05, true, "barg"},
    NamedPressure{"KPAG", 1E+03, true, "kPag"},
    NamedPressure{"KG/CM^2G", 98066.5, true, "kg/cm^2 g"},
    NamedPressure{"KG/CM2G", 98066.5, true, "kg/cm^2 g"},
    NamedPressure{"KGF/CM^2G", 98066.5, true, "kg/cm^2 g"},
    NamedPressure{"KGF/CM2G", 98066.5, true, "kg/cm^2 g"},
    NamedPressure{"PSIA", kPsiPa, false, "psia", "PSI"},
    NamedPressure{"BARA", 1E+05, false, "bara", "BAR"},
    NamedPressure{"KPAA", 1E+03, false, "kPaa"},
    NamedPressure{"KG/CM^2A", 98066.5, false, "kg/cm^2 a"},
    NamedPressure{"KG/CM2A", 98066.5, false, "kg/cm^2 a"},
    NamedPressure{"KGF/CM^2A", 98066.5, false, "kg/cm^2 a"},
    NamedPressure{"KGF/CM2A", 98066.5, false, "kg/cm^2 a"},
};

struct NamedScale {
    std::string_view key;
    Kind kind;
    ScaleQuantity quantity;
    const char* name;
};
constexpr std::array kNamedScales{
    NamedScale{"AWG", Kind::Awg, ScaleQuantity::Diameter, "AWG"},
    NamedScale{"SWG", Kind::Swg, ScaleQuantity::Diameter, "SWG"},
    NamedScale{"DBM", Kind::DbM, ScaleQuantity::Power, "dBm"},
    NamedScale{"DBW", Kind::DbW, ScaleQuantity::Power, "dBW"},
    NamedScale{"DBV", Kind::DbV, ScaleQuantity::Voltage, "dBV"},
    NamedScale{"DBU", Kind::DbU, ScaleQuantity::Voltage, "dBu"},
    NamedScale{"DBMV", Kind::DbMv, ScaleQuantity::Voltage, "dBmV"},
    NamedScale{"DBUV", Kind::DbUv, ScaleQuantity::Voltage, "dBµV"},
    NamedScale{"DB", Kind::Db, ScaleQuantity::Ratio, "dB"},
    NamedScale{"DECIBEL", Kind::Db, ScaleQuantity::Ratio, "dB"},
    NamedScale{"DECIBELS", Kind::Db, ScaleQuantity::Ratio, "dB"},
    NamedScale{"NP", Kind::Np, ScaleQuantity::Ratio, "Np"},
    NamedScale{"NEPER", Kind::Np, ScaleQuantity::Ratio, "Np"},
    NamedScale{"NEPERS", Kind::Np, ScaleQuantity::Ratio, "Np"},
    NamedScale{"POWERRATIO", Kind::PowerRatio, ScaleQuantity::Ratio, "power ratio"},
    NamedScale{"RATIO,POWER", Kind::PowerRatio, ScaleQuantity::Ratio, "power ratio"},
    NamedScale{"FIELDRATIO", Kind::FieldRatio, ScaleQuantity::Ratio, "field ratio"},
    NamedScale{"AMPLITUDERATIO", Kind::FieldRatio, ScaleQuantity::Ratio, "field ratio"},
    NamedScale{"RATIO,FIELD", Kind::FieldRatio, ScaleQuantity::Ratio, "field ratio"},
    NamedScale{"SG", Kind::Sg, ScaleQuantity::Density, "SG 60/60 °F"},
    NamedScale{"SG60/60", Kind::Sg, ScaleQuantity::Density, "SG 60/60 °F"},
    NamedScale{"SG60/60F", Kind::Sg, ScaleQuantity::Density, "SG 60/60 °F"},
    NamedScale{"SPECIFICGRAVITY", Kind::Sg, ScaleQuantity::Density, "SG 60/60 °F"},
    NamedScale{"SG20/20", Kind::Sg20, ScaleQuantity::Density, "SG 20/20 °C"},
    NamedScale{"SG20/20C", Kind::Sg20, ScaleQuantity::Density, "SG 20/20 °C"},
    NamedScale{"API", Kind::Api, ScaleQuantity::Density, "°API"},
    NamedScale{"DEGAPI", Kind::Api, ScaleQuantity::Density, "°API"},
    NamedScale{"APIGRAVITY", Kind::Api, ScaleQuantity::Density, "°API"},
    // °Bé alone is the scale for liquids heavier than water, as acids and brines are given.
    NamedScale{"BE", Kind::BaumeHeavy, ScaleQuantity::Density, "°Bé heavy"},
    NamedScale{"BAUME", Kind::BaumeHeavy, ScaleQuantity::Density, "°Bé heavy"},
    NamedScale{"BAUMEHEAVY", Kind::BaumeHeavy, ScaleQuantity::Density, "°Bé heavy"},
    NamedScale{"BEHEAVY", Kind::BaumeHeavy, ScaleQuantity::Density, "°Bé heavy"},
    NamedScale{"BAUME,HEAVY", Kind::BaumeHeavy, ScaleQuantity::Density, "°Bé heavy"},
    NamedScale{"BAUMELIGHT", Kind::BaumeLight, ScaleQuantity::Density, "°Bé light"},
    NamedScale{"BELIGHT", Kind::BaumeLight, ScaleQuantity::Density, "°Bé light"},
    NamedScale{"BAUME,LIGHT", Kind::BaumeLight, ScaleQuantity::Density, "°Bé light"},
    NamedScale{"TWADDELL", Kind::Twaddell, ScaleQuantity::Density, "°Tw"},
    NamedScale{"TW", Kind::Twaddell, ScaleQuantity::Density, "°Tw"},
    NamedScale{"BRIX", Kind::Brix, ScaleQuantity::Density, "°Bx"},
    NamedScale{"BX", Kind::Brix, ScaleQuantity::Density, "°Bx"},
    NamedScale{"SUS", Kind::Sus, ScaleQuantity::Kinematic, "SUS"},
    NamedScale{"SSU", Kind::Sus, ScaleQuantity::Kinematic, "SUS"},
    NamedScale{"SFS", Kind::Sfs, ScaleQuantity::Kinematic, "SFS"},
    NamedScale{"SSF", Kind::Sfs, ScaleQuantity::Kinematic, "SFS"},
};

// The text as scale names are compared: upper case, without blanks, degree signs and
// underscores; parentheses read as a comma ("ratio(power)", "Baume (heavy)"); the micro
// signs as U and the accented E of Baume as E.
std::string normalise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xC2 && (next == 0xB0 || next == 0xBA)) {  // ° and º
            ++i;
        } else if ((c == 0xC2 && next == 0xB5) || (c == 0xCE && next == 0xBC)) {  // µ and μ
            out += 'U';
            ++i;
        } else if (c == 0xC3 && (next == 0xA9 || next == 0x89)) {  // é and É
            out += 'E';
            ++i;
        } else if (c == 0xC2 && (next == 0xB2 || next == 0xB3)) {  // ² and ³, as Nm³/h
            out += next == 0xB2 ? '2' : '3';
            ++i;
        } else if (c == ' ' || c == '\t' || c == '_' || c == ')') {
        } else if (c == '(') {
            out += ',';
        } else {
            out += AsciiUpper(static_cast<char>(c));
        }
    }
    if (out.starts_with("DEG") && out != "DEGAPI") out.erase(0, 3);
    return out;
}

std::optional<double> seconds_of(Converter& conv, std::string_view time) {
    if (time.empty()) return std::nullopt;
    const ConversionResult r = conv.Convert(1.0, time, "s");
    if (!r.ok) return std::nullopt;
    const double s = LeadingNumber(r.text);
    return s > 0 ? std::optional<double>(s) : std::nullopt;
}

// A pressure's gauge or absolute mark as the tables write it, a letter after the unit:
// "kPa abs", "psi (a)" and "bar(g)" read as kPaa, psia and barg.
std::string pressure_key(std::string key) {
    if (key.ends_with("ABS")) key.replace(key.size() - 3, 3, "A");
    if (key.ends_with(",A") || key.ends_with(",G")) key.erase(key.size() - 2, 1);
    return key;
}

// Whether a normalised text can name a scale at all: a wire gauge, or a key of the tables
// (a pressure's mark written apart, a standard volume over a time). Most texts that reach the
// scale step name no scale, and this tells them by one lookup.
bool may_name_scale(const std::string& key) {
    // The keys by length and first letter first: one bit test turns most texts away.
    struct Keys {
        std::unordered_set<std::string_view> all;
        std::array<std::uint32_t, 256> lengths_by_first{};  // bit n: a key of length n
        bool has(std::string_view k) const {
            return !k.empty() && k.size() < 32 &&
                   (lengths_by_first[static_cast<unsigned char>(k.front())] >> k.size() & 1U) != 0 && all.contains(k);
        }
    };
    static const Keys kKeys = [] {
        Keys keys;
        const auto add = [&keys](std::string_view k) {
            keys.all.insert(k);
            keys.lengths_by_first[static_cast<unsigned char>(k.front())] |= std::uint32_t{1} << k.size();
        };
        for (const NamedScale& s : kNamedScales) add(s.key);
        for (const NamedPressure& p : kPressures) add(p.key);
        for (const NamedFlow& f : kStdFlows) add(f.key);
        for (const NamedVolume& v : kStdVolumes) add(v.key);
        return keys;
    }();
    if (key.find("AWG") != std::string::npos || key.find("SWG") != std::string::npos) return true;
    const std::string_view whole(key);
    if (kKeys.has(whole) || kKeys.has(whole.substr(0, whole.find('/')))) return true;
    // A pressure's mark written apart ("KPA,A", "PSIABS") is a longer text than its key.
    return (key.ends_with("ABS") || key.ends_with(",A") || key.ends_with(",G")) && kKeys.has(pressure_key(key));
}

// The scale an expression names as a whole, or nullopt. A gauge may carry its number
// ("AWG 12", "#12 AWG", "4/0 AWG"), which comes back in gauge.
std::optional<Scale> read_scale(Converter& conv, std::string_view expression, std::string* gauge) {
    std::string key = normalise(expression);
    if (key.empty() || !may_name_scale(key)) return std::nullopt;
    for (const char* wire : {"AWG", "SWG"}) {
        const std::size_t at = key.find(wire);
        if (at == std::string::npos || (at != 0 && at + 3 != key.size())) continue;
        std::string rest = key.substr(0, at) + key.substr(at + 3);
        rest.erase(std::remove(rest.begin(), rest.end(), '#'), rest.end());
        if (!rest.empty() && !gauge) return std::nullopt;
        if (gauge) *gauge = rest;
        const bool awg = wire[0] == 'A';
        return Scale{awg ? Kind::Awg : Kind::Swg, ScaleQuantity::Diameter, 1, 0, 1, awg ? "AWG" : "SWG"};
    }
    for (const NamedScale& s : kNamedScales)
        if (key == s.key) return Scale{s.kind, s.quantity, 1, 0, 1, s.name, key == "SG" || key == "SPECIFICGRAVITY"};
    const std::string pressure = pressure_key(key);
    for (const NamedPressure& p : kPressures)
        if (pressure == p.key)
            return Scale{p.gauge ? Kind::Gauge : Kind::Absolute, ScaleQuantity::Pressure, p.pascal, 0, 1, p.name};
    for (const NamedFlow& f : kStdFlows)
        if (key == f.key) return Scale{Kind::StdFlow, ScaleQuantity::AmountFlow, 1, f.moles, f.seconds, f.name};
    const std::size_t slash = key.find('/');
    const std::string_view volume = std::string_view(key).substr(0, slash);
    for (const NamedVolume& v : kStdVolumes) {
        if (volume != v.key) continue;
        if (slash == std::string::npos) return Scale{Kind::StdVolume, ScaleQuantity::Amount, 1, v.moles, 1, v.name};
        // A standard volume over any time unit the table knows: Nm^3/h, SCF/min.
        const std::string_view raw = expression.substr(expression.find('/') + 1);
        const std::optional<double> s = seconds_of(conv, raw);
        if (!s) return std::nullopt;
        std::string name = std::string(v.name) + "/" + std::string(raw);
        return Scale{Kind::StdFlow, ScaleQuantity::AmountFlow, 1, v.moles, *s, std::move(name)};
    }
    return std::nullopt;
}

// The scale an expression names, read once per text and table: a scale's conversions and
// every conversion that reaches the scale step ask again for the same few expressions.
std::optional<Scale> find_scale(Converter& conv, std::string_view expression, std::string* gauge) {
    struct Read {
        std::optional<Scale> scale;
        std::string gauge;
    };
    thread_local KeptReadings<Read> kept(1024);
    if (expression.size() > 64) return read_scale(conv, expression, gauge);
    // Without a place for a gauge number, a gauge written in the name is no scale.
    std::string key(expression);
    key += gauge ? '\x01' : '\x02';
    Read read;
    if (const Read* r = kept.find(conv.table(), key)) {
        read = *r;
    } else {
        // A text no scale reads is not kept with the scales, where unknown names would crowd
        // out the few that return, but in a few slots of its own: the unit on the other side of
        // a scale ("kg/m^3") comes back with every conversion of that scale.
        thread_local std::array<std::string, 64> no_scale;
        std::string& slot = no_scale[std::hash<std::string_view>{}(expression) % no_scale.size()];
        if (slot == expression) return std::nullopt;
        if (!may_name_scale(normalise(expression))) {
            slot.assign(expression);
            return std::nullopt;
        }
        // Reading may convert (a time unit under a standard volume), which may keep readings too.
        read.scale = read_scale(conv, expression, gauge ? &read.gauge : nullptr);
        kept.keep(std::move(key), read);
    }
    if (gauge && read.scale) *gauge = read.gauge;
    return read.scale;
}

// The scales two expressions name, the last pair kept: a scale converted again names the
// same two texts, and reading each asks the kept readings anew.
struct ScalesOfPair {
    const UnitTable* table = nullptr;
    std::uint64_t revision = 0;
    std::string from, to;
    std::optional<Scale> a, b;
    std::string gauge;  // a gauge's number written in from ("AWG 12")
};

const ScalesOfPair& scales_of(Converter& conv, std::string_view from, std::string_view to) {
    thread_local ScalesOfPair last;
    const UnitTable& table = conv.table();
    if (last.table == &table && last.revision == table.revision() && last.from == from && last.to == to) return last;
    // Reading may convert (a time unit under a standard volume), which may read another pair.
    ScalesOfPair read{&table, table.revision(), std::string(from), std::string(to), {}, {}, {}};
    read.a = find_scale(conv, from, &read.gauge);
    read.b = find_scale(conv, to, nullptr);
    last = std::move(read);
    return last;
}

// ---- Each scale to and from its SI quantity ------------------------------------------

constexpr double kAwgZero = 0.005 * kInch;  // the diameter of 36 AWG, m

std::string gauge_label(double n, bool awg) {
    const int g = static_cast<int>(std::lround(n));
    if (!awg)
        for (const TableRow& r : swg_rows())
            if (r.a == g) return r.label;
    return g < 0 ? std::to_string(1 - g) + "/0" : std::to_string(g);
}

std::optional<double> swg_diameter(double n) {
    const std::optional<double> inches = interpolate(swg_rows(), n, false);
    if (!inches) return std::nullopt;
    return *inches * kInch;
}

double sus_of(double nu) {
    return 4.6324 * nu + (1 + 0.03264 * nu) / ((3930.2 + 262.7 * nu + 23.97 * nu * nu + 1.646 * nu * nu * nu) * 1E-05);
}
double sfs_of(double nu) { return 0.4717 * nu + 13924 / (nu * nu - 72.59 * nu + 6816); }

// The smallest kinematic viscosities (cSt) the ASTM D2161 equations hold for.
constexpr double kSusLowest = 1.81;
constexpr double kSfsLowest = 48;

// An increasing function inverted by bisection between lo and hi.
double invert(const std::function<double(double)>& f, double y, double lo, double hi) {
    for (int i = 0; i < 200 && hi - lo > 1E-15 * hi; ++i) {
        const double mid = (lo + hi) / 2;
        (f(mid) < y ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

std::optional<double> brix_sg(double bx) { return interpolate(brix_rows(), bx, false); }

double sg_of(Kind kind, double x) {
    switch (kind) {
        case Kind::Sg: return x;
        case Kind::Api: return 141.5 / (x + 131.5);
        case Kind::BaumeHeavy: return 145 / (145 - x);
        case Kind::BaumeLight: return 140 / (x + 130);
        case Kind::Twaddell: return 1 + x / 200;
        default: return 0;
    }
}
double scale_of_sg(Kind kind, double sg) {
    switch (kind) {
        case Kind::Sg: return sg;
        case Kind::Api: return 141.5 / sg - 131.5;
        case Kind::BaumeHeavy: return 145 - 145 / sg;
        case Kind::BaumeLight: return 140 / sg - 130;
        case Kind::Twaddell: return 200 * (sg - 1);
        default: return 0;
    }
}

double level_reference(Kind kind) {
    switch (kind) {
        case Kind::DbM: return 1E-03;
        case Kind::DbW: return 1;
        case Kind::DbV: return 1;
        case Kind::DbU: return std::sqrt(0.6);
        case Kind::DbMv: return 1E-03;
        case Kind::DbUv: return 1E-06;
        default: return 1;
    }
}

Step to_si(const Scale& s, double x, std::string_view gauge_text, const ScaleSettings& settings) {
    if (!std::isfinite(x)) return refuse("the value is beyond the number range");
    switch (s.kind) {
        case Kind::Awg: {
            const std::optional<double> n = gauge_text.empty() ? std::optional<double>(x) : gauge_number(gauge_text);
            if (!n) return refuse("\"" + std::string(gauge_text) + "\" is no wire gauge");
            if (*n < -3 || *n > 40)
                return refuse("AWG runs from 4/0 (also 0000 or -3) to 40; " + number_note(*n, 6) + " is outside it");
            return {kAwgZero * std::pow(92.0, (36 - *n) / 39), {}};
        }
        case Kind::Swg: {
            const std::optional<double> n = gauge_text.empty() ? std::optional<double>(x) : gauge_number(gauge_text);
            if (!n) return refuse("\"" + std::string(gauge_text) + "\" is no wire gauge");
            const std::optional<double> d = swg_diameter(*n);
            if (!d) return refuse("SWG runs from 7/0 (also -6) to 50; " + number_note(*n, 6) + " is outside it");
            return {*d, {}};
        }
        case Kind::DbM:
        case Kind::DbW: return {level_reference(s.kind) * std::pow(10.0, x / 10), {}};
        case Kind::DbV:
        case Kind::DbU:
        case Kind::DbMv:
        case Kind::DbUv: return {level_reference(s.kind) * std::pow(10.0, x / 20), {}};
        // A ratio is held as the field ratio: dB = 20 lg r, Np = ln r, power ratio r^2.
        case Kind::Db: return {std::pow(10.0, x / 20), {}};
        case Kind::Np: return {std::exp(x), {}};
        case Kind::PowerRatio:
            if (x <= 0) return refuse("a power ratio in decibels must be above 0");
            return {std::sqrt(x), {}};
        case Kind::FieldRatio:
            if (x <= 0) return refuse("a field ratio in decibels must be above 0");
            return {x, {}};
        case Kind::Sg:
        case Kind::Api:
        case Kind::BaumeHeavy:
        case Kind::BaumeLight:
        case Kind::Twaddell: {
            const double sg = sg_of(s.kind, x);
            if (!(sg > 0) || !std::isfinite(sg))
                return refuse(number_note(x, 6) + " " + s.name + " is no specific gravity above 0");
            return {sg * kWater60F, {}};
        }
        case Kind::Sg20:
            if (!(x > 0)) return refuse("a specific gravity must be above 0");
            return {x * kWater20C, {}};
        case Kind::Brix: {
            const std::optional<double> sg = brix_sg(x);
            if (!sg)
                return refuse("Brix runs from 0 to 95 °Bx in the NIST table; " + number_note(x, 6) + " is outside it");
            return {*sg * kWater20C, {}};
        }
        case Kind::Sus: {
            if (x < sus_of(kSusLowest))
                return refuse("SUS holds from " + number_note(sus_of(kSusLowest), 3) +
                              " s (1.81 cSt) up (ASTM D2161); " + number_note(x, 6) + " is below it");
            return {invert(sus_of, x, kSusLowest, x / 4.6324) * 1E-06, {}};
        }
        case Kind::Sfs: {
            if (x < sfs_of(kSfsLowest))
                return refuse("SFS holds from " + number_note(sfs_of(kSfsLowest), 3) + " s (48 cSt) up (ASTM D2161); " +
                              number_note(x, 6) + " is below it");
            return {invert(sfs_of, x, kSfsLowest, x / 0.4717) * 1E-06, {}};
        }
        case Kind::Gauge:
        case Kind::Absolute: {
            const double p = x * s.unit + (s.kind == Kind::Gauge ? settings.atmosphere : 0);
            if (p < 0) return refuse("below a perfect vacuum");
            return {p, {}};
        }
        case Kind::StdVolume: return {x * s.moles, {}};
        case Kind::StdFlow: return {x * s.moles / s.seconds, {}};
    }
    return refuse("");
}

Step from_si(const Scale& s, double q, const ScaleSettings& settings) {
    switch (s.kind) {
        case Kind::Awg: {
            if (!(q > 0)) return refuse("a wire gauge needs a size above 0");
            const double n = 36 - 39 * std::log(q / kAwgZero) / std::log(92.0);
            if (n < -3 - 1E-9 || n > 40 + 1E-9)
                return refuse("AWG runs from 4/0 to 40; this size is " + number_note(n, 4) + " AWG" +
                              (n < -3 ? " (sizes above 4/0 are given in kcmil)" : ""));
            return {n, {}};
        }
        case Kind::Swg: {
            const std::optional<double> n = interpolate(swg_rows(), q / kInch, true);
            if (!n) return refuse("SWG runs from 7/0 to 50; this size is outside it");
            return {*n, {}};
        }
        case Kind::DbM:
        case Kind::DbW:
            if (!(q > 0)) return refuse("a level needs a power above 0");
            return {10 * std::log10(q / level_reference(s.kind)), {}};
        case Kind::DbV:
        case Kind::DbU:
        case Kind::DbMv:
        case Kind::DbUv:
            if (!(q > 0)) return refuse("a level needs a voltage above 0");
            return {20 * std::log10(q / level_reference(s.kind)), {}};
        case Kind::Db: return {20 * std::log10(q), {}};
        case Kind::Np: return {std::log(q), {}};
        case Kind::PowerRatio: return {q * q, {}};
        case Kind::FieldRatio: return {q, {}};
        case Kind::Sg:
        case Kind::Api:
        case Kind::BaumeHeavy:
        case Kind::BaumeLight:
        case Kind::Twaddell: {
            if (!(q > 0)) return refuse("a density scale needs a density above 0");
            return {scale_of_sg(s.kind, q / kWater60F), {}};
        }
        case Kind::Sg20:
            if (!(q > 0)) return refuse("a density scale needs a density above 0");
            return {q / kWater20C, {}};
        case Kind::Brix: {
            const std::optional<double> bx = interpolate(brix_rows(), q / kWater20C, true);
            if (!bx)
                return refuse("Brix runs from 0 to 95 °Bx (" + number_note(brix_rows().front().b * kWater20C, 6) +
                              " to " + number_note(brix_rows().back().b * kWater20C, 6) + " kg/m^3)");
            return {*bx, {}};
        }
        case Kind::Sus: {
            const double nu = q * 1E+06;
            if (nu < kSusLowest)
                return refuse("SUS holds from 1.81 cSt up (ASTM D2161); this is " + number_note(nu, 4) + " cSt");
            return {sus_of(nu), {}};
        }
        case Kind::Sfs: {
            const double nu = q * 1E+06;
            if (nu < kSfsLowest)
                return refuse("SFS holds from 48 cSt up (ASTM D2161); this is " + number_note(nu, 4) + " cSt");
            return {sfs_of(nu), {}};
        }
        case Kind::Gauge: return {(q - settings.atmosphere) / s.unit, {}};
        case Kind::Absolute: return {q / s.unit, {}};
        case Kind::StdVolume: return {q / s.moles, {}};
        case Kind::StdFlow: return {q * s.seconds / s.moles, {}};
    }
    return refuse("");
}

std::string write_basis_note(const Scale& s, const ScaleSettings& settings) {
    switch (s.kind) {
        case Kind::Awg: return "AWG: d = 0.005 in x 92^((36 - n)/39)";
        case Kind::Swg: return "SWG: Imperial Standard Wire Gauge table";
        case Kind::DbM: return "dBm: re 1 mW";
        case Kind::DbW: return "dBW: re 1 W";
        case Kind::DbV: return "dBV: re 1 V";
        case Kind::DbU: return "dBu: re 0.7746 V (the square root of 0.6 V)";
        case Kind::DbMv: return "dBmV: re 1 mV";
        case Kind::DbUv: return "dBµV: re 1 µV";
        case Kind::Db:
        case Kind::Np:
        case Kind::PowerRatio:
        case Kind::FieldRatio: return "power ratio = 10^(dB/10), field ratio = 10^(dB/20), 1 Np = 8.686 dB";
        case Kind::Sg: return "SG 60/60 °F: water 999.016 kg/m^3";
        case Kind::Api: return "°API = 141.5/SG - 131.5, SG 60/60 °F";
        case Kind::BaumeHeavy: return "°Bé heavy = 145 - 145/SG, SG 60/60 °F";
        case Kind::BaumeLight: return "°Bé light = 140/SG - 130, SG 60/60 °F";
        case Kind::Twaddell: return "°Tw = 200 (SG - 1), SG 60/60 °F";
        case Kind::Sg20: return "SG 20/20 °C: water 997.17 kg/m^3, as the Brix table";
        case Kind::Brix: return "°Bx: NIST C440 Table 114, SG 20/20 °C, water 997.17 kg/m^3";
        case Kind::Sus: return "SUS at 100 °F, ASTM D2161";
        case Kind::Sfs: return "SFS at 122 °F, ASTM D2161";
        case Kind::Gauge: return "gauge, against " + number_note(settings.atmosphere / 1000, 6) + " kPa";
        case Kind::Absolute: return s.name + " absolute";
        case Kind::StdVolume:
        case Kind::StdFlow: return s.name + " at " + std_basis(s.moles) + ", ideal gas";
    }
    return {};
}

// The basis note, written once per scale and atmosphere: every conversion of a scale shows it.
const std::string& basis_note(const Scale& s, const ScaleSettings& settings) {
    struct Written {
        bool used = false;
        Kind kind{};
        std::string name;
        double moles = 0;
        double atmosphere = 0;
        std::string note;
    };
    thread_local std::array<Written, 16> written;
    Written& w = written[std::hash<std::string_view>{}(s.name) % written.size()];
    if (!w.used || w.kind != s.kind || w.name != s.name || w.moles != s.moles || w.atmosphere != settings.atmosphere) {
        w = {true, s.kind, s.name, s.moles, settings.atmosphere, write_basis_note(s, settings)};
    }
    return w.note;
}

// ---- The other side: any unit of the scale's quantity ----------------------------------

// One way from a coherent SI value to a unit expression: the expression the converter
// reads, and the value in it.
struct Leg {
    const char* expression;
    double (*forward)(double si, const ScaleSettings&);
    double (*inverse)(double value, const ScaleSettings&);
    bool needs_gas = false;
};

double same(double x, const ScaleSettings&) { return x; }
double to_area(double d, const ScaleSettings&) { return pi / 4 * d * d; }
double from_area(double a, const ScaleSettings&) { return a > 0 ? std::sqrt(4 * a / pi) : -1; }
double to_stokes(double nu, const ScaleSettings&) { return nu * 1E+04; }
double from_stokes(double st, const ScaleSettings&) { return st * 1E-04; }
double to_mass(double n, const ScaleSettings& s) { return n * s.gas_molar_mass; }
double from_mass(double m, const ScaleSettings& s) { return m / s.gas_molar_mass; }

std::span<const Leg> legs(ScaleQuantity q) {
    // m^2 reads the area units built on the metre; M2, the area group's base, reaches the
    // named ones (kcmil, circular mils, acres).
    static const Leg diameter[] = {{"m", same, same}, {"m^2", to_area, from_area}, {"m2", to_area, from_area}};
    static const Leg power[] = {{"W", same, same}};
    static const Leg voltage[] = {{"V", same, same}};
    // kg/m3 reaches volumes of the volume group (lb/gal).
    static const Leg density[] = {{"kg/m^3", same, same}, {"kg/m3", same, same}};
    static const Leg kinematic[] = {{"m^2/s", same, same}, {"stoke", to_stokes, from_stokes}};
    static const Leg pressure[] = {{"Pa", same, same}};
    static const Leg amount[] = {{"mol", same, same}, {"kg", to_mass, from_mass, true}};
    static const Leg flow[] = {{"mol/s", same, same}, {"kg/s", to_mass, from_mass, true}};
    switch (q) {
        case ScaleQuantity::Diameter: return diameter;
        case ScaleQuantity::Power: return power;
        case ScaleQuantity::Voltage: return voltage;
        case ScaleQuantity::Ratio: return {};
        case ScaleQuantity::Density: return density;
        case ScaleQuantity::Kinematic: return kinematic;
        case ScaleQuantity::Pressure: return pressure;
        case ScaleQuantity::Amount: return amount;
        case ScaleQuantity::AmountFlow: return flow;
    }
    return {};
}

// A power or voltage written with an SI prefix symbol, read by case ("mW" the milliwatt,
// "MW" the megawatt), as the prefix words the grammar knows.
std::string prefixed_symbol(std::string_view unit, ScaleQuantity q) {
    if (q != ScaleQuantity::Power && q != ScaleQuantity::Voltage) return std::string(unit);
    const char base = q == ScaleQuantity::Power ? 'W' : 'V';
    if (unit.size() < 2 || unit.back() != base) return std::string(unit);
    const std::string_view prefix = unit.substr(0, unit.size() - 1);
    static constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
        {"p", "pico_"},  {"n", "nano_"}, {"u", "micro_"}, {"\xC2\xB5", "micro_"}, {"\xCE\xBC", "micro_"},
        {"m", "milli_"}, {"k", "kilo_"}, {"M", "mega_"},  {"G", "giga_"},         {"T", "tera_"}};
    for (const auto& [symbol, word] : kSymbols)
        if (prefix == symbol) return std::string(word) + base;
    return std::string(unit);
}

struct LegValue {
    std::optional<double> value;
    const Leg* leg = nullptr;
    bool gas_missing = false;
};

// The other expression's value in SI, by the first leg that converts.
// A leg's conversion: the walk, then, for a caller that has not switched it on, the
// conversion by dimension, which reads every unit of the quantity by its own factor
// (mm2, cSt) where the walk's names stop.
Converter::NumberStep leg_convert(Converter& conv, double x, std::string_view from, std::string_view to, bool walk) {
    if (walk) return conv.ConvertNumber(x, from, to);
    const ConversionResult r = conv.ConvertByDimensionOnly(x, from, to);
    return {r.ok, r.reciprocal, LeadingNumber(r.text)};
}

// The leg a unit meets its scale's quantity by, kept where the converter's plans make it one
// constant for every number and every leg before it no result for any: a scale converted
// again then skips the legs' lookups.
struct KeptLeg {
    const Converter* converter = nullptr;
    const UnitTable* table = nullptr;
    Converter::PlansGeneration generation;
    ScaleQuantity quantity{};
    bool to_si = false;
    std::string unit;
    const Leg* leg = nullptr;  // null: nothing kept
    double factor = 0;
};

KeptLeg& leg_slot(std::string_view unit, ScaleQuantity q, bool to_si) {
    thread_local std::array<KeptLeg, 16> kept;
    const std::size_t h = std::hash<std::string_view>{}(unit)*4 + static_cast<std::size_t>(q) * 2 + (to_si ? 1 : 0);
    return kept[h % kept.size()];
}

// Inch fractions write a result the plans do not answer.
bool legs_kept(Converter& conv) { return !IsInchFraction(conv.context().inch_fraction()); }

const KeptLeg* find_leg(Converter& conv, std::string_view unit, ScaleQuantity q, bool to_si) {
    const KeptLeg& k = leg_slot(unit, q, to_si);
    if (k.leg && k.converter == &conv && k.table == &conv.table() && k.generation == conv.plans_generation() &&
        k.quantity == q && k.to_si == to_si && k.unit == unit && legs_kept(conv))
        return &k;
    return nullptr;
}

void keep_leg(Converter& conv, std::string_view unit, ScaleQuantity q, bool to_si, const Leg& answered) {
    if (!legs_kept(conv)) return;
    for (const Leg& leg : legs(q)) {
        if (leg.needs_gas) return;
        const Converter::PairPlan plan = to_si ? conv.PlanOf(unit, leg.expression) : conv.PlanOf(leg.expression, unit);
        if (&leg != &answered) {
            if (plan.kind != Converter::PairPlan::Kind::None) return;
            continue;
        }
        if (plan.kind != Converter::PairPlan::Kind::Constant || plan.reciprocal) return;
        leg_slot(unit, q, to_si) = {&conv, &conv.table(), conv.plans_generation(), q, to_si, std::string(unit),
                                    &leg,  plan.factor};
        return;
    }
}

// A kept leg's number for x, as the leg's conversion gives it; nullopt where the
// conversion itself must tell (a result out of range).
std::optional<double> kept_leg_number(const KeptLeg& k, double x) {
    const double y = x * k.factor;
    if (!std::isfinite(y) || (y == 0 && x != 0)) return std::nullopt;
    return NumberTextValue(y);
}

LegValue unit_to_si(Converter& conv, double x, std::string_view unit, ScaleQuantity q, const ScaleSettings& settings) {
    LegValue out;
    const std::string u = prefixed_symbol(unit, q);
    if (const KeptLeg* k = find_leg(conv, u, q, true))
        if (const std::optional<double> n = kept_leg_number(*k, x)) {
            out.value = k->leg->inverse(*n, settings);
            out.leg = k->leg;
            return out;
        }
    for (const bool walk : {true, false})
        for (const Leg& leg : legs(q)) {
            const Converter::NumberStep r = leg_convert(conv, x, u, leg.expression, walk);
            // A scale's quantity is no reciprocal of another.
            if (!r.ok || r.reciprocal) continue;
            if (leg.needs_gas && settings.gas_molar_mass <= 0) {
                out.gas_missing = true;
                continue;
            }
            out.value = leg.inverse(r.number, settings);
            out.leg = &leg;
            if (walk) keep_leg(conv, u, q, true, leg);
            return out;
        }
    return out;
}

LegValue si_to_unit(Converter& conv, double q_si, std::string_view unit, ScaleQuantity q,
                    const ScaleSettings& settings) {
    LegValue out;
    const std::string u = prefixed_symbol(unit, q);
    if (const KeptLeg* k = find_leg(conv, u, q, false))
        if (const std::optional<double> n = kept_leg_number(*k, k->leg->forward(q_si, settings))) {
            out.value = *n;
            out.leg = k->leg;
            return out;
        }
    for (const bool walk : {true, false})
        for (const Leg& leg : legs(q)) {
            if (leg.needs_gas && settings.gas_molar_mass <= 0) {
                if (leg_convert(conv, 1.0, leg.expression, u, walk).ok) out.gas_missing = true;
                continue;
            }
            const Converter::NumberStep r = leg_convert(conv, leg.forward(q_si, settings), leg.expression, u, walk);
            if (!r.ok || r.reciprocal) continue;
            out.value = r.number;
            out.leg = &leg;
            if (walk) keep_leg(conv, u, q, false, leg);
            return out;
        }
    return out;
}

std::string no_leg_reason(const Scale& s, std::string_view unit, bool gas_missing) {
    if (gas_missing)
        return "a standard gas volume converts to a mass with a gas: pick one in the density prompt (--gas)";
    if (s.quantity == ScaleQuantity::Ratio)
        return "say which ratio: \"power ratio\" (10^(dB/10)) or \"field ratio\" (10^(dB/20))";
    return "\"" + std::string(unit) + "\" is no unit of " + quantity_name(s.quantity) + ", which " + s.name + " is";
}

// Adds b to the note a, once: two scales with one basis state it once.
void join(std::string& a, const std::string& b) {
    if (b.empty() || a == b) return;
    if (a.empty()) {
        a = b;
        return;
    }
    a.reserve(a.size() + 2 + b.size());
    a += "; ";
    a += b;
}

// A power and a voltage meet in a resistance: P = V^2 / R.
bool is_level(ScaleQuantity q) { return q == ScaleQuantity::Power || q == ScaleQuantity::Voltage; }
ScaleQuantity other_level(ScaleQuantity q) {
    return q == ScaleQuantity::Power ? ScaleQuantity::Voltage : ScaleQuantity::Power;
}
double across_impedance(ScaleQuantity from, double si, double ohms) {
    return from == ScaleQuantity::Power ? std::sqrt(si * ohms) : si * si / ohms;
}
std::string impedance_missing(const std::string& from, const std::string& to) {
    return from + " and " + to + ": a power and a voltage meet only through an impedance (the prompt, --impedance)";
}
std::string impedance_note(double ohms) { return "impedance " + number_note(ohms, 6) + " Ω"; }

}  // namespace

const std::vector<Gas>& KnownGases() {
    // Molar masses in kg/mol from the IUPAC standard atomic weights; air as dry air.
    static const std::vector<Gas> gases = {
        {"air", kAirMolarMass},          {"nitrogen", 28.0134E-03}, {"oxygen", 31.9988E-03},
        {"carbon dioxide", 44.0095E-03}, {"methane", 16.0425E-03},  {"hydrogen", 2.01588E-03},
        {"helium", 4.002602E-03},        {"argon", 39.948E-03},     {"natural gas", 16.0425E-03},
    };
    return gases;
}

std::optional<Gas> ReadGas(std::string_view text) {
    std::string t(Trimmed(ToLower(text), kSpaces));
    if (t.empty()) return std::nullopt;
    static constexpr std::pair<std::string_view, std::string_view> kFormulas[] = {
        {"n2", "nitrogen"}, {"o2", "oxygen"}, {"co2", "carbon dioxide"}, {"ch4", "methane"}, {"h2", "hydrogen"},
        {"he", "helium"},   {"ar", "argon"}};
    for (const auto& [formula, name] : kFormulas)
        if (t == formula) t = name;
    for (const Gas& g : KnownGases())
        if (t == g.name) return g;
    // A specific gravity against air, alone or after the words "natural gas" or "SG".
    std::string number = t;
    for (std::string_view lead : {"natural gas", "sg"})
        if (number.starts_with(lead)) number.erase(0, lead.size());
    number = std::string(Trimmed(number, kSpaces));
    const std::optional<double> sg = StrictValue(number);
    if (!sg || !(*sg > 0) || !std::isfinite(*sg)) return std::nullopt;
    return Gas{"gas of SG " + number_note(*sg, 6), *sg * kAirMolarMass};
}

std::optional<double> ReadAtmosphere(Converter& converter, std::string_view text) {
    if (const std::optional<double> kpa = StrictValue(text)) {
        if (*kpa > 0 && std::isfinite(*kpa)) return *kpa * 1000;
        return std::nullopt;
    }
    const std::optional<double> x = ReadLeadingNumber(text);
    if (!x) return std::nullopt;
    // The unit is what follows the number.
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    while (at < text.size() && text[at] != ' ' && !std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    const std::string_view unit = TrimmedStart(text.substr(at), kSpaces);
    const ConversionResult r = converter.Convert(*x, unit, "Pa");
    if (!r.ok) return std::nullopt;
    const double pa = LeadingNumber(r.text);
    return pa > 0 ? std::optional<double>(pa) : std::nullopt;
}

std::optional<double> ReadImpedance(std::string_view text) {
    std::string_view t = Trimmed(text, kSpaces);
    double scale = 1;
    for (const auto& [suffix, factor] : std::initializer_list<std::pair<std::string_view, double>>{
             {"kΩ", 1E+03}, {"kohms", 1E+03}, {"kohm", 1E+03}, {"Ω", 1}, {"ohms", 1}, {"ohm", 1}}) {
        if (t.size() > suffix.size() && EqualIgnoringCase(t.substr(t.size() - suffix.size()), suffix)) {
            t = Trimmed(t.substr(0, t.size() - suffix.size()), kSpaces);
            scale = factor;
            break;
        }
    }
    const std::optional<double> r = StrictValue(t);
    if (!r || !(*r > 0) || !std::isfinite(*r * scale)) return std::nullopt;
    return *r * scale;
}

bool NamesScale(std::string_view expression) {
    static const UnitTable table;
    static FixedContext context;
    static Converter conv(table, context);
    std::string gauge;
    return find_scale(conv, expression, &gauge).has_value();
}

namespace {

std::string_view kind_name(Kind kind) {
    switch (kind) {
        case Kind::Awg:
        case Kind::Swg: return "wire gauge";
        case Kind::DbM:
        case Kind::DbW: return "power level";
        case Kind::DbV:
        case Kind::DbU:
        case Kind::DbMv:
        case Kind::DbUv: return "voltage level";
        case Kind::Db:
        case Kind::Np: return "level";
        case Kind::PowerRatio: return "power ratio";
        case Kind::FieldRatio: return "field ratio";
        case Kind::Sg:
        case Kind::Sg20: return "specific gravity";
        case Kind::Api:
        case Kind::BaumeHeavy:
        case Kind::BaumeLight:
        case Kind::Twaddell:
        case Kind::Brix: return "density scale";
        case Kind::Sus:
        case Kind::Sfs: return "Saybolt viscosity";
        case Kind::Gauge: return "gauge pressure";
        case Kind::Absolute: return "absolute pressure";
        case Kind::StdVolume: return "standard gas volume";
        case Kind::StdFlow: return "standard gas flow";
    }
    return "";
}

}  // namespace

std::optional<ScaleName> FindScaleName(std::string_view name) {
    const std::string key = normalise(name);
    if (key.empty() || !may_name_scale(key)) return std::nullopt;
    if (key == "AWG" || key == "SWG") {
        const std::string_view wire = key == "AWG" ? "AWG" : "SWG";
        return ScaleName{wire, wire, kind_name(Kind::Awg), {}};
    }
    for (const NamedScale& s : kNamedScales)
        if (key == s.key) return ScaleName{s.key, s.name, kind_name(s.kind), {}};
    const std::string pressure = pressure_key(key);
    for (const NamedPressure& p : kPressures)
        if (pressure == p.key)
            return ScaleName{p.key, p.name, kind_name(p.gauge ? Kind::Gauge : Kind::Absolute), p.unit};
    for (const NamedFlow& f : kStdFlows)
        if (key == f.key) return ScaleName{f.key, f.name, kind_name(Kind::StdFlow), {}};
    for (const NamedVolume& v : kStdVolumes)
        if (key == v.key) return ScaleName{v.key, v.name, kind_name(Kind::StdVolume), {}};
    return std::nullopt;
}

std::vector<std::string_view> ScaleNames() {
    std::vector<std::string_view> out{"AWG", "SWG"};
    for (const NamedScale& s : kNamedScales) out.push_back(s.key);
    for (const NamedPressure& p : kPressures) out.push_back(p.key);
    for (const NamedFlow& f : kStdFlows) out.push_back(f.key);
    for (const NamedVolume& v : kStdVolumes) out.push_back(v.key);
    return out;
}

std::optional<ScaleValueText> SplitScaleValue(std::string_view text) {
    text = Trimmed(text);
    const std::size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view value = text.substr(0, blank);
    const std::string_view scale = Trimmed(text.substr(blank));
    const char c = value.front();
    const bool number_like = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == '#';
    if (!number_like || scale.empty() || !NamesScale(scale)) return std::nullopt;
    return ScaleValueText{value, scale};
}

std::optional<ScaleConversion> ConvertScale(Converter& conv, std::string_view value_text, std::optional<double> value,
                                            std::string_view from, std::string_view to, const ScaleSettings& settings) {
    const ScalesOfPair& pair = scales_of(conv, from, to);
    if (!pair.a && !pair.b) return std::nullopt;
    std::string gauge = pair.gauge;
    std::optional<Scale> a = pair.a;
    std::optional<Scale> b = pair.b;
    // A bare SG against a scale that defines its own reference is that scale's SG: the Brix
    // table's is 20/20 °C. Against the oil and hydrometer scales it stays 60/60 °F.
    const auto own_reference = [](std::optional<Scale>& sg, const std::optional<Scale>& other) {
        if (sg && sg->bare_sg && other && other->kind == Kind::Brix) {
            sg->kind = Kind::Sg20;
            sg->name = "SG 20/20 °C";
        }
    };
    own_reference(a, b);
    own_reference(b, a);

    ScaleConversion out;
    const auto fail = [&](std::string reason) {
        out.note = std::move(reason);
        return out;
    };
    // A gauge's number: in the value ("4/0", "#12") or in the expression ("AWG 12").
    std::string_view gauge_text = gauge;
    std::string typed;
    const bool wire = a && (a->kind == Kind::Awg || a->kind == Kind::Swg);
    if (wire) {
        typed = normalise(value_text);
        typed.erase(std::remove(typed.begin(), typed.end(), '#'), typed.end());
        if (!gauge.empty() && !typed.empty())
            return fail("the gauge is given twice: \"" + std::string(value_text) + "\" and \"" + std::string(from) +
                        "\"");
        if (gauge.empty()) gauge_text = typed;
    }
    if (!value && (!wire || gauge_text.empty())) return fail("the value has no number at its start");
    const double x = value.value_or(0);

    // A level's power and voltage convert into each other only through a given impedance.
    const bool levels = settings.impedance > 0 && ((a && is_level(a->quantity)) || (b && is_level(b->quantity)));
    bool through_impedance = false;

    // The from side in SI.
    double q = 0;
    const Leg* from_leg = nullptr;
    if (a) {
        const Step s = to_si(*a, x, gauge_text, settings);
        if (!s.value) return fail(s.reason);
        q = *s.value;
    } else {
        LegValue v = unit_to_si(conv, x, from, b->quantity, settings);
        if (!v.value && levels) {
            const ScaleQuantity other = other_level(b->quantity);
            if (const LegValue w = unit_to_si(conv, x, from, other, settings); w.value && *w.value > 0) {
                v.value = across_impedance(other, *w.value, settings.impedance);
                through_impedance = true;
            }
        }
        if (!v.value && !levels && is_level(b->quantity) &&
            unit_to_si(conv, x, from, other_level(b->quantity), settings).value)
            return fail(impedance_missing(std::string(from), b->name));
        if (!v.value) return fail(no_leg_reason(*b, from, v.gas_missing));
        q = *v.value;
        from_leg = through_impedance ? nullptr : v.leg;
    }

    // The SI value on the to side.
    std::string note = a ? basis_note(*a, settings) : std::string();
    if (b) {
        if (a && a->quantity != b->quantity) {
            if (!levels || !is_level(a->quantity) || !is_level(b->quantity))
                return fail(a->name + " is " + quantity_name(a->quantity) + ", " + b->name + " " +
                            quantity_name(b->quantity));
            q = across_impedance(a->quantity, q, settings.impedance);
            through_impedance = true;
        }
        const Step s = from_si(*b, q, settings);
        if (!s.value) return fail(s.reason);
        out.value = *s.value;
        join(note, basis_note(*b, settings));
        // A size given as a diameter or area: the nearest standard gauge and its size.
        if (from_leg && (b->kind == Kind::Awg || b->kind == Kind::Swg)) {
            const bool awg = b->kind == Kind::Awg;
            double nearest = std::round(out.value);
            if (awg) nearest = std::clamp(nearest, -3.0, 40.0);
            const Step d = to_si(*b, nearest, {}, settings);
            if (d.value) {
                const ConversionResult r =
                    conv.Convert(from_leg->forward(*d.value, settings), from_leg->expression, from);
                std::string text = number_note(out.value, 3) + " " + b->name + " (nearest " +
                                   gauge_label(nearest, awg) + " " + b->name;
                if (r.ok) text += ", " + number_note(LeadingNumber(r.text), 3) + " " + std::string(from);
                note = text + ")";
            }
        }
    } else {
        LegValue v = si_to_unit(conv, q, to, a->quantity, settings);
        if (!v.value && levels && q > 0) {
            const ScaleQuantity other = other_level(a->quantity);
            v = si_to_unit(conv, across_impedance(a->quantity, q, settings.impedance), to, other, settings);
            through_impedance = v.value.has_value();
        }
        if (!v.value && !levels && is_level(a->quantity) && q > 0 &&
            si_to_unit(conv, q, to, other_level(a->quantity), settings).value)
            return fail(impedance_missing(a->name, std::string(to)));
        if (!v.value) return fail(no_leg_reason(*a, to, v.gas_missing));
        out.value = *v.value;
        if (v.leg && v.leg->needs_gas) join(note, "mass with " + settings.gas);
    }
    if (through_impedance) join(note, impedance_note(settings.impedance));
    if (!std::isfinite(out.value)) return fail("the result leaves the number range");
    // Absolute pressures among themselves and plain pressure units meet by their factors alone,
    // as the dimensions read psia and bara: there is no basis to state.
    if ((!a || a->kind == Kind::Absolute) && (!b || b->kind == Kind::Absolute)) out.path = std::exchange(note, {});
    out.ok = true;
    out.note = std::move(note);
    return out;
}

std::optional<ScaleConversion> ConvertAcross(Converter& conv, double value, std::string_view from, std::string_view to,
                                             const ScaleSettings& settings) {
    ScaleConversion out;
    bool gas_missing = false;
    // A diameter and a cross-section of the same round wire; an amount of gas and its mass.
    for (ScaleQuantity q : {ScaleQuantity::Diameter, ScaleQuantity::Amount, ScaleQuantity::AmountFlow}) {
        const LegValue f = unit_to_si(conv, value, from, q, settings);
        gas_missing = gas_missing || f.gas_missing;
        if (!f.value) continue;
        const LegValue t = si_to_unit(conv, *f.value, to, q, settings);
        gas_missing = gas_missing || t.gas_missing;
        if (!t.value || !std::isfinite(*t.value)) continue;
        out.ok = true;
        out.value = *t.value;
        if (q == ScaleQuantity::Diameter) {
            out.note = "round wire: area = π/4 d^2";
        } else {
            out.note = "mass with " + settings.gas;
        }
        return out;
    }
    if (gas_missing) {
        out.note = "a standard gas volume converts to a mass with a gas: pick one in the density prompt (--gas)";
        return out;
    }
    if (settings.impedance <= 0) return std::nullopt;
    for (ScaleQuantity q : {ScaleQuantity::Power, ScaleQuantity::Voltage}) {
        const LegValue f = unit_to_si(conv, value, from, q, settings);
        if (!f.value || !(*f.value > 0)) continue;
        const LegValue t =
            si_to_unit(conv, across_impedance(q, *f.value, settings.impedance), to, other_level(q), settings);
        if (!t.value || !std::isfinite(*t.value)) continue;
        out.ok = true;
        out.value = *t.value;
        out.note = impedance_note(settings.impedance);
        return out;
    }
    return std::nullopt;
}

}  // namespace velmora::engine
