/*
 * Turns a conversion failure into words for one reader. kTable holds one row per FailureKind with
 * a template for each audience; WordFailure finds the row with WordsOf, picks the audience's
 * template (the search's empty template falls back to the status line's) and has fill put the
 * FailureDetails into its braces. ValueFailure judges the value text alone, and ClassifyFailure
 * reduces a FailureFacts to a single kind by a fixed priority. The table is constant, so the calls
 * share no changing state and need no order.
 */
#include "engine/wording.h"

#include <array>
#include <cmath>
#include <optional>

#include "engine/number_text.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

using K = FailureKind;

// The status line says each failure as a sentence of its own; velmora-cli prefixes its name
// and the value, and takes the units' reason from the explanation as it stands.
constexpr std::array kTable{
    FailureWords{K::None, "none", "", ""},
    FailureWords{K::Message, "message", "No result: {reason}", "{reason}"},
    FailureWords{K::NoValue, "no value", "No result: there is no value to convert",
                 "empty: there is no number to convert"},
    FailureWords{K::NoNumber, "no number", "No result: no number in the value \"{value}\"", "{reason}"},
    FailureWords{K::ValueBeyondRange, "value beyond range",
                 "No result: the value \"{value}\" is beyond the number range",
                 "beyond the number range (about 1.8E+308 at most)"},
    FailureWords{K::ValueRefused, "value refused", "No result: {reason}", "{reason}"},
    FailureWords{K::NoUnitTo, "no unit to", "No result: there is no unit to convert to", "{reason}"},
    FailureWords{K::NoUnitFrom, "no unit from", "No result: there is no unit to convert from", "{reason}"},
    FailureWords{K::Quantity, "quantity", "No result: {reason}", "{reason}"},
    FailureWords{K::ParameterNeeded, "parameter needed",
                 "No result: this conversion needs a {parameter}; click the status label to enter one", "",
                 "No result: this conversion needs a {parameter}; open it to enter one"},
    FailureWords{K::NumberFormat, "number format", "No conversion from \"{from}\" to \"{to}\" for \"{value}\"",
                 "{reason}"},
    FailureWords{K::Units, "units", "No conversion from \"{from}\" to \"{to}\": {reason}", "{reason}"},
    FailureWords{K::OutOfRange, "out of range", "No result: {value} {from} is too {size} to convert to {to}",
                 "{reason}"},
    FailureWords{K::NoConversion, "no conversion", "No conversion from \"{from}\" to \"{to}\"", "{reason}"},
};

// Copies the words character by character and replaces each "{name}" with its detail: "{value}
// {from} is too {size}" with value "5", from "kg" and too_small true gives "5 kg is too small". An
// unknown name inside braces is dropped with its braces, and a '{' with no later '}' is copied as
// it stands.
std::string fill(std::string_view words, const FailureDetails& d) {
    std::string s;
    // Only a size estimate: a field that appears twice can still make the string grow.
    s.reserve(words.size() + d.reason.size() + d.value.size() + d.from.size() + d.to.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A closing brace is looked for only at a '{'; every other character gives npos and is
        // copied.
        const std::size_t close = words[i] == '{' ? words.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            s += words[i];
            continue;
        }
        const std::string_view field = words.substr(i + 1, close - i - 1);
        if (field == "value")
            s += d.value;
        else if (field == "from")
            s += d.from;
        else if (field == "to")
            s += d.to;
        else if (field == "reason")
            s += d.reason;
        else if (field == "parameter")
            s += d.diameter ? "diameter" : "density";
        else if (field == "size")
            s += d.too_small ? "small" : "large";
        // The loop's ++i then resumes just after the '}'.
        i = close;
    }
    return s;
}

}  // namespace

std::span<const FailureWords> FailureTable() { return kTable; }

// Linear search over the fourteen rows.
const FailureWords& WordsOf(FailureKind kind) {
    for (const FailureWords& row : kTable)
        if (row.kind == kind) return row;
    // A kind with no row gets the None row, whose words are empty, so WordFailure then gives empty
    // text.
    return kTable.front();
}

std::string WordFailure(FailureKind kind, Audience audience, const FailureDetails& details) {
    const FailureWords& row = WordsOf(kind);
    switch (audience) {
        case Audience::StatusLine: return fill(row.status_line, details);
        case Audience::Cli: return fill(row.cli, details);
        // An empty search template means the search has no words of its own, so it shows the
        // status line's words.
        case Audience::Search: return fill(row.search.empty() ? row.status_line : row.search, details);
    }
    // Reached only for an Audience value outside the three enumerators.
    return {};
}

// Trims first, so blank text counts as empty. When ReadLeadingNumber finds nothing the result is
// NoNumber. An infinite or NaN reading gives ValueBeyondRange.
FailureKind ValueFailure(std::string_view value) {
    value = Trimmed(value);
    if (value.empty()) return K::NoValue;
    const std::optional<double> read = ReadLeadingNumber(value);
    if (!read) return K::NoNumber;
    if (!std::isfinite(*read)) return K::ValueBeyondRange;
    return K::None;
}

// The first true fact wins, in the order written. With units set and value NoNumber, the result is
// NoNumber, because the value is checked before the units. With beyond_parameter set, a value
// failure still comes before Units.
FailureKind ClassifyFailure(const FailureFacts& f) {
    if (f.message) return K::Message;
    if (f.value_refused) return K::ValueRefused;
    if (f.no_unit_to) return K::NoUnitTo;
    if (f.quantity) return K::Quantity;
    if (f.no_unit_from) return K::NoUnitFrom;
    // Past the parameter, the units' own failure is told; a value with no number says that first.
    if (f.beyond_parameter) return f.value != K::None ? f.value : K::Units;
    if (f.parameter_needed) return K::ParameterNeeded;
    if (f.number_format) return K::NumberFormat;
    if (f.value != K::None) return f.value;
    if (f.units) return K::Units;
    if (f.out_of_range) return K::OutOfRange;
    // Only reached when nothing above applies, so a refusal for this value never hides a units or
    // range failure.
    if (f.refused_for_value) return K::ValueRefused;
    return K::NoConversion;
}

}  // namespace velmora::engine
