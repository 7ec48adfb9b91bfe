/*
 * Turns a conversion into words. ExplainConversion runs a Converter under a fixed context and lets
 * it fill an Explanation. ExplanationLines renders each recorded pair through describe and then
 * appends the notes and failures as recorded. FailureReason picks one line for a failed
 * conversion. describe, group_text and where share the "group N (description)" form, so a pair
 * line and the group lists of a different-groups failure name groups the same way.
 */
#include "engine/explain.h"

#include "engine/context.h"
#include "engine/dimensions.h"
#include "engine/number_text.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

// NumberText may begin with a space; one leading space is dropped so that "factor " is followed
// directly by the digits.
std::string trimmed_number(double x) {
    std::string s = NumberText(x);
    if (!s.empty() && s[0] == ' ') s.erase(0, 1);
    return s;
}

// Reads "group 2 (mass)"; an unknown group or one without a description gets the bare "group 2".
std::string group_text(int g) {
    std::string s = "group " + std::to_string(g);
    const std::string_view d = GroupDescription(g);
    if (!d.empty()) s += " (" + std::string(d) + ")";
    return s;
}

// Lists every group holding the name, separated by commas; the slot is not needed. A name in no
// group gives an empty text.
std::string where(const UnitTable& table, const std::string& name) {
    std::string s;
    for (const auto& [g, slot] : table.places(name)) {
        (void)slot;
        if (!s.empty()) s += ", ";
        s += group_text(g);
    }
    return s;
}

// True only when the token ends in "^" and one digit from 2 to 9: "M^3" yes, "M^10" and "M" no.
bool ends_with_power(std::string_view token) {
    const std::size_t n = token.size();
    return n >= 2 && token[n - 2] == '^' && token[n - 1] >= '2' && token[n - 1] <= '9';
}

// The Resolved case returns at once, so the cancel note is added only after the other statuses,
// each of which breaks to it.
std::string describe(const PairExplanation& p, const UnitTable& table) {
    using S = PairReading::Status;
    std::string s = p.denominator ? "denominator " : "numerator ";
    s += std::to_string(p.position) + ": ";
    s += (p.from_token.empty() ? "(empty)" : p.from_token) + " -> " + (p.to_token.empty() ? "(none)" : p.to_token) +
         ": ";
    const PairReading& r = p.reading;
    switch (r.status) {
        case S::Resolved:
            s += r.from_name + " -> " + r.to_name + " in " + group_text(r.place.group);
            if (r.power != 1) s += ", power " + std::to_string(r.power);
            s += ", factor " + trimmed_number(r.factor);
            return s;
        case S::EmptyFrom: s += "empty from-token"; break;
        case S::MissingTo: s += "no to-token at this position"; break;
        case S::BadPower: s += "the power after \"^\" is not a number"; break;
        case S::UnknownFrom:
            // A from-name still holding its "^" means the power was not split off, and the line
            // reports it as a power outside 2..9.
            if (r.from_name.find('^') != std::string::npos)
                s += "power outside 2..9 in \"" + p.from_token + "\"";
            else
                s += "unknown unit name " + QuotedName(r.from_name);
            break;
        case S::UnknownTo:
            // A power other than 1 against a to-token that does not end in a power is reported as
            // a power mismatch before the name itself is judged.
            if (r.power != 1 && !ends_with_power(p.to_token))
                s += "the to-token has no matching power ^" + std::to_string(r.power);
            else if (r.to_name.find('^') != std::string::npos)
                s += "power outside 2..9 in \"" + p.to_token + "\"";
            else
                s += "unknown unit name " + QuotedName(r.to_name);
            break;
        case S::DifferentGroups:
            // Same test as for UnknownTo: a missing to-power is named before the groups of the two
            // names are listed.
            if (r.power != 1 && !ends_with_power(p.to_token)) {
                s += "the to-token has no matching power ^" + std::to_string(r.power);
            } else {
                s += "\"" + r.from_name + "\" and \"" + r.to_name + "\" are in different unit groups (" + r.from_name +
                     ": " + where(table, r.from_name) + "; " + r.to_name + ": " + where(table, r.to_name) + ")";
            }
            break;
        case S::ZeroFactor: s += "a factor of 0 in " + group_text(r.place.group); break;
        case S::OutOfRange: s += "the factor leaves the number range"; break;
    }
    if (p.cancelled) s += "; skipped, the same text on both sides cancels";
    return s;
}

}  // namespace

std::string_view GroupDescription(int group) {
    // The number formats are no quantity, but an explanation still names them.
    const UnitGroup* g = UnitGroupOf(group);
    return g == nullptr ? std::string_view() : g->name;
}

Explanation ExplainConversion(const UnitTable& table, std::string_view category, std::string_view value,
                              std::string_view from, std::string_view to, ConversionObserver* observer) {
    // The context carries the category and the three texts, so the converter works from exactly
    // the texts the caller passed.
    FixedContext context{std::string(category)};
    context.set_texts(std::string(value), std::string(from), std::string(to));
    Explanation e;
    Converter converter(table, context);
    converter.set_observer(observer);
    // The conversion records its pairs, notes and failures into e, which is returned whatever it
    // found.
    converter.Convert(value, from, to, &e);
    return e;
}

Explanation ExplainConversion(const UnitTable& table, std::string_view category, std::string_view from,
                              std::string_view to, ConversionObserver* observer) {
    return ExplainConversion(table, category, "1", from, to, observer);
}

// All pair lines come first, then the notes, then the failures, each group in the order recorded.
std::vector<std::string> ExplanationLines(const UnitTable& table, const Explanation& explanation) {
    std::vector<std::string> lines;
    for (const PairExplanation& p : explanation.pairs) lines.push_back(describe(p, table));
    lines.insert(lines.end(), explanation.notes.begin(), explanation.notes.end());
    lines.insert(lines.end(), explanation.failures.begin(), explanation.failures.end());
    return lines;
}

std::string FailureReason(const UnitTable& table, const Explanation& explanation) {
    // A result gives an empty reason even when failures were recorded along the way.
    if (explanation.ok) return {};
    if (!explanation.failures.empty()) return explanation.failures.back();
    for (const PairExplanation& p : explanation.pairs)
        if (p.fails) return describe(p, table);
    // Reached when the conversion failed with neither a recorded reason nor a failing pair.
    return "no result";
}

}  // namespace velmora::engine
