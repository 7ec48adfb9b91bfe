#include "engine/converter.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/compared_texts.h"
#include "engine/dimensional.h"
#include "engine/equivalence_rules.h"
#include "engine/grammar.h"
#include "engine/kept_readings.h"
#include "engine/notation.h"
#include "engine/number_formats.h"
#include "engine/number_text.h"
#include "engine/symbols.h"
#include "engine/temperature.h"
#include "engine/text_match.h"
#include "engine/unit_list.h"
#include "engine/value_text.h"

namespace velmora::engine {
namespace {

// A power text read as a number; an empty text means "no power given".
bool read_power(std::string_view text, double& power) {
    if (text.empty()) return true;
    const auto v = StrictValue(text);
    if (!v) return false;
    power = *v;
    return true;
}

std::string without_first(std::string_view token, std::string_view word) {
    std::string out(token);
    out.erase(out.find(word), word.size());
    return out;
}

}  // namespace

PairReading ReadPair(const UnitTable& table, std::string_view a, std::string_view b) {
    PairReading r;
    // Prefix words: the from side multiplies, the to side divides; the to side
    // borrows the from side's power when it has none of its own.
    double ma = 1;
    double mb = 1;
    const PrefixMatch pa = FindPrefix(a);
    double from_power = 1;
    const bool from_power_ok = read_power(pa.power, from_power);
    if (pa.found) {
        if (!from_power_ok) {
            r.status = PairReading::Status::BadPower;
            return r;
        }
        r.from_name = without_first(a, pa.word);
        ma = std::pow(pa.value, from_power);
    } else {
        r.from_name = a;
    }
    const PrefixMatch pb = FindPrefix(b);
    if (pb.found) {
        double to_power = 1;
        const bool ok =
            pb.power.empty() ? from_power_ok && read_power(pa.power, to_power) : read_power(pb.power, to_power);
        if (!ok) {
            r.status = PairReading::Status::BadPower;
            return r;
        }
        r.to_name = without_first(b, pb.word);
        mb = 1 / std::pow(pb.value, to_power);
    } else {
        r.to_name = b;
    }
    // The power suffix ^2..^9 is read from the from token and stripped from both. A to
    // token without the same suffix has no matching power: cut blindly, "MM2" would read
    // as "M" and "CMIL" as "CM", a wrong factor.
    std::string& fa = r.from_name;
    std::string& fb = r.to_name;
    const std::size_t n = fa.size();
    if (n >= 2 && fa[n - 2] == '^' && fa[n - 1] >= '2' && fa[n - 1] <= '9') {
        r.power = fa[n - 1] - '0';
        const bool same_power = fb.size() >= 2 && fb.ends_with(std::string_view(fa).substr(n - 2));
        fa.resize(n - 2);
        if (same_power)
            fb.resize(fb.size() - 2);
        else
            fb.clear();
    }
    if (a.empty()) {
        r.status = PairReading::Status::EmptyFrom;
        return r;
    }
    if (b.empty()) {
        r.status = PairReading::Status::MissingTo;
        return r;
    }
    const std::optional<PairPlace> place = table.find_pair(fa, fb);
    if (!place) {
        const bool has_a = !table.places(fa).empty();
        const bool has_b = !table.places(fb).empty();
        r.status = !has_a   ? PairReading::Status::UnknownFrom
                   : !has_b ? PairReading::Status::UnknownTo
                            : PairReading::Status::DifferentGroups;
        return r;
    }
    r.place = *place;
    const double fs = table.factor(r.place.group, r.place.from_slot);
    const double ft = table.factor(r.place.group, r.place.to_slot);
    const double ratio = fs != 0 ? ft / fs : 0;
    if (ratio == 0) {
        r.status = PairReading::Status::ZeroFactor;
        return r;
    }
    const double factor = mb * (ma * std::pow(ratio, r.power));
    if (!std::isfinite(factor) || factor == 0) {
        r.status = PairReading::Status::OutOfRange;
        return r;
    }
    r.status = PairReading::Status::Resolved;
    r.factor = factor;
    return r;
}

double Converter::ResolvePair(std::string_view a, std::string_view b) {
    return ReadPair(table_, ToUpper(a), ToUpper(b)).factor;
}

bool Explanation::gives_failure() const {
    if (!failures.empty()) return true;
    for (const PairExplanation& p : pairs)
        if (p.fails) return true;
    return false;
}

// The conversion's steps, written into an explanation when one was asked for.
class Trace {
public:
    explicit Trace(Explanation* e) : e_(e) {}

    void note(std::string text) {
        if (e_) e_->notes.push_back(std::move(text));
    }
    // The reason is built only when someone reads it.
    template <class Reason>
    void failure(Reason&& reason) {
        if (e_) e_->failures.push_back(reason());
    }
    void pair(bool denominator, int i, std::string_view a, std::string_view b, const PairReading& r, bool cancelled,
              bool fails) {
        if (!e_) return;
        e_->pairs.push_back({denominator, i + 1, std::string(a), std::string(b), r, cancelled, fails});
    }
    void verdict(bool ok) {
        if (e_) e_->ok = ok;
    }
    bool recording() const { return e_ != nullptr; }
    // A later step reached a result: the walk's failures no longer keep it from one.
    void reached(std::string how) {
        if (!e_) return;
        e_->failures.clear();
        for (PairExplanation& p : e_->pairs) p.fails = false;
        e_->notes.push_back(std::move(how));
    }

private:
    Explanation* e_;
};

namespace {

// The from-expression's first token ran past the scan: no unit was read at all.
std::string no_from_unit() {
    return "the first from-unit runs past the " + std::to_string(kMaxScanChars) + "-character scan, so no unit is read";
}

std::string value_failure(const std::optional<double>& read) {
    return read ? "the value is beyond the number range" : "the value has no number at its start";
}

// The number-format path: each numerator pair converts the value text, the last one gives the result.
ConversionResult number_format_walk(const UnitTable& table, ConversionContext& ctx, const SplitExpression& f,
                                    const SplitExpression& t, Trace& trace) {
    trace.note("number format: the last numerator pair gives the radices");
    if (f.numerator.count == 0) trace.failure(no_from_unit);
    ConversionResult last;
    for (int i = 0; i < f.numerator.count; ++i) {
        const bool deciding = i + 1 == f.numerator.count;
        const PairReading r = ReadPair(table, f.numerator[i], t.numerator[i]);
        // Roman numerals have the factor 0 there: a place in the group is all that counts.
        const bool radices = r.status == PairReading::Status::Resolved || r.status == PairReading::Status::ZeroFactor;
        trace.pair(false, i, f.numerator[i], t.numerator[i], r, false, deciding && !radices);
        last = {};
        if (!radices) continue;
        const double p = table.factor(r.place.group, r.place.from_slot);
        const double q = table.factor(r.place.group, r.place.to_slot);
        std::optional<std::string> digits = ConvertNumberFormat(ctx.value_text(), p, q, ctx);
        if (digits) {
            last = {std::move(*digits), true};
            last.road = Road::NumberFormat;
        } else if (deciding) {
            trace.failure([&] {
                return "the value \"" + std::string(ctx.value_text()) + "\" does not convert from " + r.from_name +
                       " to " + r.to_name;
            });
        }
    }
    return last;
}

int count_non_empty(const TokenList& list) {
    int n = 0;
    for (int i = 0; i < list.count; ++i)
        if (!list.tokens[i].empty()) ++n;
    return n;
}

// More named units on the to side than the from side can pair with is no
// conversion: answering with the paired part alone would be a wrong figure.
bool no_surplus(const TokenList& from, const TokenList& to, const char* part, Trace& trace) {
    const int named = count_non_empty(to);
    if (named <= from.count) return true;
    trace.failure([&] {
        return std::string("the to-expression has more ") + part + " units (" + std::to_string(named) +
               ") than the from-expression (" + std::to_string(from.count) + ")";
    });
    return false;
}

// The factor path: the product of every pair's factor. Every step runs even after
// one has failed, so that an explanation names every reason; none has effects.
ConversionResult factor_walk(const UnitTable& table, const std::optional<double>& read, const SplitExpression& f,
                             const SplitExpression& t, Trace& trace, double& full) {
    bool ok = f.numerator.count > 0;
    if (!ok) trace.failure(no_from_unit);
    ok = no_surplus(f.numerator, t.numerator, "numerator", trace) && ok;
    ok = no_surplus(f.denominator, t.denominator, "denominator", trace) && ok;

    double product = 1;
    for (int i = 0; i < f.numerator.count; ++i) {
        const PairReading r = ReadPair(table, f.numerator[i], t.numerator[i]);
        const bool resolved = r.status == PairReading::Status::Resolved;
        trace.pair(false, i, f.numerator[i], t.numerator[i], r, false, !resolved);
        if (resolved)
            product *= r.factor;
        else
            ok = false;
    }
    for (int i = 0; i < f.denominator.count; ++i) {
        const std::string_view a = f.denominator[i];
        const std::string_view b = t.denominator[i];
        const PairReading r = ReadPair(table, a, b);
        const bool resolved = r.status == PairReading::Status::Resolved;
        // Only the same text on both sides cancels; any other unresolved
        // denominator would leave a quotient unconverted.
        const bool cancelled = !resolved && a == b;
        trace.pair(true, i, a, b, r, cancelled, !resolved && !cancelled);
        if (resolved)
            product /= r.factor;
        else if (!cancelled)
            ok = false;
    }
    const double x = read.value_or(0);
    const bool value_ok = read && std::isfinite(x);
    if (!value_ok) trace.failure([&] { return value_failure(read); });
    if (!ok || !value_ok) {
        ConversionResult none{" 0", false};
        none.failure = ok ? Failure::Value : Failure::Names;
        return none;
    }
    const double y = x * product;
    // Overflow, and a non-zero value whose result underflows to 0, are out of
    // range: no result, though the text is the " 0" of any failure.
    if (!std::isfinite(y) || (y == 0 && x != 0)) {
        trace.failure([] { return std::string("the result leaves the number range"); });
        ConversionResult none{" 0", false};
        none.failure = Failure::Range;
        return none;
    }
    full = y;
    ConversionResult r{NumberText(y), true};
    r.road = Road::Walk;
    r.factor = product;
    return r;
}

// full receives the result at double precision when the factor path gives one.
ConversionResult walk(const UnitTable& table, ConversionContext& ctx, Value value, std::string_view from,
                      std::string_view to, Trace& trace, std::optional<double>& full);

// The walk where its unrounded number is not wanted.
ConversionResult walk(const UnitTable& table, ConversionContext& ctx, Value value, std::string_view from,
                      std::string_view to, Trace& trace) {
    std::optional<double> full;
    return walk(table, ctx, value, from, to, trace, full);
}

// What the value reading asks of units, answered by the conversion itself.
UnitChecks unit_checks(const UnitTable& table, ConversionContext& ctx) {
    UnitChecks checks;
    checks.convert = [&table, &ctx](double amount, std::string_view a, std::string_view b) -> std::optional<double> {
        Trace none(nullptr);
        const ConversionResult r = walk(table, ctx, amount, a, b, none);
        if (!r.ok) return std::nullopt;
        return LeadingNumber(r.text);
    };
    checks.is_unit = [convert = checks.convert](std::string_view u) {
        return !Trimmed(u).empty() && ParseUnitList(u).empty() && convert(1, u, u).has_value();
    };
    checks.unit_word = [&table](std::string_view name) { return ReadUnitWord(table, name); };
    return checks;
}

// PlainValue with the last text kept: one request asks it of the same value text at each of
// its steps (the plan, the walk, the scale's number, the dimensions), and a text that is no
// plain number ("4/0") is read the long way each time. The reading depends on the text and
// the options alone.
std::optional<double> read_plain(std::string_view text, const NumberOptions& options) {
    struct Last {
        bool used = false;
        bool decimal_comma = false;
        std::string text;
        std::optional<double> value;
    };
    thread_local Last last;
    if (last.used && last.decimal_comma == options.decimal_comma && last.text == text) return last.value;
    const std::optional<double> value = PlainValue(text, options);
    last.used = true;
    last.decimal_comma = options.decimal_comma;
    last.text.assign(text);
    last.value = value;
    return value;
}

// ReadValueNotation with the last text kept, for the same reason.
std::optional<double> read_notation(std::string_view text) {
    struct Last {
        bool used = false;
        std::string text;
        std::optional<double> value;
    };
    thread_local Last last;
    if (last.used && last.text == text) return last.value;
    const std::optional<double> value = ReadValueNotation(text);
    last.used = true;
    last.text.assign(text);
    last.value = value;
    return value;
}

// A value text that is one number and nothing else: a plain number, or outside the number
// formats a power of ten ("2.5x10^5"), which every step reads whole.
std::optional<double> read_whole(std::string_view text, const ConversionContext& ctx) {
    if (const std::optional<double> plain = read_plain(text, ctx.number_options())) return plain;
    if (ctx.category() == kNumberFormats) return std::nullopt;
    return read_notation(text);
}

// A plan's constant applied to x (factor / x for a reciprocal), or nullopt where only the whole
// conversion can tell: 0 against a reciprocal, a result that leaves the number range.
std::optional<double> by_constant(double factor, bool reciprocal, double x) {
    if (reciprocal && x == 0) return std::nullopt;
    const double y = reciprocal ? factor / x : x * factor;
    if (!std::isfinite(y) || (y == 0 && x != 0)) return std::nullopt;
    return y;
}

// ReadValueText with the conversion's own unit checks, the last reading kept: a conversion
// that goes past the walk reads the same value text again (by dimension, the scale step), and
// reading it asks the table for every word in it. The reading is shared with the conversion's
// outcome, which keeps it past the next one.
const std::shared_ptr<const ValueReading>& shared_value_reading(const UnitTable& table, ConversionContext& ctx,
                                                                std::string_view text, std::string_view from) {
    struct Last {
        const UnitTable* table = nullptr;
        std::uint64_t revision = 0;
        std::string category, text, from;
        bool decimal_comma = false;
        std::shared_ptr<const ValueReading> reading;
    };
    thread_local Last last;
    const NumberOptions options = ctx.number_options();
    if (last.table == &table && last.revision == table.revision() && last.decimal_comma == options.decimal_comma &&
        last.text == text && last.from == from && last.category == ctx.category())
        return last.reading;
    const UnitChecks checks = unit_checks(table, ctx);
    auto reading = std::make_shared<const ValueReading>(ReadValueText(text, options, &checks, from));
    last = {&table,
            table.revision(),
            std::string(ctx.category()),
            std::string(text),
            std::string(from),
            options.decimal_comma,
            std::move(reading)};
    return last.reading;
}

const ValueReading& read_value_text(const UnitTable& table, ConversionContext& ctx, std::string_view text,
                                    std::string_view from) {
    return *shared_value_reading(table, ctx, text, from);
}

// How a value text reads for a conversion from `from`: the kind, and the reading itself when
// the text is more than one number.
struct ReadOfValue {
    ValueRead kind = ValueRead::Number;
    std::shared_ptr<const ValueReading> reading;
};
ReadOfValue read_of_value(const UnitTable& table, ConversionContext& ctx, const Value& value, std::string_view from) {
    if (ctx.category() == kNumberFormats) return {ValueRead::Digits, nullptr};
    if (value.is_number() || read_whole(value.text(), ctx)) return {};
    ReadOfValue r{ValueRead::Number, shared_value_reading(table, ctx, value.text(), from)};
    switch (r.reading->kind) {
        case ValueReading::Kind::Number: r.kind = ValueRead::Number; break;
        case ValueReading::Kind::Partial: r.kind = ValueRead::Partial; break;
        case ValueReading::Kind::NoNumber: r.kind = ValueRead::NoNumber; break;
        case ValueReading::Kind::Refused: r.kind = ValueRead::Refused; break;
        case ValueReading::Kind::WithUnits: r.kind = ValueRead::WithUnits; break;
        case ValueReading::Kind::Quantity: r.kind = ValueRead::Quantity; break;
    }
    return r;
}

// What kept a conversion from a result, in the kinds every front end words.
FailureKind failure_kind_of(const ConversionResult& r, const Value& value, std::string_view from, std::string_view to) {
    if (r.ok) return FailureKind::None;
    FailureFacts f;
    f.value_refused = r.value_read == ValueRead::Refused;
    f.no_unit_to = Trimmed(to).empty();
    f.quantity = r.value_read == ValueRead::Quantity;
    f.no_unit_from = Trimmed(from).empty() && r.value_read != ValueRead::WithUnits;
    f.parameter_needed = r.needs != Needed::None;
    f.number_format = r.value_read == ValueRead::Digits || r.digits;
    if (value.is_number())
        f.value = std::isfinite(value.number()) ? FailureKind::None : FailureKind::ValueBeyondRange;
    else
        f.value = ValueFailure(value.text());
    f.units = r.failure == Failure::Names;
    f.out_of_range = r.failure == Failure::Range;
    f.refused_for_value = r.failure == Failure::Value;
    return ClassifyFailure(f);
}

// A value computed from quantities ("60 mph * 2 h") in the to-expression's terms.
ConversionResult quantity_walk(const UnitTable& table, const ValueReading& v, std::string_view value,
                               std::string_view to, Trace& trace, std::optional<double>& full) {
    const std::string shown = "\"" + std::string(Trimmed(value)) + "\"";
    const UnitWord target = ReadUnitWord(table, to);
    if (v.scale) {
        const char letter = ScaleLetter(ToUpper(Trimmed(to)));
        if (!letter) {
            trace.failure([&] {
                return shown + " is a temperature on a scale, and \"" + std::string(Trimmed(to)) + "\" is no scale";
            });
            return {" 0", false};
        }
        std::optional<std::string> text = ConvertTemperature(v.si, 'K', letter);
        if (!text) {
            trace.failure([] { return std::string("the result leaves the single-precision range"); });
            return {" 0", false};
        }
        trace.note(std::string("absolute temperature K -> ") + letter + ", single precision");
        return {std::move(*text), true};
    }
    if (target.scale) {
        trace.failure([&] {
            return shown + " is " + v.dimension.text() +
                   ", no temperature on a scale: convert it to K or \u0394\u00B0" + std::string(1, target.scale);
        });
        return {" 0", false};
    }
    double y = 0;
    if (target.quantity && target.quantity->dimension == v.dimension) {
        y = v.si / target.quantity->factor;
    } else {
        // A to-expression of several readings ("m^3/s": the s of time or of arc) takes the
        // one that agrees with the value's dimension, as a conversion by dimension would.
        const DimensionalReading d = ReadConversion(table, v.dimension.text(), to, false);
        if (!d.ok || d.from_scale) {
            trace.failure([&] {
                if (!target.quantity && target.reason.find("several readings") == std::string::npos)
                    return target.reason;
                return shown + " is " + v.dimension.text() + " and \"" + std::string(Trimmed(to)) + "\" is " +
                       (target.quantity ? target.quantity->dimension.text() : std::string("of another dimension")) +
                       ": different dimensions";
            });
            return {" 0", false};
        }
        y = v.si * d.factor;
    }
    if (!std::isfinite(y) || (y == 0 && v.si != 0)) {
        trace.failure([] { return std::string("the result leaves the number range"); });
        return {" 0", false};
    }
    trace.note("computed in coherent SI (" + v.dimension.text() + ")");
    full = y;
    ConversionResult r{NumberText(y), true};
    r.road = Road::Quantity;
    return r;
}

// A result in several units: the value in the last one, split into the others.
ConversionResult list_walk(const UnitTable& table, ConversionContext& ctx, Value value, std::string_view from,
                           std::string_view to, const std::vector<ListedUnit>& list, Trace& trace) {
    for (const ListedUnit& u : list) {
        if (u.unit.empty() || ScaleLetter(ToUpper(u.unit))) {
            trace.failure([&] {
                return u.unit.empty() ? "the list of units \"" + std::string(to) + "\" has an empty place"
                                      : "a temperature on a scale does not split into several units";
            });
            return {" 0", false};
        }
    }
    ConversionResult last = walk(table, ctx, value, from, list.back().unit, trace);
    if (!last.ok) return last;
    std::vector<double> sizes;
    std::vector<std::string> labels;
    for (const ListedUnit& u : list) {
        Trace none(nullptr);
        const ConversionResult size = walk(table, ctx, 1.0, u.unit, list.back().unit, none);
        if (!size.ok) {
            trace.failure([&] { return u.label + " and " + list.back().label + " do not convert to one another"; });
            return {" 0", false};
        }
        sizes.push_back(LeadingNumber(size.text));
        labels.push_back(u.label);
    }
    sizes.back() = 1;
    last.written = FormatInUnits(LeadingNumber(last.text), sizes, labels, {ctx.inch_fraction(), ctx.number_options()});
    last.road = Road::UnitList;
    return last;
}

ConversionResult walk(const UnitTable& table, ConversionContext& ctx, Value value, std::string_view from,
                      std::string_view to, Trace& trace, std::optional<double>& full) {
    ctx.hide_status();
    if (ctx.category() == kNumberFormats) {
        const std::string from_upper = ToUpper(from);
        const std::string to_upper = ToUpper(to);
        return number_format_walk(table, ctx, SplitUnitExpression(from_upper), SplitUnitExpression(to_upper), trace);
    }
    if (const std::vector<ListedUnit> list = ParseUnitList(to); !list.empty())
        return list_walk(table, ctx, value, from, to, list, trace);
    // "1/64 in": inches, written to the nearest 1/N inch.
    if (const int n = InchFractionAsked(to); n != 0) {
        ConversionResult r = walk(table, ctx, value, from, "in", trace, full);
        if (r.ok) {
            const std::string label = "in";
            const double one = 1;
            r.written = FormatInUnits(LeadingNumber(r.text), std::span(&one, 1), std::span(&label, 1),
                                      {n, ctx.number_options()});
            r.road = Road::UnitList;
        }
        return r;
    }

    std::optional<double> read;
    std::string units_from;  // the last unit of a value written with its units
    const NumberOptions options = ctx.number_options();
    if (value.is_number()) {
        read = value.number();
    } else if (const std::optional<double> plain = read_plain(value.text(), options)) {
        read = plain;  // a number and nothing else: no units to look for
    } else {
        const ValueReading& v = read_value_text(table, ctx, value.text(), from);
        switch (v.kind) {
            case ValueReading::Kind::Refused: trace.failure([&] { return v.note; }); return {" 0", false};
            case ValueReading::Kind::WithUnits:
                if (!Trimmed(from).empty() && !SameUnits(from, v.units()) && !v.clock) {
                    // One unit other than the from-unit is text after the number, as it
                    // always was ("12.5 kg" from m reads 12.5); several would be a wrong figure.
                    if (v.parts.size() == 1) {
                        read = v.parts.front().amount;
                        break;
                    }
                    trace.failure([&] {
                        return "the value \"" + std::string(Trimmed(value.text())) + "\" carries its own units (" +
                               v.units() + "), so the from-unit \"" + std::string(Trimmed(from)) + "\" is not used";
                    });
                    return {" 0", false};
                }
                units_from = v.parts.back().unit;
                read = v.number;
                break;
            case ValueReading::Kind::Quantity: {
                // Its conversions read other texts meanwhile.
                const ValueReading quantity = v;
                return quantity_walk(table, quantity, value.text(), to, trace, full);
            }
            case ValueReading::Kind::Number:
            case ValueReading::Kind::Partial: read = v.number; break;
            case ValueReading::Kind::NoNumber: break;
        }
    }
    if (units_from.empty() && !ParseUnitList(from).empty()) {
        trace.failure([&] {
            return "the units \"" + std::string(Trimmed(from)) + "\" need a value written with them (5 ft 3 in)";
        });
        return {" 0", false};
    }
    if (!units_from.empty()) from = units_from;

    // Upper case for the table, but a word whose exact case names its unit keeps that unit.
    const std::string from_upper = ReadingCase(from);
    const std::string to_upper = ReadingCase(to);
    const SplitExpression f = SplitUnitExpression(from_upper);
    const SplitExpression t = SplitUnitExpression(to_upper);

    if (const char a = ScaleLetter(from_upper), b = ScaleLetter(to_upper); a && b) {
        trace.note(std::string("absolute temperature ") + a + " -> " + b + ", single precision");
        const double x = read.value_or(0);
        const bool has_value = read && std::isfinite(x);
        std::optional<std::string> text = ConvertTemperature(x, a, b);
        if (!has_value)
            trace.failure([&] { return value_failure(read); });
        else if (!text)
            trace.failure([] { return std::string("the result leaves the single-precision range"); });
        if (!text) return {" 0", false};
        ConversionResult r{std::move(*text), has_value};
        if (has_value) {
            r.road = Road::Temperature;
            r.from_scale = a;
            r.to_scale = b;
        }
        return r;
    }
    double y = 0;
    ConversionResult r = factor_walk(table, read, f, t, trace, y);
    if (r.ok) full = y;
    if (r.ok && IsInchFraction(ctx.inch_fraction()) && IsInch(to)) {
        const std::string label(Trimmed(to));
        const double one = 1;
        r.written = FormatInUnits(LeadingNumber(r.text), std::span(&one, 1), std::span(&label, 1),
                                  {ctx.inch_fraction(), ctx.number_options()});
    }
    return r;
}

// The steps after a failed walk; each leaves the failure as it was when it cannot help.
ConversionResult after_walk(const UnitTable& table, ConversionContext& ctx, Value value, std::string_view from,
                            std::string_view to, Trace& trace, ConversionResult failed) {
    if (ctx.category() == kNumberFormats) return failed;
    std::string units_from;  // a value's own unit, standing for an empty from-unit
    // The value as the walk read it: written as people write numbers, or with units of its
    // own; several units were summed by the walk in the last one's terms ("5 ft 3 in" is
    // 63 in), which then stands for the from-unit.
    if (!value.is_number()) {
        if (const std::optional<double> plain = read_plain(value.text(), ctx.number_options())) {
            value = *plain;
        } else if (!read_notation(value.text())) {
            const ValueReading& v = read_value_text(table, ctx, value.text(), from);
            switch (v.kind) {
                case ValueReading::Kind::Refused:
                case ValueReading::Kind::Quantity:
                case ValueReading::Kind::NoNumber: return failed;
                case ValueReading::Kind::WithUnits:
                    if (v.parts.size() > 1) {
                        if (!Trimmed(from).empty() && !SameUnits(from, v.units())) return failed;
                        units_from = v.parts.back().unit;
                        from = units_from;
                        value = v.number;
                        break;
                    }
                    if (Trimmed(from).empty()) {
                        units_from = v.parts.back().unit;
                        from = units_from;
                    }
                    value = v.parts.front().amount;
                    break;
                case ValueReading::Kind::Number:
                case ValueReading::Kind::Partial: value = v.number; break;
            }
        }
    }
    // A value that does not read has its reason from the walk already.
    if (!value.read()) return failed;
    std::string reason;
    ConversionResult r = ConvertByDimension(table, value, from, to, trace.recording() ? &reason : nullptr);
    if (!r.ok) {
        if (!reason.empty()) trace.failure([&] { return std::move(reason); });
        // A failure the value caused here is no longer the names' alone.
        if (r.failure != Failure::Names) failed.failure = r.failure;
        failed.needs = r.needs;
        return failed;
    }
    trace.reached(std::move(reason));
    return r;
}

// A number format named alone ("Decimal", "hexadecimal"): the radices are no ratios.
bool names_radix(const UnitTable& table, std::string_view text) {
    // Each is one word of 5 to 11 letters starting B, O, D, H or R: most expressions are
    // no candidate, and are told so before any trimming.
    if (text.size() < 5) return false;
    std::size_t lead = 0;
    while (lead < text.size() && (text[lead] == ' ' || text[lead] == '\t')) ++lead;
    const char first = lead < text.size() ? AsciiUpper(text[lead]) : 0;
    if (first != 'B' && first != 'O' && first != 'D' && first != 'H' && first != 'R') return false;
    const std::string_view t = Trimmed(text);
    if (t.size() < 5 || t.size() > 11) return false;
    for (char c : t)
        if (AsciiUpper(c) < 'A' || AsciiUpper(c) > 'Z') return false;
    for (const auto& [g, s] : table.places(ToUpper(t)))
        if (g == kNumberFormatGroup) return true;
    return false;
}

// The window's context, but for the "Number formats" category and its own texts; a
// message is kept as the reason, not shown.
class RadixContext : public ConversionContext {
public:
    RadixContext(const ConversionContext& outer, std::string value, std::string_view from, std::string_view to)
        : outer_(outer), value_(std::move(value)), from_(Trimmed(from)), to_(Trimmed(to)) {}
    std::string_view category() const override { return kNumberFormats; }
    std::string_view value_text() const override { return value_; }
    std::string_view from_text() const override { return from_; }
    std::string_view to_text() const override { return to_; }
    void show_message(std::string_view text) override { message = text; }
    NumberOptions number_options() const override { return outer_.number_options(); }
    std::string message;

private:
    const ConversionContext& outer_;
    std::string value_;
    std::string from_, to_;
};

// Two number formats in any category convert as radices ("255" Decimal -> Hexadecimal
// "FF"); a number format against anything else has no conversion. nullopt when neither
// side names one.
std::optional<ConversionResult> radix_conversion(const UnitTable& table, const ConversionContext& ctx, Value value,
                                                 std::string_view from, std::string_view to, Trace& trace) {
    const bool a = names_radix(table, from);
    const bool b = names_radix(table, to);
    if (!a && !b) return std::nullopt;
    if (a != b) {
        trace.failure([&] {
            return "\"" + std::string(Trimmed(a ? from : to)) +
                   "\" is a number format: it converts only to another (Binary, Octal, Decimal, Duodecimal, "
                   "Hexadecimal, Roman)";
        });
        return ConversionResult{" 0", false};
    }
    trace.note("number format: the radices of " + std::string(Trimmed(from)) + " and " + std::string(Trimmed(to)));
    const std::string text = value.is_number() ? NumberText(value.number()) : std::string(value.text());
    RadixContext radix(ctx, text, from, to);
    const std::optional<PairPlace> place = table.find_pair(ToUpper(Trimmed(from)), ToUpper(Trimmed(to)));
    if (!place) return ConversionResult{" 0", false};
    const double p = table.factor(place->group, place->from_slot);
    const double q = table.factor(place->group, place->to_slot);
    std::optional<std::string> digits = ConvertNumberFormat(text, p, q, radix);
    if (!digits) {
        trace.failure([&] {
            return !radix.message.empty() ? radix.message
                                          : "the value \"" + std::string(Trimmed(text)) + "\" does not convert from " +
                                                std::string(Trimmed(from)) + " to " + std::string(Trimmed(to));
        });
        // No digits: the empty text of a number format that does not convert.
        ConversionResult none{"", false};
        none.road = Road::Radix;
        return none;
    }
    ConversionResult r{std::move(*digits), true};
    r.digits = true;
    r.road = Road::Radix;
    return r;
}

}  // namespace

namespace {

UnitWord read_unit_word(const UnitTable& table, std::string_view name) {
    UnitWord w;
    const std::string_view written = Trimmed(name);
    if (const char s = ScaleLetter(ToUpper(written))) {
        if (s == 'C' || s == 'F')
            w.scale = s;
        else
            w.quantity = Quantity{s == 'R' ? 5.0 / 9 : 1.0, Dimension::Of({{Base::Temperature, 1}})};
        return w;
    }
    const std::string_view unit = UnitForName(written);
    if (NamesScale(unit)) {
        w.reason = "\"" + std::string(written) + "\" is a scale, and a scale takes no arithmetic";
        w.scale_named = true;
        return w;
    }
    ExpressionQuantity q = ReadExpression(table, unit);
    if (q.quantity) {
        w.quantity = q.quantity;
        return w;
    }
    // A name of several readings that is one SI symbol as written is that symbol: "h" the
    // hour (the henry is "H"), "L" the litre.
    std::vector<Candidate> symbols;
    SymbolReadings(unit, symbols);
    if (symbols.size() == 1 && q.reason.find("several readings") != std::string::npos)
        w.quantity = symbols.front().quantity;
    else
        w.reason = std::move(q.reason);
    return w;
}

}  // namespace

UnitWord ReadUnitWord(const UnitTable& table, std::string_view name) {
    // Reading a name takes longer than the arithmetic: a few hundred readings are kept.
    thread_local KeptReadings<UnitWord> kept(512);
    if (const UnitWord* w = kept.find(table, name)) return *w;
    UnitWord w = read_unit_word(table, name);
    kept.keep(std::string(name), w);
    return w;
}

Value WithPowerOfTen(Value value) {
    if (value.is_number()) return value;
    if (const std::optional<double> n = ReadValueNotation(value.text())) return *n;
    return value;
}

ConversionResult ConvertByDimension(const UnitTable& table, Value value, std::string_view from, std::string_view to,
                                    std::string* reason) {
    const std::optional<double> read = WithPowerOfTen(value).read();
    if (!read || !std::isfinite(*read)) {
        if (reason) *reason = value_failure(read);
        return {" 0", false};
    }
    return ApplyDimensionalReading(*read, ReadConversion(table, from, to, reason != nullptr), reason);
}

ConversionResult ApplyDimensionalReading(Value value, const DimensionalReading& d, std::string* reason) {
    const auto none = [](Failure why) {
        ConversionResult r{" 0", false};
        r.failure = why;
        return r;
    };
    const std::optional<double> read = WithPowerOfTen(value).read();
    const auto say = [&](std::string text) {
        if (reason) *reason = std::move(text);
    };
    if (!read || !std::isfinite(*read)) {
        say(value_failure(read));
        return none(Failure::Value);
    }
    if (!d.ok) {
        say(d.reason);
        ConversionResult r = none(Failure::Names);
        if (!d.bridge.empty()) r.needs = d.bridge == "a diameter" ? Needed::Diameter : Needed::Density;
        return r;
    }
    if (d.from_scale) {
        std::optional<std::string> text = ConvertTemperature(*read, d.from_scale, d.to_scale);
        if (!text) {
            say("the result leaves the single-precision range");
            return none(Failure::Range);
        }
        say(d.how);
        ConversionResult r{std::move(*text), true};
        r.road = Road::Temperature;
        r.from_scale = d.from_scale;
        r.to_scale = d.to_scale;
        return r;
    }
    if (d.reciprocal && *read == 0) {
        say("the dimensions are reciprocals, and 0 has no reciprocal");
        return none(Failure::Value);
    }
    const double y = d.reciprocal ? d.factor / *read : *read * d.factor;
    if (!std::isfinite(y) || (y == 0 && *read != 0)) {
        say("the result leaves the number range");
        return none(Failure::Range);
    }
    say(d.how);
    ConversionResult r{NumberText(y), true};
    r.reciprocal = d.reciprocal;
    r.road = Road::Dimension;
    r.factor = d.factor;
    if (!d.chosen.empty()) r.readings = std::make_shared<const std::vector<std::string>>(d.chosen);
    return r;
}

ValueReading Converter::ReadValue(std::string_view text, std::string_view from) {
    // A number and nothing else needs no unit looked up.
    if (const std::optional<double> plain = read_whole(text, ctx_)) {
        ValueReading r;
        r.kind = ValueReading::Kind::Number;
        r.number = *plain;
        return r;
    }
    return read_value_text(table_, ctx_, text, from);
}

namespace {

// A text of digits with at most one point and a leading minus ("1000", "-2.5"): the number
// the leading-number rule reads, told without collecting it; nullopt for any other text.
std::optional<double> simple_decimal(std::string_view t) {
    std::size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
    const std::size_t digits_from = i;
    bool point = false;
    // The digits as one integer and how many follow the point, while they stay exact.
    std::uint64_t whole = 0;
    int decimals = 0;
    int digits = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '.' && !point && i > digits_from && i + 1 < t.size()) {
            point = true;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else {
            whole = whole * 10 + static_cast<unsigned>(c - '0');
            ++digits;
            if (point) ++decimals;
        }
    }
    if (i == digits_from || t.size() > 40) return std::nullopt;
    // Up to 15 digits the integer and the power of ten are exact doubles, and one division
    // rounds correctly: the number the text names, as reading it gives.
    if (digits <= 15) {
        static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double x = static_cast<double>(whole) / kPowers[decimals];
        return digits_from ? -x : x;
    }
    double x = 0;
    const auto [end, ec] = std::from_chars(t.data() + digits_from, t.data() + t.size(), x);
    if (ec != std::errc{} || end != t.data() + t.size()) return std::nullopt;
    return digits_from ? -x : x;
}

}  // namespace

std::optional<double> Converter::plain_number(const Value& value) const {
    if (value.is_number()) return value.number();
    return plain_number(value.text());
}

std::optional<double> Converter::plain_number(std::string_view text) const {
    if (!ctx_.number_options().decimal_comma)
        if (const std::optional<double> x = simple_decimal(text)) return x;
    if (std::optional<double> n = read_notation(text)) return n;
    return read_plain(text, ctx_.number_options());
}

bool Converter::plan_key(std::string_view from, std::string_view to) {
    // Long texts are rare and would only fill the memory; a from-text holding the separator
    // would make two pairs one key.
    if (!plans_on_ || from.size() + to.size() > 200 || from.find('\x1f') != std::string_view::npos) return false;
    if (plans_revision_ != table_.revision()) {
        forget_plans();
        plans_revision_ = table_.revision();
    }
    key_.assign(from);
    key_ += '\x1f';
    key_ += to;
    key_ += static_cast<char>('0' + (by_dimension_ ? 1 : 0) + (scale_step_ ? 2 : 0) + (in_scale_ ? 4 : 0));
    return true;
}

std::optional<ConversionResult> Converter::apply_plan(Plan plan, double x, Value value, std::string_view from,
                                                      std::string_view to) {
    // Whatever depends on the value itself is left to the whole conversion: a number out of
    // range, 0 against a reciprocal, a result out of range.
    if (!std::isfinite(x)) return std::nullopt;
    ConversionResult r;
    switch (plan.road) {
        case Road::Walk:
        case Road::Dimension: {
            if (plan.road == Road::Walk && IsInchFraction(ctx_.inch_fraction()) && IsInch(to)) return std::nullopt;
            const std::optional<double> by_factor = by_constant(plan.factor, plan.reciprocal, x);
            if (!by_factor) return std::nullopt;
            const double y = *by_factor;
            r = {NumberText(y), true};
            r.road = plan.road;
            r.factor = plan.factor;
            r.reciprocal = plan.reciprocal;
            r.readings = plan.readings;
            leave_as_planned(plan.road == Road::Walk ? by_factor : std::nullopt);
            break;
        }
        case Road::Temperature: {
            std::optional<std::string> text = ConvertTemperature(x, plan.from_scale, plan.to_scale);
            if (!text) return std::nullopt;
            r = {std::move(*text), true};
            r.road = Road::Temperature;
            r.from_scale = plan.from_scale;
            r.to_scale = plan.to_scale;
            leave_as_planned(std::nullopt);
            break;
        }
        case Road::Scale: {
            // The walk fails on these names: the steps after it read the value.
            if (!value.is_number())
                if (const std::optional<double> n = read_notation(value.text())) value = *n;
            ctx_.hide_status();
            full_.reset();
            ConversionResult after{" 0", false};
            after.failure = Failure::Names;
            Trace none(nullptr);
            bool scale_answered = false;
            after_failed_walk(value, from, to, none, after, nullptr, scale_answered);
            after.plain_value = true;
            after.failure_kind = failure_kind_of(after, value, from, to);
            return after;
        }
        case Road::None:
            r = {" 0", false};
            r.failure = Failure::Names;
            r.needs = plan.needs;
            r.failure_kind = failure_kind_of(r, value, from, to);
            leave_as_planned(std::nullopt);
            break;
        default: return std::nullopt;
    }
    r.plain_value = true;
    return r;
}

void Converter::keep_plan(const ConversionResult& result, double x, bool scale_answered) {
    if (!std::isfinite(x) || !result.written.empty() || result.digits) return;
    Plan plan;
    if (scale_answered) {
        plan.road = Road::Scale;
    } else if (result.ok) {
        if (result.road != Road::Walk && result.road != Road::Dimension && result.road != Road::Temperature) return;
        plan.road = result.road;
        plan.factor = result.factor;
        plan.reciprocal = result.reciprocal;
        plan.from_scale = result.from_scale;
        plan.to_scale = result.to_scale;
        plan.readings = result.readings;
    } else if (result.failure == Failure::Names) {
        plan.road = Road::None;
        plan.needs = result.needs;
    } else {
        return;
    }
    // A bounded memory: a run over many different pairs starts afresh.
    if (plans_.size() >= 4096) forget_plans();
    plans_.emplace(key_, plan);
}

std::optional<double> Converter::ReadNumber(const Value& value, std::string_view from) {
    if (value.is_number()) return value.number();
    // A number written as people write numbers ("½", "1 1/2", "1,000") is the number the walk
    // read, not the text's leading digits.
    if (const std::optional<double> whole = read_whole(value.text(), ctx_)) return whole;
    const ValueReading& r = read_value_text(table_, ctx_, value.text(), from);
    if (r.kind == ValueReading::Kind::Number || r.kind == ValueReading::Kind::Partial) return r.number;
    return value.read();
}

void Converter::after_failed_walk(const Value& value, std::string_view from, std::string_view to, Trace& trace,
                                  ConversionResult& result, Explanation* explanation, bool& scale_answered) {
    // A front end's steps belong to its request alone, not to the conversions they run inside.
    const FrontSteps* front = depth_ == 1 ? front_ : nullptr;
    const bool number_formats = ctx_.category() == kNumberFormats;
    if (!in_scale_) scale_note_.clear();
    std::optional<ConversionResult> walk;
    if (front) walk = result;
    for (const RequestStep step : kStepOrder) {
        if (result.ok) break;
        switch (step) {
            case RequestStep::Walk: break;
            case RequestStep::Chain:
            case RequestStep::Derived:
            case RequestStep::Across:
                if (const FrontStep* own = front ? front->at(step) : nullptr) {
                    const StepOutcome outcome = (*own)(StepRequest{value, from, to, *walk}, result);
                    if (outcome == StepOutcome::Stop) return;
                    if (outcome == StepOutcome::Answered) {
                        result.ok = true;
                        result.failure = Failure::None;
                        result.road = step == RequestStep::Chain     ? Road::Chain
                                      : step == RequestStep::Derived ? Road::Derived
                                                                     : Road::Scale;
                    }
                }
                break;
            case RequestStep::Scale:
                // A scale's own legs convert without the scale step, but may take the dimensions.
                if (!in_scale_ && (scale_step_ || front) && !number_formats) {
                    in_scale_ = true;
                    std::optional<ScaleConversion> scale =
                        ConvertScale(*this, value.text(), ReadNumber(value, from), from, to, scale_settings_);
                    in_scale_ = false;
                    scale_answered = scale.has_value();
                    if (scale && scale->ok) {
                        if (explanation) *explanation = Explanation{};
                        if (trace.recording() && (!scale->note.empty() || !scale->path.empty()))
                            trace.note("scale: " + (scale->note.empty() ? scale->path : scale->note));
                        result = {NumberText(scale->value), true};
                        result.road = Road::Scale;
                        full_ = scale->value;
                    } else if (scale) {
                        trace.failure([&] { return scale->note; });
                    }
                    if (scale) {
                        // Assigned, the member keeps its memory for the next note.
                        scale_note_.assign(scale->note);
                        result.basis_note = std::move(scale->note);
                    }
                }
                break;
            case RequestStep::Dimension:
                if ((by_dimension_ || (front && !number_formats)) && scale_note_.empty())
                    result = after_walk(table_, ctx_, value, from, to, trace, std::move(result));
                break;
        }
    }
}

Converter::NumberStep Converter::ConvertNumber(double x, std::string_view from, std::string_view to) {
    // As apply_plan answers a walk or a dimension's constant, less the text.
    if (std::isfinite(x)) {
        const PairPlan plan = PlanOf(from, to);
        // Nothing answers these names for any plain number.
        if (plan.kind == PairPlan::Kind::None) {
            leave_as_planned(std::nullopt);
            return {false, false, 0};
        }
        if (plan.kind == PairPlan::Kind::Constant)
            if (const std::optional<double> y = by_constant(plan.factor, plan.reciprocal, x)) {
                leave_as_planned(plan.walk ? y : std::nullopt);
                return {true, plan.reciprocal, NumberTextValue(*y)};
            }
    }
    const ConversionResult r = Convert(x, from, to);
    return {r.ok, r.reciprocal, LeadingNumber(r.text)};
}

void Converter::leave_as_planned(std::optional<double> walk_result) {
    ctx_.hide_status();
    full_ = walk_result;
    if (!in_scale_) scale_note_.clear();
}

std::uint64_t NextPlansGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

Converter::PairPlan Converter::PlanOf(std::string_view from, std::string_view to) {
    PairPlan out;
    if (ctx_.category() == kNumberFormats || !plan_key(from, to)) return out;
    const auto it = plans_.find(std::string_view(key_));
    if (it == plans_.end()) return out;
    const Plan& plan = it->second;
    if (plan.road == Road::None) {
        out.kind = PairPlan::Kind::None;
    } else if ((plan.road == Road::Walk && !(IsInchFraction(ctx_.inch_fraction()) && IsInch(to))) ||
               plan.road == Road::Dimension) {
        out.kind = PairPlan::Kind::Constant;
        out.factor = plan.factor;
        out.reciprocal = plan.reciprocal;
        out.walk = plan.road == Road::Walk;
    }
    return out;
}

std::optional<Converter::PlannedNumber> Converter::PlanNumber(const Value& value, std::string_view from,
                                                              std::string_view to) {
    return PlanNumber(value, PlanOf(from, to));
}

std::optional<Converter::PlannedNumber> Converter::PlanNumber(const Value& value, const PairPlan& plan) {
    if (plan.kind != PairPlan::Kind::Constant || ctx_.category() == kNumberFormats) return std::nullopt;
    return planned_number(plain_number(value), plan);
}

std::optional<Converter::PlannedNumber> Converter::PlanNumber(std::string_view value, const PairPlan& plan) {
    if (plan.kind != PairPlan::Kind::Constant || ctx_.category() == kNumberFormats) return std::nullopt;
    return planned_number(plain_number(value), plan);
}

std::optional<Converter::PlannedNumber> Converter::planned_number(std::optional<double> x, const PairPlan& plan) {
    if (!x || !std::isfinite(*x)) return std::nullopt;
    const std::optional<double> y = by_constant(plan.factor, plan.reciprocal, *x);
    if (!y) return std::nullopt;
    leave_as_planned(plan.walk ? y : std::nullopt);
    return PlannedNumber{*y, plan.reciprocal};
}

std::optional<ConversionResult> Converter::Planned(Value value, std::string_view from, std::string_view to) {
    if (ctx_.category() == kNumberFormats) return std::nullopt;
    const std::optional<double> plain = plain_number(value);
    if (!plain || !plan_key(from, to)) return std::nullopt;
    const auto it = plans_.find(std::string_view(key_));
    if (it == plans_.end()) return std::nullopt;
    return apply_plan(Plan(it->second), *plain, std::move(value), from, to);
}

ConversionResult Converter::Convert(Value value, std::string_view from, std::string_view to, Explanation* explanation) {
    const Request request(*this);
    const bool number_formats = ctx_.category() == kNumberFormats;
    // A plain number with a pair seen before: what the pair did then, it does now.
    const std::optional<double> plain = number_formats ? std::nullopt : plain_number(value);
    const double x = plain.value_or(0);
    const bool keyed = plain && plan_key(from, to);
    // A front end's request shares its keys with the conversions its steps run: only what the
    // walk answered holds for both.
    const bool front = depth_ == 1 && front_ != nullptr;
    if (keyed && !explanation)
        if (const auto it = plans_.find(std::string_view(key_)); it != plans_.end())
            if (!front || it->second.road == Road::Walk || it->second.road == Road::Temperature)
                if (std::optional<ConversionResult> r = apply_plan(Plan(it->second), x, value, from, to)) return *r;
    const bool plain_value = plain && std::isfinite(x);

    Trace trace(explanation);
    if (!number_formats)
        if (std::optional<ConversionResult> radix = radix_conversion(table_, ctx_, value, from, to, trace)) {
            full_.reset();
            scale_note_.clear();
            trace.verdict(radix->ok);
            radix->value_read = ValueRead::Digits;
            // Digits refused are also told as the text reads as a number ("abc": no number).
            radix->value_reading = read_of_value(table_, ctx_, value, from).reading;
            if (!radix->ok) radix->failure_kind = FailureKind::NumberFormat;
            return std::move(*radix);
        }
    // How the value reads, before a power of ten is taken as its number.
    ReadOfValue read = plain_value ? ReadOfValue{} : read_of_value(table_, ctx_, value, from);
    if (!value.is_number() && !number_formats)
        if (const std::optional<double> n = read_notation(value.text())) value = *n;
    full_.reset();
    ConversionResult result = walk(table_, ctx_, value, from, to, trace, full_);
    // What comes after the walk is the same for every value only when the walk failed on the names.
    const bool plannable = result.ok || result.failure == Failure::Names;
    bool scale_answered = false;
    if (!result.ok)
        after_failed_walk(value, from, to, trace, result, explanation, scale_answered);
    else if (!in_scale_)
        scale_note_.clear();
    trace.verdict(result.ok);
    result.plain_value = plain_value;
    result.value_read = read.kind;
    result.value_reading = std::move(read.reading);
    result.failure_kind = failure_kind_of(result, value, from, to);
    // The key again: a scale's own legs have used it meanwhile.
    if (keyed && plannable && (!front || result.road == Road::Walk || result.road == Road::Temperature) &&
        plan_key(from, to))
        keep_plan(result, x, scale_answered);
    return result;
}

ConversionResult Converter::Run(const FrontSteps& steps, Value value, std::string_view from, std::string_view to) {
    const FrontSteps* outer = front_;
    front_ = &steps;
    ConversionResult result = Convert(std::move(value), from, to);
    front_ = outer;
    return result;
}

ConversionResult Converter::ConvertByDimensionOnly(Value value, std::string_view from, std::string_view to) {
    const Request request(*this);
    Trace trace(nullptr);
    if (!value.is_number() && ctx_.category() != kNumberFormats)
        if (const std::optional<double> n = read_notation(value.text())) value = *n;
    return after_walk(table_, ctx_, value, from, to, trace, {" 0", false});
}

// The first step's result goes on at double precision: through its fifteen-digit text the
// chain would lose up to half a unit in the fifteenth digit (1 mach showed as 331.459999999999 m/s).
double Converter::last_number(const std::string& text) const { return full_ ? *full_ : LeadingNumber(text); }

std::string Converter::GetResult2(Value t1, std::string_view c2, std::string_view cA, double cf, std::string_view cB,
                                  std::string_view c4, std::string_view cr) {
    const Request request(*this);
    const bool side2 = c2.find(cr) != std::string_view::npos;
    if (cB.find(' ') != std::string_view::npos && !cB.empty()) cB.remove_suffix(1);
    if (!side2) {
        const std::string r = GetResult(t1, c2, cA);
        return GetResult(last_number(r) * cf, cB, c4);
    }
    const std::string r = GetResult(t1, c2, cB);
    return GetResult(last_number(r) / cf, cA, c4);
}

std::string Converter::getM3PerS(Value value, std::string_view unit) {
    const Request request(*this);
    std::string r = GetResult(value, unit, "m^3/s");
    // Litres a second, the discharge chain's first bridge, reach what m^3/s alone does not.
    const EquivalenceRule& litres = kDischargeRules[0];
    if (LeadingNumber(r) == 0)
        r = GetResult2(value, unit, litres.named, litres.factor, litres.compound, "m^3/s", litres.marker);
    return r;
}

std::string Converter::getmuKgMS(Value value, std::string_view unit) {
    const Request request(*this);
    std::string r = GetResult(value, unit, "kg/m-s");
    for (const EquivalenceRule& s : std::span(kViscosityRules).first(kDynamicViscosityRules)) {
        if (LeadingNumber(r) != 0) break;
        r = GetResult2(value, unit, s.named, s.factor, s.compound, "kg/m-s", s.marker);
    }
    return r;
}

}  // namespace velmora::engine
