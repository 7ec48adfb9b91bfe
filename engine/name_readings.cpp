/*
 * Gathers every way a unit name can be read: a table name in each group holding it, a symbol, a
 * further name, a temperature letter, a value alias and a named scale. Each becomes a NameReading
 * carrying a group, a quantity where one is known, and a word for that quantity. NameReadings uses
 * every source, matching table, further and temperature names upper-cased, while symbols, aliases
 * and scales are matched as written. CaseBlindNameReadings keeps only the upper-cased sources plus
 * unit scales, and HasCaseBlindReading tests those same sources without building readings.
 */
#include "engine/name_readings.h"

#include "engine/ascii_case.h"
#include "engine/scales.h"
#include "engine/symbols.h"
#include "engine/value_text.h"

namespace velmora::engine {
namespace {

// Adds one reading per place the name holds; its quantity is nullopt wherever SlotQuantity reads
// none, such as a number format or an empty slot.
void table_names(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    for (const auto& [g, s] : table.places(upper))
        out.push_back({ReadingKind::TableName, table.name(g, s), g, SlotQuantity(table, g, s), GroupQuantityName(g)});
}

// Symbols are looked up in the name's own case, and every candidate becomes a reading in no group
// (group 0).
void symbols(std::string_view name, std::vector<NameReading>& out) {
    std::vector<Candidate> found;
    SymbolReadings(name, found);
    for (const Candidate& c : found) out.push_back({ReadingKind::Symbol, name, 0, c.quantity, c.what});
}

void further_name(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    if (const std::optional<FurtherName> f = FindFurtherName(table, upper))
        out.push_back({ReadingKind::FurtherName, f->name, f->group, f->quantity, GroupQuantityName(f->group)});
}

// The temperature letters as names the table holds.
constexpr std::string_view kLetters = "CFKR";

// A name read as the scale C, F, K or R becomes that one letter; any other scale gives nothing.
// The quantity comes only from the letter's slot in the temperature group and stays nullopt when
// the table lacks it.
void temperature_word(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    const std::size_t at = kLetters.find(ScaleOfName(upper));
    if (at == std::string_view::npos) return;
    NameReading r{ReadingKind::TemperatureWord, kLetters.substr(at, 1), kTemperatureGroup, std::nullopt,
                  GroupQuantityName(kTemperatureGroup)};
    for (const auto& [g, s] : table.places(r.name))
        if (g == kTemperatureGroup) {
            r.quantity = SlotQuantity(table, g, s);
            break;
        }
    out.push_back(std::move(r));
}

// The unit a scale's name stands for inside an expression: only for the name exactly as the
// row writes it, not for its other spellings ("psi (a)").
bool stands_for_unit(const ScaleName& s, std::string_view upper) { return !s.unit.empty() && upper == s.key; }

// The scales whose names stand for a unit inside an expression, found once in the scale table:
// a unit expression asks for every name it reads.
const std::vector<ScaleName>& unit_scales() {
    static const std::vector<ScaleName> kScales = [] {
        std::vector<ScaleName> out;
        for (std::string_view key : ScaleNames())
            if (const std::optional<ScaleName> s = FindScaleName(key); s && stands_for_unit(*s, key)) out.push_back(*s);
        return out;
    }();
    return kScales;
}

const ScaleName* unit_scale(std::string_view upper) {
    for (const ScaleName& s : unit_scales())
        if (s.key == upper) return &s;
    return nullptr;
}

// Without `unit`, or when the unit sits in no pressure slot, the reading stays in group 0 with no
// quantity; only a pressure-group slot supplies one.
void scale(const UnitTable& table, const ScaleName& s, bool unit, std::vector<NameReading>& out) {
    NameReading r{ReadingKind::Scale, s.name, 0, std::nullopt, s.kind};
    if (unit)
        for (const auto& [g, slot] : table.places(s.unit))
            if (g == kPressureGroup) {
                r.group = g;
                r.quantity = SlotQuantity(table, g, slot);
                break;
            }
    out.push_back(std::move(r));
}

}  // namespace

std::vector<NameReading> NameReadings(const UnitTable& table, std::string_view name) {
    std::vector<NameReading> out;
    const std::string upper = ToUpper(name);
    table_names(table, upper, out);
    symbols(name, out);
    further_name(table, upper, out);
    temperature_word(table, upper, out);
    // An alias counts as a reading only when UnitForName changes the name; an unchanged name gives
    // none.
    if (const std::string_view unit = UnitForName(name); unit != name)
        out.push_back({ReadingKind::ValueAlias, unit, 0, std::nullopt, {}});
    // The scale is found by the name as written, but whether it stands for a unit is tested on the
    // upper-cased name against the row's key.
    if (const std::optional<ScaleName> s = FindScaleName(name)) scale(table, *s, stands_for_unit(*s, upper), out);
    return out;
}

void CaseBlindNameReadings(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    table_names(table, upper, out);
    further_name(table, upper, out);
    temperature_word(table, upper, out);
    // Only scales that stand for a unit are matched, by key; symbols and value aliases are not
    // read here.
    if (const ScaleName* s = unit_scale(upper)) scale(table, *s, true, out);
}

bool HasCaseBlindReading(const UnitTable& table, std::string_view upper) {
    // Tests the same four sources as CaseBlindNameReadings without building readings; the table is
    // asked for the pair of the name with itself.
    return table.find_pair(upper, upper) || IsFurtherName(upper) || ScaleOfName(upper) || unit_scale(upper);
}

std::vector<std::string_view> ScaleNamesStandingForUnits() {
    std::vector<std::string_view> out;
    for (const ScaleName& s : unit_scales()) out.push_back(s.key);
    return out;
}

}  // namespace velmora::engine
