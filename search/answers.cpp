// Reading a search query and answering it with the engine and the dictionary.
#include "search/answers.h"

#include <algorithm>
#include <cmath>

#include "dictionary/forgiving_lookup.h"
#include "dictionary/lookup.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/explain.h"
#include "engine/notation.h"
#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/scales.h"
#include "engine/text_match.h"
#include "engine/value_expression.h"
#include "engine/value_reading.h"
#include "engine/value_text.h"
#include "engine/wording.h"
#include "platform/std_file_system.h"
#include "reference/currency_rates.h"
#include "reference/rates_update.h"
#include "reference/shared_values.h"
#include "search/common_units.h"
#include "window/calculation_record.h"
#include "window/presenter.h"
#include "window/status_line.h"

namespace velmora::search {
namespace {

constexpr char kIdSeparator = '\t';  // never inside a query: blanks and tabs split it
constexpr std::string_view kConvertId = "convert";
constexpr std::string_view kDefineId = "define";

// The currencies "100 Euro" offers, in this order; the rates file lists them alphabetically,
// which would offer the Australian Dollar and the Austrian Schilling first.
constexpr std::string_view kCurrencyTargets[] = {"US Dollar", "Euro", "Pound Sterling", "Japanese Yen", "Swiss Franc"};

constexpr int kNameDigits = 6;

// Results people read at a glance: "VALUE FROM" alone prefers targets giving these.
constexpr double kSmallestReadable = 0.01;
constexpr double kLargestReadable = 1e5;

// Queries come from a desktop search bar, perhaps pasted with their line end.
bool blank(char c) { return engine::kLineBlanks.find(c) != std::string_view::npos; }
std::string_view trim(std::string_view s) { return engine::Trimmed(s, engine::kLineBlanks); }

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && blank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !blank(s[i])) ++i;
        if (i > start) words.emplace_back(s.substr(start, i - start));
    }
    return words;
}

std::string join(const std::vector<std::string>& words, std::size_t first, std::size_t last) {
    std::string s;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) s += ' ';
        s += words[i];
    }
    return s;
}

bool same_unit(std::string_view a, std::string_view b) { return engine::ToUpper(a) == engine::ToUpper(b); }

bool separator(std::string_view word) {
    return std::find(std::begin(kSeparators), std::end(kSeparators), engine::ToLower(word)) != std::end(kSeparators);
}

bool lists(const UnitCategory& c, std::string_view unit) {
    return std::any_of(c.units.begin(), c.units.end(), [&](const std::string& u) { return same_unit(u, unit); });
}

// A whole number text, as the value of a request must be: "5", "-40", "1.5E3", "2.5x10^5".
bool whole_value(std::string_view text) {
    if (engine::ReadLeadingNumber(text).has_value() && engine::PartialReadingNote(text).empty()) return true;
    if (engine::ReadValueNotation(text)) return true;
    // A vulgar fraction ("½"), read whole as the value box reads it.
    const engine::WrittenNumber w = engine::ReadWrittenNumber(text, {});
    return w.kind == engine::WrittenNumber::Kind::Number && w.used == text.size();
}

// Whether a word of a unit expression is a number: no unit word is ("1 1/2 in" is no 1 of
// "1/2 in", nor "6 ft 2" 6 of "ft 2"). A scale's name may hold one ("SG 20/20").
bool holds_number_word(std::string_view expression) {
    if (engine::NamesScale(expression)) return false;
    const std::vector<std::string> words = split_words(expression);
    return std::any_of(words.begin(), words.end(), [](const std::string& w) { return whole_value(w); });
}

// A conversion as velmora-cli's convert runs it: by dimension after the walk and the scales.
struct ConvertAsCli {
    engine::FixedContext ctx;
    engine::Converter conv;
    ConvertAsCli(const engine::UnitTable& table, std::string_view value, std::string_view from, std::string_view to)
        : conv(table, ctx) {
        ctx.set_texts(std::string(value), std::string(from), std::string(to));
        conv.set_by_dimension(true);
    }
};

bool starts_like_number(std::string_view text) {
    if (text.empty()) return false;
    const char c = text.front();
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
}

// The value and the words after it: "5 ft" and "5ft" both give 5 and ft.
std::optional<std::pair<std::string, std::vector<std::string>>> split_value(const std::vector<std::string>& words) {
    if (words.empty()) return std::nullopt;
    // A mixed number or groups of digits: "1 1/2 in", "1 000 ft".
    if (words.size() > 2 && whole_value(words[0] + " " + words[1]))
        return std::pair{words[0] + " " + words[1], std::vector<std::string>(words.begin() + 2, words.end())};
    std::vector<std::string> rest(words.begin() + 1, words.end());
    // "½ in" starts with no digit but is a whole value.
    if (whole_value(words[0])) return std::pair{words[0], std::move(rest)};
    if (!starts_like_number(words[0])) return std::nullopt;
    // A time as a clock reads it ("1:30:00" hr), which the conversion reads against FROM.
    if (words[0].find(':') != std::string::npos) return std::pair{words[0], std::move(rest)};
    if (!rest.empty() && engine::SplitScaleValue(words[0] + " " + rest[0])) return std::pair{words[0], std::move(rest)};
    // A unit written against its number: the longest number ending in a digit or point.
    const std::string& w = words[0];
    for (std::size_t n = w.size() - 1; n > 0; --n) {
        const char last = w[n - 1];
        if (!((last >= '0' && last <= '9') || last == '.')) continue;
        const std::string_view number(w.data(), n);
        if (!whole_value(number)) continue;
        rest.insert(rest.begin(), w.substr(n));
        return std::pair{std::string(number), std::move(rest)};
    }
    return std::nullopt;
}

// The dimension of a list of units of one quantity, read from its first unit of one reading
// ("rpm" where "rad/s" could be radians per second of arc); nullopt when none has one.
std::optional<engine::Dimension> ListDimension(const engine::UnitTable& table,
                                               const std::vector<std::string_view>& units) {
    for (const std::string_view u : units) {
        if (engine::NamesScale(u)) return std::nullopt;
        const engine::ExpressionQuantity q = engine::ReadExpression(table, u);
        if (!q.quantity) continue;
        if (u != units.front()) {
            const engine::DimensionalReading r = engine::ReadConversion(table, units.front(), u, false);
            if (!r.ok || r.reciprocal) continue;
        }
        return q.quantity->dimension;
    }
    return std::nullopt;
}

std::string first_line(std::string_view text) {
    const std::size_t end = text.find_first_of("\r\n");
    return std::string(trim(text.substr(0, end)));
}

std::string make_id(std::initializer_list<std::string_view> parts) {
    std::string id;
    for (const std::string_view p : parts) {
        if (!id.empty()) id += kIdSeparator;
        id += p;
    }
    return id;
}

}  // namespace

Answerer::Answerer(const reference::UnitCatalog& catalog, engine::UnitTable table)
    : table_(std::move(table)), categories_(catalog.categories(table_)) {
    // The quantity of each list, read once: queries compare with it.
    for (const CommonUnits& r : CommonUnitsByQuantity())
        row_dimensions_.push_back(ListDimension(table_, {r.units.begin(), r.units.end()}));
    for (const UnitCategory& c : categories_) {
        const bool units = !c.units.empty() && c.name != engine::kNumberFormats && c.name != engine::kCurrencies;
        category_dimensions_.push_back(units ? ListDimension(table_, {c.units.begin(), c.units.end()}) : std::nullopt);
    }
}

std::string Answerer::category_of(std::string_view from, std::string_view to) const {
    for (const UnitCategory& c : categories_)
        if (lists(c, from) && lists(c, to)) return c.name;
    for (const UnitCategory& c : categories_)
        if (lists(c, from) || lists(c, to)) return c.name;
    return {};
}

// The category a conversion is named by: the one "VALUE FROM" alone would offer TO in, else
// the first whose lists hold both units.
std::string Answerer::category_for(std::string_view from, std::string_view to) const {
    if (trim(from).empty()) return category_of(from, to);
    const Offer offer = offer_for(from.substr(from.rfind(';') + 1));
    if (std::any_of(offer.units.begin(), offer.units.end(), [&](const std::string& u) { return same_unit(u, to); }))
        return offer.category;
    return category_of(from, to);
}

// An empty from-unit stands for arithmetic on quantities ("60 mph * 2 h"), which carries its units.
std::optional<Answer> Answerer::convert(std::string_view value, std::string_view from, std::string_view to,
                                        std::string_view category) const {
    const bool computed = trim(from).empty();
    // A gauge as wire tables write it ("4/0" AWG) is read by the scale itself.
    const bool gauge = !computed && !whole_value(value) &&
                       engine::SplitScaleValue(std::string(value) + " " + std::string(from)).has_value();
    if (trim(to).empty()) return std::nullopt;
    // A number is no unit word: "1 1/2 in" is no 1 of "1/2 in", nor "6 ft 2" 6 of "ft 2".
    for (const std::string_view expression : {from, to})
        if (holds_number_word(expression)) return std::nullopt;
    ConvertAsCli run(table_, value, from, to);
    engine::FixedContext& ctx = run.ctx;
    engine::Converter& conv = run.conv;
    // A value written with the units FROM names ("5 ft 3 in", "ft;in") converts from them.
    bool carried = false;
    if (!computed && !whole_value(value) && !gauge) {
        const engine::ValueReading r = conv.ReadValue(value, from);
        if (r.kind != engine::ValueReading::Kind::WithUnits) return std::nullopt;
        // A time as a clock reads it ("1:30:00" hr) is a value of FROM.
        carried = !r.clock;
        if (carried && !engine::SameUnits(from, r.units())) return std::nullopt;
    }
    if (computed && conv.ReadValue(value, {}).kind != engine::ValueReading::Kind::Quantity) return std::nullopt;
    const engine::ConversionResult result = conv.Convert(value, from, to);
    if (!result.ok || ctx.message_count() > 0) return std::nullopt;

    Answer a;
    a.kind = Answer::Kind::Conversion;
    a.value = value;
    a.from = from;
    a.to = to;
    a.category = category.empty() ? category_for(from, to) : std::string(category);
    a.reciprocal = result.reciprocal;
    a.id = make_id({kConvertId, value, from, to});

    window::CalculationRecord record;
    record.valid = true;
    record.ok = true;
    record.category = a.category;
    record.value = a.value;
    record.from = a.from;
    record.to = a.to;
    record.raw = result.text;
    record.digits = result.digits;
    record.reciprocal = result.reciprocal;
    record.written = result.written;
    if (computed) record.value_expression = value;
    // The value is said as typed ("3/8 in = 9.525 mm", "5 ft 3 in = 160.02 cm"), not as read.
    if (!computed) {
        record.value_written = std::string(trim(value));
        if (!carried) record.value_written += " " + std::string(trim(from));
    }
    a.copy_text = window::SpreadsheetNumber(record);
    // Read at a glance in a list: six significant digits; the sentence and the copy keep all.
    // A number format's digits are shown as they are.
    // A result in several units is named as written ("1 ft 0 in").
    a.name = !result.written.empty() ? std::string(engine::Trimmed(result.written))
             : result.digits         ? std::string(engine::Trimmed(result.text)) + " " + a.to
                             : engine::FormatSignificant(engine::LeadingNumber(result.text), kNameDigits) + " " + a.to;
    a.description = window::ResultSentence(record, reference::SharedValues{});
    if (!a.category.empty()) a.description += ", " + a.category;
    return a;
}

std::optional<Answer> Answerer::refusal(std::string_view value, std::string_view from, std::string_view to) const {
    // A failure of words no table reads is no request of ours: other searches may want them.
    if (!whole_value(value)) return std::nullopt;
    // Nor is arithmetic ("60 mph * 2 h in kg"): a number is no unit word.
    for (const std::string_view expression : {from, to}) {
        if (holds_number_word(expression)) return std::nullopt;
        if (!engine::NamesScale(expression) && !engine::ReadConversion(table_, expression, expression, false).ok)
            return std::nullopt;
    }
    // As convert ran it, with the steps recorded for the reason.
    ConvertAsCli run(table_, value, from, to);
    engine::Explanation steps;
    const engine::ConversionResult result = run.conv.Convert(value, from, to, &steps);
    if (result.ok || result.failure_kind == engine::FailureKind::None) return std::nullopt;

    engine::FailureDetails details;
    details.value = std::string(trim(value));
    details.from = std::string(trim(from));
    details.to = std::string(trim(to));
    details.reason = !result.basis_note.empty() ? result.basis_note : engine::FailureReason(table_, steps);
    details.diameter = result.needs == engine::Needed::Diameter;
    if (result.failure_kind == engine::FailureKind::OutOfRange) {
        // Too small when the exact result lies below 1: its magnitude is the value's and the
        // factor's together.
        const engine::DimensionalReading d = engine::ReadConversion(table_, from, to, false);
        const std::optional<double> x = engine::ReadLeadingNumber(value);
        details.too_small = d.ok && x && std::log10(std::fabs(*x)) + std::log10(std::fabs(d.factor)) < 0;
    }
    Answer a;
    a.kind = Answer::Kind::Conversion;
    a.refused = true;
    a.value = value;
    a.from = from;
    a.to = to;
    a.category = category_of(from, to);
    a.id = make_id({kConvertId, value, from, to});
    a.name = std::string(window::kNoResult);
    a.description = engine::WordFailure(result.failure_kind, engine::Audience::Search, details);
    return a;
}

// The units a bare "VALUE UNIT" is offered in, and the category they are named by: the
// quantity's most used units, else the unit file's category of the unit's dimension. A
// scale, or a name of no dimension, keeps the first category listing it (an empty offer).
Answerer::Offer Answerer::offer_for(std::string_view unit) const {
    for (const UnitCategory& c : categories_)
        if (c.name == engine::kCurrencies && lists(c, unit))
            return Offer{c.name, {std::begin(kCurrencyTargets), std::end(kCurrencyTargets)}};
    // A scale (a wire gauge, decibels) has no dimension of its own.
    if (engine::NamesScale(unit)) return {};
    const engine::ExpressionQuantity own = engine::ReadExpression(table_, unit);
    // A name of several readings ("km/h", "rad") is read against each list's first unit.
    if (!own.quantity && !engine::ReadConversion(table_, unit, unit, false).ok) return {};
    const auto measures = [&](std::string_view first, const std::optional<engine::Dimension>& dimension) {
        if (own.quantity && dimension) return own.quantity->dimension == *dimension;
        const engine::DimensionalReading r = engine::ReadConversion(table_, unit, first, false);
        return r.ok && !r.reciprocal;
    };

    const std::span<const CommonUnits> rows = CommonUnitsByQuantity();
    const auto row_offer = [](const CommonUnits& r) {
        return Offer{std::string(r.category), {r.units.begin(), r.units.end()}};
    };
    const auto row_measures = [&](std::size_t i) { return measures(rows[i].units.front(), row_dimensions_[i]); };
    const auto category_measures = [&](std::size_t i) {
        return category_dimensions_[i] && measures(categories_[i].units.front(), category_dimensions_[i]);
    };
    // A row naming the unit: "N-m" is a torque before it is an energy.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::any_of(rows[i].units.begin(), rows[i].units.end(),
                        [&](std::string_view u) { return same_unit(u, unit); }) &&
            row_measures(i))
            return row_offer(rows[i]);
    // A category listing the unit whose first unit measures the same: "Becquerel" stays a
    // radioactivity though the hertz has its dimension.
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        const UnitCategory& c = categories_[i];
        if (!lists(c, unit) || !category_measures(i)) continue;
        const auto r =
            std::find_if(rows.begin(), rows.end(), [&](const CommonUnits& row) { return row.category == c.name; });
        if (r != rows.end()) return row_offer(*r);
        return Offer{c.name, c.units};
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (row_measures(i)) return row_offer(rows[i]);
    for (std::size_t i = 0; i < categories_.size(); ++i)
        if (category_measures(i)) return Offer{categories_[i].name, categories_[i].units};
    return {};
}

std::vector<Answer> Answerer::targets(std::string_view value, std::string_view from) const {
    // A value written with its units ("5 ft 3 in", FROM "ft;in") is offered in the quantity
    // of its last unit.
    const std::string_view quantity_of = from.substr(from.rfind(';') + 1);
    const Offer offer = offer_for(quantity_of);
    // In the order given, those that read at a glance first.
    const auto fill = [&](const std::vector<std::string>& candidates, const std::string& category) {
        std::vector<Answer> readable, others;
        for (const std::string& to : candidates) {
            if (same_unit(to, from)) continue;
            // The same unit spelled otherwise ("km/hr" for "km/h") would give the value back.
            if (quantity_of == from) {
                const engine::DimensionalReading same = engine::ReadConversion(table_, from, to, false);
                if (same.ok && !same.reciprocal && same.from_scale == 0 && std::fabs(same.factor - 1) < 1e-12) continue;
            }
            // Named by the category offered, for a unit in several.
            std::optional<Answer> a = convert(value, from, to, category);
            if (!a || a->reciprocal) continue;
            const double x = std::fabs(engine::LeadingNumber(a->copy_text));
            (x >= kSmallestReadable && x < kLargestReadable ? readable : others).push_back(std::move(*a));
            if (readable.size() == kTargetsOffered) break;
        }
        for (Answer& a : others)
            if (readable.size() < kTargetsOffered) readable.push_back(std::move(a));
        return readable;
    };
    if (!offer.units.empty()) return fill(offer.units, offer.category);
    // No dimension: a scale ("4/0 AWG", "35 API") or a name only the walk reads. A unit in
    // several categories answers in the first whose units it converts to.
    bool listed = false;
    for (const UnitCategory& c : categories_) {
        if (!lists(c, from)) continue;
        listed = true;
        if (std::vector<Answer> offered = fill(c.units, c.name); !offered.empty()) return offered;
    }
    if (listed) return {};
    // A unit no list shows: the first category whose first unit it converts to. Number
    // formats convert digits, not units.
    for (const UnitCategory& c : categories_) {
        if (c.units.empty() || c.name == engine::kNumberFormats || c.name == engine::kCurrencies) continue;
        if (!convert(value, from, c.units.front())) continue;
        if (std::vector<Answer> offered = fill(c.units, c.name); !offered.empty()) return offered;
    }
    return {};
}

std::optional<Answer> Answerer::define(std::string_view term, bool forgiving) const {
    term = trim(term);
    if (term.empty()) return std::nullopt;
    std::string shown(term);
    std::optional<std::string_view> text = dictionary::FindDefinition(term);
    if (!text && forgiving) {
        const dictionary::ForgivingResult found = dictionary::ForgivingLookup(term);
        text = found.definition;
        if (!found.shown_term.empty()) shown = found.shown_term;
    }
    if (!text) return std::nullopt;
    Answer a;
    a.kind = Answer::Kind::Definition;
    a.id = make_id({kDefineId, shown});
    a.name = shown;
    a.description = first_line(*text);
    a.copy_text = a.description;
    return a;
}

// A value written with its units ("5 ft 3 in to cm", 5'3" cm, "5 ft 3 in" alone): the units
// it carries stand for FROM, as velmora-cli's `convert VALUE TO` takes them; the longest such
// value first. several_only: values of two parts or more, which the leading number alone
// would misread.
std::vector<Answer> Answerer::carried(const std::vector<std::string>& words, bool several_only) const {
    // Read only what could be such a value: it starts with its number ("½" too), and a second
    // part has a number of its own or is written with marks (5'3").
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const std::string& first = words.front();
    if (!starts_like_number(first) && static_cast<unsigned char>(first.front()) < 0x80) return {};
    if (several_only) {
        const bool marks = std::any_of(words.begin(), words.end(), [](const std::string& w) {
            return w.find_first_of("'\"") != std::string::npos;
        });
        const bool later_number =
            std::any_of(words.begin() + 1, words.end(), [&](const std::string& w) { return digit(w.front()); });
        const std::size_t letter = first.find_first_not_of("0123456789.+-");
        const bool glued = letter != std::string::npos && std::any_of(first.begin() + letter, first.end(), digit);
        if (!marks && !later_number && !glued) return {};
    }
    engine::FixedContext ctx;
    engine::Converter conv(table_, ctx);
    for (std::size_t k = words.size(); k >= 1; --k) {
        const std::string value = join(words, 0, k);
        const engine::ValueReading r = conv.ReadValue(value, {});
        if (r.kind != engine::ValueReading::Kind::WithUnits || r.clock || r.parts.empty()) continue;
        if (several_only && r.parts.size() < 2) continue;
        const std::string units = r.units();
        if (k == words.size()) {
            if (std::vector<Answer> offered = targets(value, units); !offered.empty()) return offered;
            continue;
        }
        const std::size_t to = separator(words[k]) && k + 1 < words.size() ? k + 1 : k;
        if (auto a = convert(value, units, join(words, to, words.size()))) return {std::move(*a)};
    }
    return {};
}

std::vector<Answer> Answerer::answer(std::string_view query) const {
    if (query.size() > kLongestQuery) return {};
    const std::vector<std::string> words = split_words(query);
    if (words.empty() || words.size() > kMostWords) return {};

    if (engine::ToLower(words[0]) == "define") {
        if (words.size() < 2) return {};
        if (std::optional<Answer> a = define(join(words, 1, words.size()), true)) return {std::move(*a)};
        return {};
    }

    // Arithmetic on quantities: "60 mph * 2 h in km", "150 psi * 1.5 in bar"; the last
    // separator splits, since "in" may be the inch of the value.
    if (engine::HasArithmeticSign(query)) {
        for (std::size_t k = words.size() - 1; k-- > 1;) {
            if (!separator(words[k])) continue;
            if (auto a = convert(join(words, 0, k), {}, join(words, k + 1, words.size()))) return {std::move(*a)};
        }
    }

    if (std::vector<Answer> a = carried(words, true); !a.empty()) return a;

    if (auto split = split_value(words)) {
        const std::string& value = split->first;
        const std::vector<std::string>& rest = split->second;
        // VALUE FROM <word> TO, at the first word that makes a conversion.
        std::optional<std::size_t> first_separator;
        for (std::size_t i = 1; i + 1 < rest.size(); ++i) {
            if (!separator(rest[i])) continue;
            if (!first_separator) first_separator = i;
            if (auto a = convert(value, join(rest, 0, i), join(rest, i + 1, rest.size()))) return {std::move(*a)};
        }
        // VALUE FROM TO: units of several words ("US Dollar") split where they convert.
        for (std::size_t i = 1; i < rest.size(); ++i)
            if (auto a = convert(value, join(rest, 0, i), join(rest, i, rest.size()))) return {std::move(*a)};
        if (!rest.empty()) {
            std::vector<Answer> offered = targets(value, join(rest, 0, rest.size()));
            if (!offered.empty()) return offered;
        }
        // A request in the form VALUE FROM <word> TO that nothing converts: why not.
        if (first_separator) {
            const std::size_t i = *first_separator;
            if (auto a = refusal(value, join(rest, 0, i), join(rest, i + 1, rest.size()))) return {std::move(*a)};
        }
    }
    // A value of one unit that splitting did not read: 6" to mm.
    if (std::vector<Answer> a = carried(words, false); !a.empty()) return a;

    const std::string term = join(words, 0, words.size());
    if (term.size() < kShortestBareTerm) return {};
    if (std::optional<Answer> a = define(term, false)) return {std::move(*a)};
    return {};
}

std::optional<Answer> Answerer::resolve(std::string_view id) const {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = id.find(kIdSeparator, start);
        parts.emplace_back(id.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (parts.size() == 4 && parts[0] == kConvertId) {
        std::optional<Answer> a = convert(parts[1], parts[2], parts[3]);
        if (!a) return refusal(parts[1], parts[2], parts[3]);
        // The category a "VALUE FROM" answer was offered in, when the unit has several.
        if (a) {
            for (const Answer& offered : targets(parts[1], parts[2]))
                if (offered.id == a->id) return offered;
        }
        return a;
    }
    if (parts.size() == 2 && parts[0] == kDefineId) return define(parts[1], true);
    return std::nullopt;
}

engine::UnitTable TableWithRatesInEffect(const std::string& data_folder) {
    engine::UnitTable table;
    reference::LoadRatesInEffect(table, {reference::UserDataFolder(), data_folder}, platform::StdFileSystem());
    return table;
}

reference::UnitCatalog ReadUnitCatalog(const std::optional<std::string>& data_folder) {
    if (!data_folder) return reference::UnitCatalog::FromText({});
    return reference::UnitCatalog::Read(platform::StdFileSystem(), *data_folder);
}

std::string JoinTerms(std::span<const std::string> terms) {
    std::string s;
    for (const std::string& t : terms) {
        if (t.empty()) continue;
        if (!s.empty()) s += ' ';
        s += t;
    }
    return s;
}

}  // namespace velmora::search
