// The status sentence and the clipboard texts.
#include "window/status_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ascii_case.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/explain.h"
#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/scales.h"
#include "engine/temperature.h"
#include "engine/text_match.h"
#include "engine/value_text.h"
#include "engine/wording.h"
#include "reference/compared_texts.h"

namespace velmora::window {
namespace {

bool number_formats(const CalculationRecord& r) { return r.category == reference::kNumberFormats || r.digits; }

std::string full(double x) { return engine::FormatSignificant(x, engine::kMaxDigits); }

// "3.28083989501312 ft": the result and its unit.
std::string quantity(std::string_view number, std::string_view unit) {
    std::string s(number);
    if (!engine::Trimmed(unit).empty()) s += " " + std::string(engine::Trimmed(unit));
    return s;
}

std::string parameter_clause(const CalculationRecord& r, const reference::SharedValues& shared) {
    switch (r.parameter) {
        case Parameter::Density: {
            std::string s = " with density " + full(engine::LeadingNumber(shared.gDensity)) + " kg/m^3";
            if (!shared.gDensityMaterial.empty()) s += " (" + shared.gDensityMaterial + ")";
            return s;
        }
        case Parameter::Diameter: return " with diameter " + full(engine::LeadingNumber(shared.gDiameter)) + " m";
        case Parameter::None: break;
    }
    return {};
}

// Unit names of the table closest to name (upper case), by edit distance: at most three,
// each within a third of the name's length.
std::vector<std::string> nearest_units(const engine::UnitTable& table, const std::string& name) {
    std::vector<std::string> units;
    for (const engine::UnitGroup& group : engine::kUnitGroups) {
        for (int slot = 1; slot <= table.group_size(group.number); ++slot) {
            const std::string& unit = table.name(group.number, slot);
            if (unit != name) units.push_back(unit);
        }
    }
    return engine::NearestByEdits(name, units, 3, std::max<std::size_t>(1, name.size() / 3));
}

// The reason the engine's explanation gives for the first part that does not convert, with
// the nearest names of a unit it does not know.
std::string unit_reason(const engine::Explanation& e, const engine::UnitTable& table) {
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    for (std::size_t i = 0; i < e.pairs.size(); ++i) {
        const engine::PairExplanation& p = e.pairs[i];
        if (p.reading.status == engine::PairReading::Status::Resolved || p.cancelled) continue;
        // "numerator 1: KM -> KG: why": the tokens are named in the sentence already.
        std::string_view line = lines[i];
        const std::size_t arrow = line.find(" -> ");
        const std::size_t colon = arrow == std::string_view::npos ? arrow : line.find(": ", arrow);
        if (colon != std::string_view::npos) line.remove_prefix(colon + 2);
        std::string why(line);
        using Status = engine::PairReading::Status;
        const std::string* unknown = p.reading.status == Status::UnknownFrom ? &p.reading.from_name
                                     : p.reading.status == Status::UnknownTo ? &p.reading.to_name
                                                                             : nullptr;
        if (unknown != nullptr && why.find("unknown unit name") != std::string::npos) {
            const std::vector<std::string> near = nearest_units(table, *unknown);
            for (std::size_t k = 0; k < near.size(); ++k) why += (k == 0 ? "; nearest: " : ", ") + near[k];
        }
        return why;
    }
    return e.failures.empty() ? std::string() : e.failures.front();
}

// The lines of the explanation about the parts that did not convert, and its notes, each on a
// line of its own: details under the one sentence of the reason.
std::string explanation_details(const engine::Explanation& e, const engine::UnitTable& table) {
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    std::string details;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i < e.pairs.size() && e.pairs[i].reading.status == engine::PairReading::Status::Resolved) continue;
        details += "\n" + lines[i];
    }
    return details;
}

// Whether the units the explanation read, or in the currencies' own category a currency's
// whole name ("US Dollar"), are money.
bool converted_money(const CalculationRecord& r, const engine::Explanation& e, const engine::UnitTable& table) {
    bool other_units = false;
    for (const engine::PairExplanation& p : e.pairs)
        for (const std::string* name : {&p.reading.from_name, &p.reading.to_name})
            for (const auto& [group, slot] : table.places(*name)) {
                if (group == engine::kCurrencyGroup) return true;
                other_units = true;
            }
    // Other units converted in the currencies' category (a gauge pressure) used no rate.
    if (r.category != reference::kCurrencies || other_units) return false;
    for (const std::string* name : {&r.from, &r.to})
        for (const auto& [group, slot] : table.places(engine::ToUpper(std::string(engine::Trimmed(*name)))))
            if (group == engine::kCurrencyGroup) return true;
    return false;
}

// Whether a value whose units convert gives a result out of the number range: too large,
// or too small for a value that is not 0.
void read_range(const CalculationRecord& r, const engine::UnitTable& table, engine::ConversionObserver* observer,
                CalculationFacts& f) {
    engine::FixedContext context(r.category);
    engine::Converter converter(table, context);
    converter.set_observer(observer);
    const engine::ConversionResult one = converter.Convert(std::string("1"), r.from, r.to);
    if (!one.ok) return;
    const double factor = engine::LeadingNumber(one.text);
    const double x = engine::LeadingNumber(r.value);
    const double y = x * factor;
    f.out_of_range = !std::isfinite(y) || (y == 0 && x != 0);
    f.too_small = f.out_of_range && std::isfinite(y);
}

// The explanation of the record's units alone, for the value 1.
engine::Explanation explain_units(const CalculationRecord& r, const engine::UnitTable& table,
                                  engine::ConversionObserver* observer, KeptForUnits<engine::Explanation>* kept) {
    if (kept != nullptr)
        if (const engine::Explanation* e = kept->find(table.revision(), r.category, r.from, r.to)) return *e;
    engine::Explanation e = engine::ExplainConversion(table, r.category, r.from, r.to, observer);
    if (kept != nullptr) kept->keep(table.revision(), r.category, r.from, r.to, e);
    return e;
}

// Whether the request's own run read the units past the walk's failure, by their dimensions,
// and failed for another cause: a value refused (0 against reciprocals), a result out of the
// number range, or a density or diameter no path of the category takes. The walk's reading
// of a pair ("unknown unit name "MPG"") would then name a cause that is not one.
bool failed_past_the_units(const CalculationRecord& r) {
    using engine::FailureKind;
    switch (r.outcome.failure_kind) {
        case FailureKind::ValueRefused: return r.outcome.failure == engine::Failure::Value;
        case FailureKind::OutOfRange: return true;
        case FailureKind::ParameterNeeded: return r.parameter == Parameter::None;
        default: return false;
    }
}

// That failure as the units' dimensions tell it: a result out of range is told as one, too
// large or too small, a value refused as one; a density still needed by the reason
// velmora-cli gives.
void read_by_dimension(const CalculationRecord& r, const engine::UnitTable& table, CalculationFacts& f) {
    const engine::DimensionalReading d = engine::ReadConversion(table, r.from, r.to, true);
    const engine::Value value = r.value_number ? engine::Value(*r.value_number) : engine::Value(r.value);
    if (r.outcome.failure_kind == engine::FailureKind::OutOfRange && d.ok && !d.from_scale) {
        const double x = engine::LeadingNumber(r.value);
        const double y = d.reciprocal ? d.factor / x : x * d.factor;
        f.unit_reason.clear();
        f.out_of_range = true;
        f.too_small = std::isfinite(y);
        return;
    }
    std::string reason;
    engine::ApplyDimensionalReading(value, d, &reason);
    if (reason.empty()) return;
    if (r.outcome.failure_kind == engine::FailureKind::ValueRefused) {
        f.unit_reason.clear();
        f.value_reason = std::move(reason);
    } else {
        f.unit_reason = std::move(reason);
    }
}

}  // namespace

std::string ReasonBeyondParameter(const engine::UnitTable& table, std::string_view from, std::string_view to,
                                  Parameter parameter) {
    if (parameter == Parameter::None || engine::Trimmed(from).empty() || engine::Trimmed(to).empty()) return {};
    if (engine::NamesScale(from) || engine::NamesScale(to)) return {};
    // With its description: an unknown name's reason names the nearest names.
    const engine::DimensionalReading d = engine::ReadConversion(table, from, to);
    if (d.ok) return {};
    const bool bridge =
        d.reason.find(parameter == Parameter::Density ? "needs a density" : "needs a diameter") != std::string::npos;
    return bridge ? std::string() : d.reason;
}

CalculationFacts DescribeCalculation(const CalculationRecord& r, const engine::UnitTable& table,
                                     engine::ConversionObserver* observer, KeptForUnits<engine::Explanation>* kept) {
    CalculationFacts f;
    if (!r.valid || r.dictionary) return f;
    if (r.ok) {
        f.used_rates = converted_money(r, explain_units(r, table, observer, kept), table);
        return f;
    }
    // The facts FailureSentence reads, in its order; the one explanation of the units serves
    // the reason, the details and nothing else.
    std::optional<engine::Explanation> e;
    if (r.category != reference::kNumberFormats) {
        e = explain_units(r, table, observer, kept);
        f.details = explanation_details(*e, table);
    }
    const std::string from(engine::Trimmed(r.from));
    const std::string to(engine::Trimmed(r.to));
    if (!r.message.empty() || !r.value_refusal.empty() || to.empty()) return f;
    if (!r.value_expression.empty() && !r.value_number) {
        engine::FixedContext context(r.category);
        engine::Converter converter(table, context);
        converter.set_observer(observer);
        engine::Explanation q;
        converter.Convert(r.value, r.from, r.to, &q);
        if (!q.failures.empty()) {
            f.quantity_reason = q.failures.front();
            return f;
        }
    }
    if (from.empty()) return f;
    if (r.parameter != Parameter::None) {
        f.beyond_parameter = ReasonBeyondParameter(table, from, to, r.parameter);
        if (!f.beyond_parameter.empty()) return f;
        const bool scale = engine::NamesScale(from) || engine::NamesScale(to);
        f.units_convert = !scale && engine::ReadConversion(table, from, to, false).ok;
    }
    if (number_formats(r) || engine::ValueFailure(r.value) != engine::FailureKind::None || !e) return f;
    f.unit_reason = unit_reason(*e, table);
    if (f.unit_reason.empty())
        read_range(r, table, observer, f);
    else if (failed_past_the_units(r))
        read_by_dimension(r, table, f);
    return f;
}

engine::FailureKind ReadFailure(const CalculationRecord& r, const reference::SharedValues& shared,
                                engine::FailureDetails* details) {
    using engine::FailureKind;
    if (!r.valid || r.dictionary || r.ok) return FailureKind::None;
    engine::FailureDetails own;
    engine::FailureDetails& d = details != nullptr ? *details : own;
    const CalculationFacts& facts = r.facts;
    d.value = engine::Trimmed(r.value);
    d.from = engine::Trimmed(r.from);
    d.to = engine::Trimmed(r.to);
    // The engine's facts as Calculate read them, and what only the window knows: a message it
    // showed, and the density or diameter a path of its category took. Arithmetic on
    // quantities carries its own units: its reason is its own, not the from-unit's. A derived
    // path that ran is told by the units themselves (a name not known, two dimensions no
    // density or diameter bridges); only a bridge still missing asks for one. A scale (SCFM,
    // psig) is no name of the table: the parameter it waits for is the reason.
    engine::FailureFacts f;
    f.message = !r.message.empty();
    f.value_refused = !r.value_refusal.empty();
    f.no_unit_to = d.to.empty();
    f.quantity = !facts.quantity_reason.empty();
    f.no_unit_from = d.from.empty();
    if (r.parameter != Parameter::None) {
        const bool density = r.parameter == Parameter::Density;
        const double given = engine::LeadingNumber(density ? shared.gDensity : shared.gDiameter);
        f.beyond_parameter = !facts.beyond_parameter.empty();
        f.parameter_needed = given == 0 && !facts.units_convert;
    }
    f.number_format = number_formats(r);
    f.value = engine::ValueFailure(r.value);
    f.units = !facts.unit_reason.empty();
    f.out_of_range = facts.out_of_range;
    f.refused_for_value = !facts.value_reason.empty();
    const FailureKind kind = engine::ClassifyFailure(f);
    switch (kind) {
        case FailureKind::Message: d.reason = r.message; break;
        case FailureKind::ValueRefused: d.reason = f.value_refused ? r.value_refusal : facts.value_reason; break;
        case FailureKind::Quantity: d.reason = facts.quantity_reason; break;
        case FailureKind::Units: d.reason = f.beyond_parameter ? facts.beyond_parameter : facts.unit_reason; break;
        case FailureKind::ParameterNeeded: d.diameter = r.parameter == Parameter::Diameter; break;
        case FailureKind::OutOfRange: d.too_small = facts.too_small; break;
        default: break;
    }
    return kind;
}

std::string FailureSentence(const CalculationRecord& r, const engine::UnitTable& /*table*/,
                            const reference::SharedValues& shared) {
    engine::FailureDetails details;
    const engine::FailureKind kind = ReadFailure(r, shared, &details);
    return engine::WordFailure(kind, engine::Audience::StatusLine, details);
}

std::string ResultSentence(const CalculationRecord& r, const reference::SharedValues& shared) {
    if (!r.valid || r.dictionary || !r.ok) return {};
    if (number_formats(r))
        return quantity(engine::Trimmed(r.value), r.from) + " = " + quantity(engine::Trimmed(r.raw), r.to);
    const engine::NumberOptions o{r.decimal_comma};
    std::string value = engine::WithDecimalSeparator(
        !r.value_written.empty() ? r.value_written
                                 : quantity(full(r.value_number.value_or(engine::LeadingNumber(r.value))), r.from),
        o);
    // "150×1.5 psi = 225 psi = 1551.32 kPa": the expression as typed, then its value; arithmetic
    // on quantities carries its own units ("60 mph * 2 h = 193.12128 km").
    if (!r.value_expression.empty())
        value = r.value_number ? quantity(r.value_expression, r.from) + " = " + value : r.value_expression;
    // "7.5 mm ≈ 19/64 in (+0.0016 in)": a rounded fraction is no equality.
    constexpr std::string_view kAbout = "\u2248 ";
    std::string result = r.written.empty() ? quantity(full(engine::LeadingNumber(r.raw)), r.to) : r.written;
    std::string sign = " = ";
    if (result.rfind(kAbout, 0) == 0) {
        result.erase(0, kAbout.size());
        sign = " \u2248 ";
    }
    return value + sign + engine::WithDecimalSeparator(result, o) + parameter_clause(r, shared) +
           (r.reciprocal ? " (reciprocal conversion)" : "");
}

std::string StatusSentence(const CalculationRecord& r, const engine::UnitTable& table,
                           const reference::SharedValues& shared) {
    if (!r.valid) return {};
    if (r.dictionary) {
        if (r.found) return "Definition of \"" + std::string(engine::Trimmed(r.term)) + "\"";
        return "\"" + std::string(engine::Trimmed(r.term)) + "\" is not in the dictionary";
    }
    if (r.ok) return ResultSentence(r, shared);

    return FailureSentence(r, table, shared);
}

namespace {

// The number at full precision, "." always: the shortest text that reads back to the same
// double (1.524, not 1.52400000000000), as a spreadsheet reads it. A temperature between
// scales, held in single precision, so shows its seven digits and no more.
std::string spreadsheet_number(const CalculationRecord& r) {
    const double x = engine::LeadingNumber(r.raw);
    const std::string s = engine::FormatSignificant(x, engine::kMaxDigits);
    if (s.find('E') != std::string::npos) return s;  // "1.5E+20" as the result box writes it
    char buffer[400];                                // the longest fixed text of a double
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed).ptr;
    return std::string(buffer, end);
}

}  // namespace

std::string SpreadsheetNumber(const CalculationRecord& r) {
    if (!r.valid || r.dictionary || !r.ok) return {};
    if (number_formats(r)) return std::string(engine::Trimmed(r.raw));
    return engine::WithDecimalSeparator(spreadsheet_number(r), {r.decimal_comma});
}

}  // namespace velmora::window
