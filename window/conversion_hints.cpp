// Hints read from the main window's state through the engine, with a context of their own.
#include "window/conversion_hints.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/compared_texts.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/grammar.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/temperature.h"
#include "engine/text_match.h"
#include "engine/unit_list.h"
#include "engine/value_reading.h"
#include "engine/value_text.h"
#include "window/status_line.h"

namespace velmora::window {
namespace {

using engine::kErrorCaption;
using engine::kNumberFormats;

// The status label's tip: what clicking it does, or why there is no result. The caption's
// kind comes from the window's model, the reason from the one sentence the status line says.
std::string status_hint(const Form2& f, const engine::UnitTable& table, const reference::SharedValues& shared) {
    if (!f.Label1.visible()) return {};
    const CalculationRecord& r = f.last_calculation();
    const std::string why = FailureSentence(r, table, shared);
    std::string click;
    if (f.status_kind() == reference::PromptKind::Density)
        click = "Click here to enter the density this conversion uses; pick a material or type a value and unit.";
    else if (f.status_kind() == reference::PromptKind::Diameter)
        click = "Click here to enter the diameter this conversion uses.";
    else if (f.status_kind() == reference::PromptKind::Impedance)
        click = "Click here to enter the impedance a level's power and voltage meet in: 50, 75 or 600 ohms, or typed.";
    else if (f.Label1.caption() != kErrorCaption)
        return {};
    if (r.valid && r.dictionary && !r.found) return "\"" + r.term + "\" is not in the dictionary.";
    if (!click.empty()) return why.empty() ? click : why + "\n" + click;
    return why + r.facts.details;
}

// One from-unit in the to-unit, as the result box's tip states it; nullopt where no single
// factor describes the conversion.
std::optional<double> one_unit(const engine::UnitTable& table, const std::string& category, const std::string& from,
                               const std::string& to, engine::ConversionObserver* observer) {
    // Units listed ("ft;in") have no single factor either.
    if (!engine::ParseUnitList(from).empty() || !engine::ParseUnitList(to).empty()) return std::nullopt;
    // Absolute temperatures have an offset: no single factor describes them.
    if (engine::ScaleLetter(engine::ToUpper(from)) != 0 && engine::ScaleLetter(engine::ToUpper(to)) != 0)
        return std::nullopt;
    engine::FixedContext context(category);
    engine::Converter converter(table, context);
    converter.set_observer(observer);
    const double factor = engine::LeadingNumber(converter.GetResult(1.0, from, to));
    // Zero: the result came from a chain or a derived path, not from one factor.
    if (factor == 0 || !std::isfinite(factor) || !std::isfinite(1 / factor)) return std::nullopt;
    return factor;
}

// The constant Calculate's own conversion multiplied by, for the unit boxes on show: the tip
// then tells the path the result took (a walk of the table, or the units' dimensions). None
// where the result came another way (a chain, a scale, several units, a reciprocal) or the
// value carried units of its own.
std::optional<double> taken_factor(const CalculationRecord& r, std::string_view from, std::string_view to) {
    const engine::ConversionResult& o = r.outcome;
    if (!r.ok || !o.ok || (o.road != engine::Road::Walk && o.road != engine::Road::Dimension)) return std::nullopt;
    if (o.reciprocal || o.digits || !o.written.empty() || engine::Trimmed(r.from) != from ||
        engine::Trimmed(r.to) != to)
        return std::nullopt;
    using Kind = engine::ValueReading::Kind;
    if (o.value_reading && (o.value_reading->kind == Kind::WithUnits || o.value_reading->kind == Kind::Quantity))
        return std::nullopt;
    if (o.factor == 0 || !std::isfinite(o.factor) || !std::isfinite(1 / o.factor)) return std::nullopt;
    return o.factor;
}

// Whether the result box's tip has anything to say of the inputs on show.
bool result_tip_shown(const Form2& f) {
    if (!f.converter_mode()) return false;
    if (f.Combo5.text() == kNumberFormats || engine::LeadingNumber(f.Text3.text()) == 0) return false;
    return !engine::Trimmed(f.Text2.text()).empty() && !engine::Trimmed(f.Text4.text()).empty();
}

std::string result_hint(const Form2& f, const engine::UnitTable& table) {
    if (!result_tip_shown(f)) return {};
    const std::string category = f.Combo5.text();
    const std::string from(engine::Trimmed(f.Text2.text()));
    const std::string to(engine::Trimmed(f.Text4.text()));
    // The factor Calculate worked out, unless a unit box was edited since (the tip follows
    // what is typed there before the next Calculate).
    const CalculationFacts& facts = f.last_calculation().facts;
    const bool kept = facts.tip_read && facts.tip_category == category && facts.tip_from == from && facts.tip_to == to;
    const std::optional<double> factor =
        kept ? facts.one_unit : one_unit(table, category, from, to, f.conversion_observer());
    if (!factor) return {};
    return "1 " + from + " = " + engine::PlainNumber(*factor) + " " + to + "; 1 " + to + " = " +
           engine::PlainNumber(1 / *factor) + " " + from;
}

bool value_note_shown(const Form2& f) {
    // A scale reads its values itself ("4/0" is a gauge, no fraction); its basis is told apart.
    return f.converter_mode() && f.Text1.visible() && f.Combo5.text() != kNumberFormats &&
           !engine::NamesScale(f.Text2.text());
}

// The value box read as Calculate reads it: with the number format chosen, units in the value
// included.
std::string read_value_note(const Form2& f, const engine::UnitTable& table) {
    engine::FixedContext context(f.Combo5.text());
    context.set_number_options({f.decimal_comma_chosen()});
    engine::Converter converter(table, context);
    return engine::ValueNote(converter.ReadValue(f.value_for_reading(), f.Text2.text()));
}

std::string value_hint(const Form2& f, const engine::UnitTable& table) {
    if (!value_note_shown(f)) return {};
    // The note Calculate read, unless the value or its units were edited since: the note
    // follows the typing before the next Calculate.
    const CalculationFacts& facts = f.last_calculation().facts;
    if (facts.note_read && facts.note_category == f.Combo5.text() && facts.note_value == f.value_for_reading() &&
        facts.note_from == f.Text2.text() && facts.note_comma == f.decimal_comma_chosen())
        return facts.value_note;
    return read_value_note(f, table);
}

}  // namespace

void DescribeHints(const Form2& f, const engine::UnitTable& table, CalculationFacts& facts,
                   KeptForUnits<std::optional<double>>* kept) {
    facts.tip_category = f.Combo5.text();
    facts.tip_from = engine::Trimmed(f.Text2.text());
    facts.tip_to = engine::Trimmed(f.Text4.text());
    facts.one_unit.reset();
    facts.tip_read = result_tip_shown(f);
    if (facts.tip_read) facts.one_unit = taken_factor(f.last_calculation(), facts.tip_from, facts.tip_to);
    if (facts.tip_read && !facts.one_unit) {
        const std::optional<double>* factor =
            kept ? kept->find(table.revision(), facts.tip_category, facts.tip_from, facts.tip_to) : nullptr;
        facts.one_unit =
            factor ? *factor
                   : one_unit(table, facts.tip_category, facts.tip_from, facts.tip_to, f.conversion_observer());
        if (kept && !factor)
            kept->keep(table.revision(), facts.tip_category, facts.tip_from, facts.tip_to, facts.one_unit);
    }
    facts.note_read = value_note_shown(f);
    if (!facts.note_read) return;
    facts.note_category = f.Combo5.text();
    facts.note_value = f.value_for_reading();
    facts.note_from = f.Text2.text();
    facts.note_comma = f.decimal_comma_chosen();
    // The value as this Calculate's conversion read it.
    const engine::ConversionResult& outcome = f.last_calculation().outcome;
    facts.value_note = outcome.value_reading ? engine::ValueNote(*outcome.value_reading) : std::string();
}

ConversionHints ReadConversionHints(const Form2& form, const engine::UnitTable& table,
                                    const reference::SharedValues& shared) {
    return {status_hint(form, table, shared), result_hint(form, table), value_hint(form, table)};
}

}  // namespace velmora::window
