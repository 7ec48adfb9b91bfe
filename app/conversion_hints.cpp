// Hints read from the main window's state through the engine, with a context of their own.
#include "app/conversion_hints.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/grammar.h"
#include "engine/number_text.h"
#include "engine/compared_texts.h"
#include "engine/temperature.h"
#include "engine/unit_list.h"
#include "engine/value_reading.h"
#include "engine/value_text.h"

namespace velmora::app {
namespace {

using engine::kErrorCaption;
using engine::kNumberFormats;

// Strips only spaces and tabs from both ends, so "  ft\t" becomes "ft". The result is a view into
// the caller's string, which is why the callers copy it into a std::string before keeping it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// substr clamps to the string's length, so a string shorter than the prefix compares unequal
// instead of throwing.
bool starts_with(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Text for the status label. It is empty while Label1 is hidden. The density and diameter prompts
// are chosen by caption prefix. Any other caption yields text only when it is the error caption.
std::string status_hint(const window::Form2& f, const engine::UnitTable& table) {
    if (!f.Label1.visible()) return {};
    const std::string& caption = f.Label1.caption();
    if (starts_with(caption, "Densit"))
        return "Click here to enter the density this conversion uses; pick a material or type a value and unit.";
    if (starts_with(caption, "Diamet")) return "Click here to enter the diameter this conversion uses.";
    if (caption != kErrorCaption) return {};
    // In dictionary mode the error caption means only that Combo1's term was not found.
    if (f.dictionary_mode()) return "\"" + f.Combo1.text() + "\" is not in the dictionary.";

    const std::string category = f.Combo5.text();
    if (category == kNumberFormats) return {};
    // Lines at positions below e.pairs.size() are taken as the pairs' own lines, in the same
    // order. The lines past them are the notes, and every note is kept.
    const engine::Explanation e = engine::ExplainConversion(table, category, f.Text2.text(), f.Text4.text());
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    std::string why;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Resolved pairs are not the reason; every note is.
        if (i < e.pairs.size() && e.pairs[i].reading.status == engine::PairReading::Status::Resolved) continue;
        why += "\n" + lines[i];
    }
    // With no unresolved pair and no note, the error can only come from a zero result. Text1's
    // leading number decides which of the two messages applies.
    if (why.empty()) {
        if (engine::LeadingNumber(f.Text1.text()) == 0) return "The value reads as 0, so the result is 0.";
        return "Both units are understood, but the conversion gives 0.";
    }
    return "No conversion from \"" + f.Text2.text() + "\" to \"" + f.Text4.text() + "\":" + why;
}

// The "1 from = x to" hint. It is given only in converter mode, outside the number-formats
// category, with a nonzero result in Text3, and with one plain unit on each side.
std::string result_hint(const window::Form2& f, const engine::UnitTable& table) {
    if (!f.converter_mode()) return {};
    const std::string category = f.Combo5.text();
    if (category == kNumberFormats || engine::LeadingNumber(f.Text3.text()) == 0) return {};
    const std::string from(trim(f.Text2.text()));
    const std::string to(trim(f.Text4.text()));
    if (from.empty() || to.empty()) return {};
    // Units listed ("ft;in") have no single factor either.
    if (!engine::ParseUnitList(from).empty() || !engine::ParseUnitList(to).empty()) return {};
    // Absolute temperatures have an offset: no single factor describes them.
    if (engine::ScaleLetter(engine::ToUpper(from)) != 0 && engine::ScaleLetter(engine::ToUpper(to)) != 0) return {};
    engine::FixedContext context(category);
    engine::Converter converter(table, context);
    // The factor is the result of converting exactly 1. If 1 from converts to 2.54, the hint shows
    // 2.54 and then 1/2.54 for the reverse direction.
    const double factor = engine::LeadingNumber(converter.GetResult(1.0, from, to));
    // Zero: the result came from a chain or a derived path, not from one factor.
    if (factor == 0 || !std::isfinite(factor) || !std::isfinite(1 / factor)) return {};
    return "1 " + from + " = " + PlainNumber(factor) + " " + to + "; 1 " + to + " = " + PlainNumber(1 / factor) +
           " " + from;
}

// A note on how Text1 is read. It uses its own context carrying the decimal-comma choice, so the
// reading matches the result's.
std::string value_hint(const window::Form2& f, const engine::UnitTable& table) {
    if (!f.converter_mode() || !f.Text1.visible() || f.Combo5.text() == kNumberFormats) return {};
    // Read as Calculate reads it: with the number format chosen, units in the value included.
    engine::FixedContext context(f.Combo5.text());
    context.set_number_options({f.decimal_comma_chosen()});
    engine::Converter converter(table, context);
    return engine::ValueNote(converter.ReadValue(f.Text1.text(), f.Text2.text()));
}

}  // namespace

std::string PlainNumber(double x) { return engine::PlainNumber(x); }

// The three hints are computed independently, each with its own context, in the order status,
// result, value.
ConversionHints ReadConversionHints(const window::Form2& form, const engine::UnitTable& table) {
    return {status_hint(form, table), result_hint(form, table), value_hint(form, table)};
}

}  // namespace velmora::app
