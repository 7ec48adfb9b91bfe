// convert and batch: the engine's conversion, its result text verbatim.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "cli/json_output.h"
#include "cli/verbs.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/explain.h"
#include "engine/notation.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/text_match.h"
#include "engine/unit_list.h"
#include "engine/unit_table.h"
#include "engine/value_reading.h"
#include "engine/value_text.h"
#include "engine/wording.h"
#include "reference/saved_conversions.h"

namespace velmora::cli {
namespace {

using engine::kNumberFormats;

// The texts the window would hold, for the number-format path and messages.
class CliContext : public engine::FixedContext {
public:
    explicit CliContext(Output& err) : err_(err) {}
    void show_message(std::string_view text) override {
        engine::FixedContext::show_message(text);
        std::string line = "message: " + std::string(text) + '\n';
        if (holding_)
            held_ += line;
        else
            err_ << line;
    }
    // Messages wait until said or dropped: a conversion tried before the rates are read
    // shows its messages only when it stands.
    void hold() {
        holding_ = true;
        held_.clear();
    }
    void say_held() {
        err_ << held_;
        drop_held();
    }
    void drop_held() {
        holding_ = false;
        held_.clear();
    }

private:
    Output& err_;
    bool holding_ = false;
    std::string held_;
};

// The conversion convert and batch run, built one way for both: the unit table with the rates
// in effect, the context of the category and number options, the scale settings, and the
// conversion by dimension on. Held in one place, as the converter refers to the table and
// the context.
struct CliConverter {
    explicit CliConverter(Output& err) : ctx(err), conv(table, ctx) {}
    engine::UnitTable table;
    reference::RatesInUse rates;
    CliContext ctx;
    engine::Converter conv;
};

// nullptr after a usage error in the scale options, which it reports. Without rates, the
// table keeps the built-in currency group until LoadRates fills it.
std::unique_ptr<CliConverter> MakeConverter(std::string_view verb, const ParsedArgs& p, Io& io,
                                            const std::string& category, const ValueOptions& options,
                                            bool rates = true) {
    auto c = std::make_unique<CliConverter>(io.err);
    if (rates) c->rates = LoadRates(c->table, io.env, io.err);
    c->ctx.set_category(category);
    c->ctx.set_number_options(options.number);
    c->ctx.set_inch_fraction(options.inch_fraction);
    const auto scale_settings = ReadScaleOptions(verb, p, c->conv, io.err);
    if (!scale_settings) return nullptr;
    c->conv.set_scale_settings(*scale_settings);
    c->conv.set_by_dimension(true);
    return c;
}

// The --category of convert and batch: names the engine knows need no data;
// any other is looked up among the unit file's categories.
std::optional<std::string> resolve_category(std::string_view verb, const ParsedArgs& p, Io& io) {
    const auto wanted = p.value("--category");
    if (!wanted) return std::string();
    if (*wanted == kNumberFormats || *wanted == engine::kCurrencies) return std::string(*wanted);
    const auto folder = RequireDataFolder(io.env, io.err);
    if (!folder) return std::nullopt;
    return ResolveCategory(verb, *wanted, ReadCategoryNames(*folder), io.err);
}

// The result line: the result in several units or inch fractions when there is
// one, the engine's text otherwise, with the decimal comma when chosen.
std::string result_line(const engine::ConversionResult& r, const ValueOptions& o) {
    return engine::WithDecimalSeparator(r.written.empty() ? r.text : r.written, o.number);
}

struct BatchLine {
    std::string_view value;
    std::string_view from;
    std::string_view to;
};

// VALUE<TAB>FROM<TAB>TO, anything after a third tab ignored; nullopt with fewer than two tabs.
std::optional<BatchLine> SplitBatchLine(std::string_view l) {
    const std::size_t t1 = l.find('\t');
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : l.find('\t', t1 + 1);
    if (t2 == std::string_view::npos) return std::nullopt;
    const std::size_t t3 = l.find('\t', t2 + 1);
    return BatchLine{l.substr(0, t1), l.substr(t1 + 1, t2 - t1 - 1),
                     l.substr(t2 + 1, t3 == std::string_view::npos ? t3 : t3 - t2 - 1)};
}

// Whether a pair of the conversion names a currency: then the explanation says whose rates
// it used.
bool touches_currencies(const engine::UnitTable& table, const engine::Explanation& steps) {
    for (const engine::PairExplanation& p : steps.pairs)
        for (const std::string* name : {&p.reading.from_name, &p.reading.to_name})
            for (const auto& [group, slot] : table.places(*name))
                if (group == engine::kCurrencyGroup) return true;
    return false;
}

// Whether a value may be written with units: they take letters or marks, while "1000" and
// "2.5E3" carry none.
bool may_carry_units(std::string_view value) {
    return std::any_of(value.begin(), value.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || c == '\'' || c == '"' ||
               (engine::AsciiUpper(c) >= 'A' && engine::AsciiUpper(c) <= 'Z' && engine::AsciiUpper(c) != 'E');
    });
}

// Whether convert may try its conversion before reading the rates: a number, FROM and TO
// with no option that reads units or names the rates. The rates are then read only when
// that conversion fails or reaches a currency, which the rates file may rename or add.
bool may_try_before_rates(const ParsedArgs& p) {
    if (p.positional.size() != 3 || may_carry_units(p.positional[0])) return false;
    for (const std::string_view option : {"--category", "--json", "--explain", "--atmosphere", "--gas", "--impedance"})
        if (p.has(option)) return false;
    return true;
}

// Why a conversion that just failed gave no result, as the conversion records it;
// run again in a context of its own, so no message shows twice.
std::string WhyFailed(const engine::UnitTable& table, std::string_view category, std::string_view value,
                      std::string_view from, std::string_view to) {
    engine::FixedContext quiet{std::string(category)};
    quiet.set_texts(std::string(value), std::string(from), std::string(to));
    engine::Converter conv(table, quiet);
    conv.set_by_dimension(true);
    engine::Explanation steps;
    conv.Convert(value, from, to, &steps);
    return engine::FailureReason(table, steps);
}

// The reasons of failures that the names alone decide, kept by pair so that a failing pair
// repeated over many lines is explained once.
class KnownFailures {
public:
    void keep(std::string_view from, std::string_view to, std::string reason) {
        // A from-text holding the separator would make two pairs one key.
        if (from.find('\x1f') != std::string_view::npos) return;
        if (reasons_.size() >= 4096) reasons_.clear();
        reasons_.insert_or_assign(key(from, to), std::move(reason));
    }
    std::string why(const engine::UnitTable& table, std::string_view category, std::string_view value,
                    std::string_view from, std::string_view to) {
        if (from.find('\x1f') == std::string_view::npos)
            if (const auto it = reasons_.find(key(from, to)); it != reasons_.end()) return it->second;
        return WhyFailed(table, category, value, from, to);
    }

private:
    static std::string key(std::string_view from, std::string_view to) {
        std::string k(from);
        k += '\x1f';
        k += to;
        return k;
    }
    std::unordered_map<std::string, std::string> reasons_;
};

// The lines of an input as getline gives them, read a block at a time: a batch of short
// lines costs no call and no copy per line. A line is valid until the next call.
class LineReader {
public:
    explicit LineReader(Input& in) : in_(in), block_(1 << 16, '\0') {}

    bool next(std::string_view& line) {
        carry_.clear();
        bool carried = false;
        for (;;) {
            if (pos_ == end_ && !fill()) {
                line = carry_;
                return carried;
            }
            const char* start = block_.data() + pos_;
            const auto* newline = static_cast<const char*>(std::memchr(start, '\n', end_ - pos_));
            if (newline != nullptr) {
                const auto length = static_cast<std::size_t>(newline - start);
                pos_ += length + 1;
                if (!carried) {
                    line = std::string_view(start, length);
                } else {
                    carry_.append(start, length);
                    line = carry_;
                }
                return true;
            }
            // A line longer than what is left of the block goes on in the next one.
            carry_.append(start, end_ - pos_);
            carried = true;
            pos_ = end_;
        }
    }

private:
    // False at the end of the input, which is not read again (a terminal would wait).
    bool fill() {
        if (ended_) return false;
        pos_ = 0;
        end_ = in_.read(block_.data(), block_.size());
        ended_ = end_ == 0;
        return !ended_;
    }

    Input& in_;
    std::string block_;
    std::string carry_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};

// Whether a value carries its units ("5 ft 3 in", "60 mph * 2 h"), so that it needs no FROM.
bool carries_units(const engine::ValueReading& r) {
    return r.kind == engine::ValueReading::Kind::WithUnits || r.kind == engine::ValueReading::Kind::Quantity;
}

// VALUE<TAB>TO where VALUE carries its units: FROM is empty, and the conversion takes
// the value's own units. A value on a scale ("4/0 AWG", "35 API") gives its scale as FROM.
std::optional<BatchLine> SplitUnitsLine(std::string_view l, engine::Converter& conv) {
    const std::size_t t1 = l.find('\t');
    if (t1 == std::string_view::npos) return std::nullopt;
    const std::string_view value = l.substr(0, t1);
    if (carries_units(conv.ReadValue(value, {}))) return BatchLine{value, {}, l.substr(t1 + 1)};
    if (const auto scale = engine::SplitScaleValue(value))
        return BatchLine{scale->value, scale->scale, l.substr(t1 + 1)};
    return std::nullopt;
}

// One rule for convert, batch and calc, the window's: a value written with its own units
// converts from them, and a FROM that differs is not used. The units taken, or empty.
std::string units_taking_from(engine::Converter& conv, std::string_view value, std::string_view from) {
    if (engine::Trimmed(from).empty()) return {};
    // A value without letters or marks carries no units, told without a reading.
    if (!may_carry_units(value)) return {};
    const engine::ValueReading r = conv.ReadValue(value, from);
    if (r.kind != engine::ValueReading::Kind::WithUnits || r.clock || engine::SameUnits(from, r.units())) return {};
    return r.units();
}

std::string units_taking_from_note(const std::string& units, std::string_view from) {
    return "it carries its own units (" + units + "), which take the place of the from-unit \"" + std::string(from) +
           "\"";
}

// Whether the value's own warning already says why there is no result: every warning but
// that of a number read in part or of arithmetic on quantities, whose failure has a reason
// of its own.
bool value_says_why(const engine::ConversionResult& result, std::string_view note) {
    return !note.empty() && result.value_read != engine::ValueRead::Partial &&
           result.value_read != engine::ValueRead::Quantity;
}

}  // namespace

// What convert, batch and calc say about a value text on stderr, from the conversion's own
// reading of it: a part left unread, a form refused, or nothing.
std::string ValueWarning(const engine::ConversionResult& result, std::string_view value, std::string_view from) {
    using engine::FailureKind;
    const auto words = [](FailureKind kind, std::string reason = {}) {
        engine::FailureDetails details;
        details.reason = std::move(reason);
        return engine::WordFailure(kind, engine::Audience::Cli, details);
    };
    if (const FailureKind kind = engine::ValueFailure(value);
        kind == FailureKind::NoValue || kind == FailureKind::ValueBeyondRange)
        return words(kind);
    // A number and nothing else (a power of ten "2.5x10^5" too) has no reading of its own.
    if (!result.value_reading) return {};
    const engine::ValueReading& r = *result.value_reading;
    if (r.kind == engine::ValueReading::Kind::Quantity) {
        if (engine::Trimmed(from).empty()) return {};
        return "it carries its own units, so the from-unit \"" + std::string(from) + "\" is not used";
    }
    if (r.kind == engine::ValueReading::Kind::WithUnits) {
        if (engine::Trimmed(from).empty() || engine::SameUnits(from, r.units()) || r.clock) return {};
        if (r.parts.size() > 1)
            return "it carries its own units (" + r.units() + "), so the from-unit \"" + std::string(from) +
                   "\" is not used: no result";
        return r.note;
    }
    if (r.kind == engine::ValueReading::Kind::NoNumber) return words(FailureKind::NoNumber, r.note);
    if (r.kind == engine::ValueReading::Kind::Refused) return words(FailureKind::ValueRefused, r.note);
    return engine::ValueNote(r);
}

// --decimal-comma and --fraction N, as convert, batch and calc read them; nullopt after a usage error.
std::optional<ValueOptions> ReadValueOptions(std::string_view verb, const ParsedArgs& p, Output& err) {
    ValueOptions o;
    o.number.decimal_comma = p.has("--decimal-comma");
    if (const auto f = p.value("--fraction")) {
        const char* end = f->data() + f->size();
        const auto r = std::from_chars(f->data(), end, o.inch_fraction);
        if (r.ec != std::errc{} || r.ptr != end || !engine::IsInchFraction(o.inch_fraction)) {
            UsageError(verb, "--fraction needs 2, 4, 8, 16, 32 or 64", err);
            return std::nullopt;
        }
    }
    return o;
}

int Convert(const ParsedArgs& p, Io& io) {
    if (p.positional.size() != 3 && p.positional.size() != 2)
        return UsageError("convert", "needs VALUE FROM TO, or a VALUE written with its units and TO", io.err);
    const auto category = resolve_category("convert", p, io);
    if (!category) return kUsage;
    const auto options = ReadValueOptions("convert", p, io.err);
    if (!options) return kUsage;
    const bool number_formats = *category == kNumberFormats;

    // Reading and checking the rates is most of a one-conversion run: a conversion that can
    // go without them is tried first.
    const bool try_first = may_try_before_rates(p);
    const auto converter = MakeConverter("convert", p, io, *category, *options, !try_first);
    if (!converter) return kUsage;
    engine::UnitTable& table = converter->table;
    const reference::RatesInUse& rates = converter->rates;
    CliContext& ctx = converter->ctx;
    engine::Converter& conv = converter->conv;

    std::string_view value = p.positional[0];
    std::string units;  // VALUE TO: the units the value is written with stand for FROM
    if (p.positional.size() == 2) {
        const engine::ValueReading r = number_formats ? engine::ValueReading{} : conv.ReadValue(value, {});
        // A value on a scale ("4/0 AWG", "35 API"): the scale stands for FROM.
        const auto scale = carries_units(r) || number_formats ? std::nullopt : engine::SplitScaleValue(value);
        if (scale) {
            value = scale->value;
            units = scale->scale;
        } else if (!carries_units(r)) {
            if (r.kind == engine::ValueReading::Kind::Refused)
                io.err << "velmora-cli: value \"" << value << "\": " << r.note << '\n';
            return UsageError("convert",
                              "needs VALUE FROM TO; only a VALUE written with its units (\"5 ft 3 in\") "
                              "stands for VALUE FROM",
                              io.err);
        }
        if (!scale && r.kind == engine::ValueReading::Kind::WithUnits) units = r.units();
    }
    const std::string taken =
        p.positional.size() == 2 || number_formats ? std::string() : units_taking_from(conv, value, p.positional[1]);
    const std::string_view from = p.positional.size() == 2 ? std::string_view(units)
                                  : taken.empty()          ? p.positional[1]
                                                           : std::string_view(taken);
    const std::string_view to = p.positional.back();
    ctx.set_texts(std::string(value), std::string(from), std::string(to));

    // The explanation is what this very conversion recorded on its way.
    const bool explain = (p.has("--explain") || p.has("--json")) && !number_formats;
    engine::Explanation steps;
    engine::ConversionResult result;
    // Whether the names reach a currency, so that the age of the rates is said.
    std::optional<bool> names_reach_currencies;
    const auto reach_currencies = [&] {
        if (!names_reach_currencies)
            names_reach_currencies = touches_currencies(table, engine::ExplainConversion(table, *category, from, to));
        return *names_reach_currencies;
    };
    if (try_first) {
        // Nothing is said before the conversion: read now, the rates' problems come first as
        // they would have.
        ctx.hold();
        result = conv.Convert(value, from, to, &steps);
        if (result.ok && !touches_currencies(table, steps) && !reach_currencies()) {
            ctx.say_held();
        } else {
            ctx.drop_held();
            converter->rates = LoadRates(table, io.env, io.err);
            names_reach_currencies.reset();
            steps.clear();
            result = conv.Convert(value, from, to, &steps);
        }
    } else {
        result = conv.Convert(value, from, to, &steps);
    }
    const std::string& scale = conv.scale_note();
    // Two number formats convert as radices in any category: the result is digits.
    const bool digits = number_formats || result.digits;

    // A scale reads its value whole ("4/0" AWG): no note on how the number was read.
    std::string note = digits || result.plain_value || (!scale.empty() && result.ok)
                           ? std::string()
                           : ValueWarning(result, value, from);
    if (note.empty() && !taken.empty()) note = units_taking_from_note(taken, p.positional[1]);
    if (!note.empty()) io.err << "velmora-cli: value \"" << value << "\": " << note << '\n';
    // A scale's refusal is the reason: said once.
    const bool scale_said = !scale.empty() && !result.ok && !p.has("--explain") && !p.has("--json");
    if (scale_said) io.err << "velmora-cli: " << scale << '\n';
    // As other converters print it: the result is k / value, not value x k.
    if (result.reciprocal) io.err << "velmora-cli: reciprocal conversion\n";

    std::vector<std::string> explanation;
    if (explain) explanation = engine::ExplanationLines(table, steps);
    if (explain && touches_currencies(table, steps))
        explanation.push_back("rates: " + reference::DescribeRatesInUse(rates));
    if (p.has("--explain"))
        for (const std::string& line : explanation) io.err << line << '\n';
    if (!result.ok && !scale_said && (!taken.empty() || !value_says_why(result, note))) {
        io.err << "velmora-cli: " << engine::FailureReason(table, steps) << '\n';
    }

    if (result.ok && !number_formats && (*category == engine::kCurrencies || reach_currencies()))
        if (const std::string old = OldRatesLine(rates); !old.empty()) io.err << old << '\n';

    if (p.has("--json")) {
        nlohmann::ordered_json j;
        j["input"] = {{"value", value}, {"from", from}, {"to", to}, {"category", *category}};
        j["result"] = result_line(result, *options);
        j["number"] = result.ok && !digits ? nlohmann::ordered_json(engine::LeadingNumber(result.text))
                                           : nlohmann::ordered_json(nullptr);
        j["ok"] = result.ok;
        if (result.reciprocal) j["reciprocal"] = true;
        j["explanation"] = explanation;
        j["warnings"] = note.empty() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::array({note});
        j["rates"] = RatesJson(rates);
        if (!scale.empty()) j["scale"] = scale;
        WriteJson(j, io.out);
    } else {
        io.out << result_line(result, *options) << '\n';
    }
    if (const auto log = p.value("--log"); log && result.ok) {
        reference::SavedConversion c;
        c.time = reference::LocalTimeText(std::chrono::system_clock::now());
        c.category = *category;
        c.value = std::string(value);
        c.from = std::string(from);
        c.to = std::string(to);
        c.result = result.text;
        if (!AppendLog(*log, c, io.err)) return kUsage;
    }
    return result.ok ? kSuccess : kFailed;
}

namespace {

// The plans of the pairs a batch met last, by their texts: a file of conversions repeats a few
// pairs, and a pair found here costs two short comparisons instead of the plans' key.
class RecentPairs {
public:
    engine::Converter::PairPlan plan_of(engine::Converter& conv, std::string_view from, std::string_view to) {
        // FNV-1a over both texts; each pair has two places, so that two pairs rarely take
        // turns at one.
        std::uint32_t h = 2166136261u;
        for (const std::string_view text : {from, to})
            for (const char c : text) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
        const engine::Converter::PlansGeneration generation = conv.plans_generation();
        Slot* places[] = {&slots_[h % kSlots], &slots_[(h >> 16) % kSlots]};
        for (Slot* slot : places)
            if (slot->known && slot->generation == generation && slot->from == from && slot->to == to)
                return slot->plan;
        const engine::Converter::PairPlan plan = conv.PlanOf(from, to);
        // Only what the plans know: a pair not yet converted is asked again next time.
        if (plan.kind == engine::Converter::PairPlan::Kind::Unknown) return plan;
        Slot& slot = places[0]->known && !places[1]->known ? *places[1] : *places[0];
        slot.known = true;
        slot.generation = conv.plans_generation();
        slot.from.assign(from);
        slot.to.assign(to);
        slot.plan = plan;
        return plan;
    }

private:
    static constexpr std::size_t kSlots = 256;
    struct Slot {
        bool known = false;
        engine::Converter::PlansGeneration generation;
        std::string from, to;
        engine::Converter::PairPlan plan;
    };
    std::array<Slot, kSlots> slots_;
};

}  // namespace

int Batch(const ParsedArgs& p, Io& io) {
    if (!p.positional.empty()) return UsageError("batch", "reads its conversions from standard input", io.err);
    const auto category = resolve_category("batch", p, io);
    if (!category) return kUsage;
    const bool number_formats = *category == kNumberFormats;
    const auto options = ReadValueOptions("batch", p, io.err);
    if (!options) return kUsage;

    const auto converter = MakeConverter("batch", p, io, *category, *options);
    if (!converter) return kUsage;
    const engine::UnitTable& table = converter->table;
    CliContext& ctx = converter->ctx;
    engine::Converter& conv = converter->conv;

    LineReader lines(io.in);
    std::string_view line;
    std::string buffer;
    buffer.reserve(1 << 16);
    engine::Explanation steps;
    KnownFailures known;
    RecentPairs recent;
    long long number = 0;
    bool any_failed = false;
    // Reasons wait with the results before them, so a failing line costs no write of its own.
    std::string reasons;
    const auto flush = [&] {
        io.out.write(buffer);
        buffer.clear();
        io.out.flush();
        io.err.write(reasons);
        reasons.clear();
    };
    // Ends the line's result; false when output can no longer be written, which ends the run
    // (main names the reason).
    const auto end_line = [&] {
        buffer += '\n';
        if (buffer.size() < (1 << 16) - 256) return true;
        flush();
        return io.out.flush();
    };
    while (lines.next(line)) {
        ++number;
        if (number == 1) line = WithoutByteOrderMark(line);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::optional<BatchLine> fields = SplitBatchLine(line);
        // VALUE<TAB>TO: a value written with its units needs no FROM.
        if (!fields && !number_formats) fields = SplitUnitsLine(line, conv);
        if (!fields) {
            flush();  // the warning follows the lines before it
            io.err << "velmora-cli: line " << number << ": expected VALUE<TAB>FROM<TAB>TO\n";
            buffer += '\n';
            any_failed = true;
            continue;
        }
        const auto [value, given_from, to] = *fields;
        // A plain number through a pair whose plan is one constant: its number is written
        // straight into the output, without a result text of its own.
        if (!number_formats && !options->number.decimal_comma)
            if (const auto planned = conv.PlanNumber(value, recent.plan_of(conv, given_from, to))) {
                if (planned->reciprocal) {
                    flush();
                    io.err << "velmora-cli: line " << number << ": reciprocal conversion\n";
                }
                engine::AppendNumberText(buffer, planned->number);
                if (!end_line()) return kUsage;
                continue;
            }
        const std::string taken = number_formats ? std::string() : units_taking_from(conv, value, given_from);
        const std::string_view from = taken.empty() ? given_from : std::string_view(taken);
        if (number_formats) ctx.set_texts(std::string(value), std::string(from), std::string(to));
        // A pair converted before answers from its plan; any other conversion records its
        // steps, which give the reason should it fail.
        std::optional<engine::ConversionResult> planned = conv.Planned(value, from, to);
        steps.clear();
        engine::ConversionResult result = planned ? std::move(*planned) : conv.Convert(value, from, to, &steps);
        const std::string& scale = conv.scale_note();
        const bool digits = number_formats || result.digits;
        // A scale reads its value whole ("4/0" AWG).
        std::string note = digits || result.plain_value || (!scale.empty() && result.ok)
                               ? std::string()
                               : ValueWarning(result, value, from);
        if (note.empty() && !taken.empty()) note = units_taking_from_note(taken, given_from);
        if (!digits) {
            if (!note.empty()) {
                flush();
                io.err << "velmora-cli: line " << number << ": value \"" << value << "\": " << note << '\n';
            }
            if (!scale.empty() && !result.ok) {
                flush();
                io.err << "velmora-cli: line " << number << ": " << scale << '\n';
            }
            if (result.reciprocal) {
                flush();
                io.err << "velmora-cli: line " << number << ": reciprocal conversion\n";
            }
        }
        if (!result.ok && scale.empty() && (!taken.empty() || !value_says_why(result, note))) {
            reasons += "velmora-cli: line ";
            reasons += std::to_string(number);
            reasons += ": ";
            std::string why =
                planned ? known.why(table, *category, value, from, to) : engine::FailureReason(table, steps);
            reasons += why;
            reasons += '\n';
            // A failure of the names alone reads the same for every value.
            if (!planned && result.plain_value && result.failure == engine::Failure::Names)
                known.keep(from, to, std::move(why));
        }
        any_failed = any_failed || !result.ok;
        if (result.written.empty() && !options->number.decimal_comma)
            buffer += result.text;
        else
            buffer += result_line(result, *options);
        if (!end_line()) return kUsage;
    }
    flush();
    if (io.in.bad()) {
        io.err << "velmora-cli batch: error reading standard input\n";
        return kUsage;
    }
    return p.has("--strict") && any_failed ? kFailed : kSuccess;
}

}  // namespace velmora::cli
