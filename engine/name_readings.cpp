#include "engine/name_readings.h"

#include "engine/ascii_case.h"
#include "engine/scales.h"
#include "engine/symbols.h"
#include "engine/value_text.h"

namespace velmora::engine {
namespace {

void table_names(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    for (const auto& [g, s] : table.places(upper))
        out.push_back({ReadingKind::TableName, table.name(g, s), g, SlotQuantity(table, g, s), GroupQuantityName(g)});
}

void symbols(std::string_view name, std::vector<NameReading>& out) {
    std::vector<Candidate> found;
    SymbolReadings(name, found);
    for (const Candidate& c : found) out.push_back({ReadingKind::Symbol, std::string(name), 0, c.quantity, c.what});
}

void further_name(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    if (const std::optional<FurtherName> f = FindFurtherName(table, upper))
        out.push_back({ReadingKind::FurtherName, std::string(f->name), f->group, f->quantity, GroupQuantityName(f->group)});
}

void temperature_word(const UnitTable& table, std::string_view upper, std::vector<NameReading>& out) {
    const char letter = ScaleOfName(upper);
    if (!letter) return;
    NameReading r{ReadingKind::TemperatureWord, std::string(1, letter), kTemperatureGroup, std::nullopt,
                  GroupQuantityName(kTemperatureGroup)};
    for (const auto& [g, s] : table.places(r.name))
        if (g == kTemperatureGroup) {
            r.quantity = SlotQuantity(table, g, s);
            break;
        }
    out.push_back(std::move(r));
}

// A scale; with `unit_only`, only one whose name stands for a unit inside an expression.
void scale(const UnitTable& table, std::string_view name, std::string_view upper, bool unit_only,
           std::vector<NameReading>& out) {
    const std::optional<ScaleName> s = FindScaleName(name);
    if (!s) return;
    // The unit is read for the name exactly as the row writes it, not for its other
    // spellings ("psi (a)").
    const bool unit = !s->unit.empty() && upper == s->key;
    if (unit_only && !unit) return;
    NameReading r{ReadingKind::Scale, std::string(s->name), 0, std::nullopt, s->kind};
    if (unit)
        for (const auto& [g, slot] : table.places(s->unit))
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
    if (const std::string_view unit = UnitForName(name); unit != name)
        out.push_back({ReadingKind::ValueAlias, std::string(unit), 0, std::nullopt, {}});
    scale(table, name, upper, false, out);
    return out;
}

std::vector<NameReading> CaseBlindNameReadings(const UnitTable& table, std::string_view upper) {
    std::vector<NameReading> out;
    table_names(table, upper, out);
    further_name(table, upper, out);
    temperature_word(table, upper, out);
    scale(table, upper, upper, true, out);
    return out;
}

}  // namespace velmora::engine
