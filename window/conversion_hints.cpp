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

// The lines of the conversion's explanation about the parts that did not convert, and its
// notes, each on a line of its own: details under the one sentence of the reason.
std::string explanation_details(const Form2& f, const engine::UnitTable& table) {
    const CalculationRecord& r = f.last_calculation();
    if (!r.valid || r.dictionary || r.ok || r.category == kNumberFormats) return {};
    const engine::Explanation e = engine::ExplainConversion(table, r.category, r.from, r.to);
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    std::string details;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < e.pairs.size() && e.pairs[i].reading.status == engine::PairReading::Status::Resolved) continue;
        details += "\n" + lines[i];
    }
    return details;
}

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
    return why + explanation_details(f, table);
}

std::string result_hint(const Form2& f, const engine::UnitTable& table) {
    if (!f.converter_mode()) return {};
    const std::string category = f.Combo5.text();
    if (category == kNumberFormats || engine::LeadingNumber(f.Text3.text()) == 0) return {};
    const std::string from(engine::Trimmed(f.Text2.text()));
    const std::string to(engine::Trimmed(f.Text4.text()));
    if (from.empty() || to.empty()) return {};
    // Units listed ("ft;in") have no single factor either.
    if (!engine::ParseUnitList(from).empty() || !engine::ParseUnitList(to).empty()) return {};
    // Absolute temperatures have an offset: no single factor describes them.
    if (engine::ScaleLetter(engine::ToUpper(from)) != 0 && engine::ScaleLetter(engine::ToUpper(to)) != 0) return {};
    engine::FixedContext context(category);
    engine::Converter converter(table, context);
    const double factor = engine::LeadingNumber(converter.GetResult(1.0, from, to));
    // Zero: the result came from a chain or a derived path, not from one factor.
    if (factor == 0 || !std::isfinite(factor) || !std::isfinite(1 / factor)) return {};
    return "1 " + from + " = " + engine::PlainNumber(factor) + " " + to + "; 1 " + to + " = " +
           engine::PlainNumber(1 / factor) + " " + from;
}

std::string value_hint(const Form2& f, const engine::UnitTable& table) {
    if (!f.converter_mode() || !f.Text1.visible() || f.Combo5.text() == kNumberFormats) return {};
    // A scale reads its values itself ("4/0" is a gauge, no fraction); its basis is told apart.
    if (engine::NamesScale(f.Text2.text())) return {};
    // Read as Calculate reads it: with the number format chosen, units in the value included.
    engine::FixedContext context(f.Combo5.text());
    context.set_number_options({f.decimal_comma_chosen()});
    engine::Converter converter(table, context);
    return engine::ValueNote(converter.ReadValue(f.value_for_reading(), f.Text2.text()));
}

}  // namespace

ConversionHints ReadConversionHints(const Form2& form, const engine::UnitTable& table,
                                    const reference::SharedValues& shared) {
    return {status_hint(form, table, shared), result_hint(form, table), value_hint(form, table)};
}

}  // namespace velmora::window
