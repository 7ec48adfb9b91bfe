// The status sentence and the clipboard texts.
#include "window/status_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/explain.h"
#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/value_text.h"
#include "reference/compared_texts.h"

namespace velmora::window {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool number_formats(const CalculationRecord& r) { return r.category == reference::kNumberFormats; }

std::string full(double x) { return engine::FormatSignificant(x, engine::kMaxDigits); }

// "3.28083989501312 ft": the result and its unit.
std::string quantity(std::string_view number, std::string_view unit) {
    std::string s(number);
    if (!trim(unit).empty()) s += " " + std::string(trim(unit));
    return s;
}

std::string parameter_clause(const CalculationRecord& r, const reference::SharedValues& shared) {
    switch (r.parameter) {
        case Parameter::Density: {
            std::string s = " with density " + full(engine::LeadingNumber(shared.gDensity)) + " kg/m^3";
            if (!shared.gDensityMaterial.empty()) s += " (" + shared.gDensityMaterial + ")";
            return s;
        }
        case Parameter::Diameter:
            return " with diameter " + full(engine::LeadingNumber(shared.gDiameter)) + " m";
        case Parameter::None:
            break;
    }
    return {};
}

// The reason the engine's explanation gives for the first part that does not convert.
std::string failure_reason(const CalculationRecord& r, const engine::UnitTable& table) {
    const engine::Explanation e = engine::ExplainConversion(table, r.category, r.from, r.to);
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    for (std::size_t i = 0; i < e.pairs.size(); ++i) {
        const engine::PairExplanation& p = e.pairs[i];
        if (p.reading.status == engine::PairReading::Status::Resolved || p.cancelled) continue;
        // "numerator 1: KM -> KG: why": the tokens are named in the sentence already.
        std::string_view line = lines[i];
        const std::size_t arrow = line.find(" -> ");
        const std::size_t colon = arrow == std::string_view::npos ? arrow : line.find(": ", arrow);
        if (colon != std::string_view::npos) line.remove_prefix(colon + 2);
        return std::string(line);
    }
    return e.failures.empty() ? std::string() : e.failures.front();
}

// The number at full precision, "." always.
std::string spreadsheet_number(const CalculationRecord& r) {
    const double x = engine::LeadingNumber(r.raw);
    std::string s = engine::FormatSignificant(x, engine::kMaxDigits);
    if (s.find('E') != std::string::npos || s.find('.') == std::string::npos) return s;
    // A fraction shows all fifteen significant digits, as a spreadsheet keeps them.
    std::size_t digits = 0;
    bool leading = true;
    for (char c : s) {
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    if (digits < static_cast<std::size_t>(engine::kMaxDigits))
        s.append(static_cast<std::size_t>(engine::kMaxDigits) - digits, '0');
    return s;
}


}  // namespace

std::string ResultSentence(const CalculationRecord& r, const reference::SharedValues& shared) {
    if (!r.valid || r.dictionary || !r.ok) return {};
    if (number_formats(r))
        return quantity(trim(r.value), r.from) + " = " + quantity(trim(r.raw), r.to);
    const engine::NumberOptions o{r.decimal_comma};
    const std::string value = !r.value_written.empty()
                                  ? r.value_written
                                  : quantity(full(r.value_number.value_or(engine::LeadingNumber(r.value))), r.from);
    // "7.5 mm ≈ 19/64 in (+0.0016 in)": a rounded fraction is no equality.
    constexpr std::string_view kAbout = "\u2248 ";
    std::string result = r.written.empty() ? quantity(full(engine::LeadingNumber(r.raw)), r.to) : r.written;
    std::string sign = " = ";
    if (result.rfind(kAbout, 0) == 0) {
        result.erase(0, kAbout.size());
        sign = " \u2248 ";
    }
    return engine::WithDecimalSeparator(value, o) + sign + engine::WithDecimalSeparator(result, o) +
           parameter_clause(r, shared);
}

std::string StatusSentence(const CalculationRecord& r, const engine::UnitTable& table,
                           const reference::SharedValues& shared) {
    if (!r.valid) return {};
    if (r.dictionary) {
        if (r.found) return "Definition of \"" + std::string(trim(r.term)) + "\"";
        return "\"" + std::string(trim(r.term)) + "\" is not in the dictionary";
    }
    if (r.ok) return ResultSentence(r, shared);

    const std::string from(trim(r.from));
    const std::string to(trim(r.to));
    if (!r.message.empty()) return "No result: " + r.message;
    if (!r.value_refusal.empty()) return "No result: " + r.value_refusal;
    if (r.parameter == Parameter::Density && engine::LeadingNumber(shared.gDensity) == 0)
        return "No result: this conversion needs a density; click the status label to enter one";
    if (r.parameter == Parameter::Diameter && engine::LeadingNumber(shared.gDiameter) == 0)
        return "No result: this conversion needs a diameter; click the status label to enter one";
    if (to.empty()) return "No result: there is no unit to convert to";
    if (from.empty()) return "No result: there is no unit to convert from";
    std::string s = "No conversion from \"" + from + "\" to \"" + to + "\"";
    if (number_formats(r)) return s + " for \"" + std::string(trim(r.value)) + "\"";
    const std::string why = failure_reason(r, table);
    return why.empty() ? s : s + ": " + why;
}

std::string SpreadsheetNumber(const CalculationRecord& r) {
    if (!r.valid || r.dictionary || !r.ok) return {};
    if (number_formats(r)) return std::string(trim(r.raw));
    return engine::WithDecimalSeparator(spreadsheet_number(r), {r.decimal_comma});
}

}  // namespace velmora::window
