// convert and batch: the engine's conversion, its result text verbatim.
#include <chrono>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>

#include "cli/json_output.h"
#include "cli/verbs.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/explain.h"
#include "engine/notation.h"
#include "engine/number_text.h"
#include "engine/compared_texts.h"
#include "engine/unit_table.h"
#include "engine/value_reading.h"
#include "reference/saved_conversions.h"

namespace velmora::cli {
namespace {

using engine::kNumberFormats;

// The texts the window would hold, for the number-format path and messages.
class CliContext : public engine::FixedContext {
public:
    explicit CliContext(std::ostream& err) : err_(err) {}
    void show_message(std::string_view text) override {
        engine::FixedContext::show_message(text);
        err_ << "message: " << text << '\n';
    }

private:
    std::ostream& err_;
};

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

}  // namespace

int Convert(const ParsedArgs& p, Io& io) {
    if (p.positional.size() != 3) return UsageError("convert", "needs VALUE FROM TO", io.err);
    const auto category = resolve_category("convert", p, io);
    if (!category) return kUsage;
    const std::string_view value = p.positional[0], from = p.positional[1], to = p.positional[2];
    const bool number_formats = *category == kNumberFormats;

    engine::UnitTable table;
    const reference::RatesInUse rates = LoadRates(table, io.env);
    CliContext ctx(io.err);
    ctx.set_category(*category);
    ctx.set_texts(std::string(value), std::string(from), std::string(to));
    engine::Converter conv(table, ctx);
    const auto scale_settings = ReadScaleOptions("convert", p, conv, io.err);
    if (!scale_settings) return kUsage;
    conv.set_scale_settings(*scale_settings);
    conv.set_by_dimension(true);
    // The explanation is what this very conversion recorded on its way.
    const bool explain = (p.has("--explain") || p.has("--json")) && !number_formats;
    engine::Explanation steps;
    const engine::ConversionResult result = conv.Convert(value, from, to, explain ? &steps : nullptr);
    const std::string& scale = conv.scale_note();

    // A scale reads its value whole ("4/0" AWG): no note on how the number was read.
    const std::string note =
        number_formats || (!scale.empty() && result.ok) ? std::string() : ValueWarning(value);
    if (!note.empty()) io.err << "velmora-cli: value \"" << value << "\": " << note << '\n';
    if (!scale.empty() && !result.ok && !p.has("--explain") && !p.has("--json"))
        io.err << "velmora-cli: " << scale << '\n';

    std::vector<std::string> explanation;
    if (explain) explanation = engine::ExplanationLines(table, steps);
    if (explain && touches_currencies(table, steps))
        explanation.push_back("rates: " + reference::DescribeRatesInUse(rates));
    if (p.has("--explain"))
        for (const std::string& line : explanation) io.err << line << '\n';
    if (!result.ok) {
        const std::string why = explain ? engine::FailureReason(table, steps) : WhyFailed(table, *category, value, from, to);
        io.err << "velmora-cli: " << why << '\n';
    }

    if (p.has("--json")) {
        nlohmann::ordered_json j;
        j["input"] = {{"value", value}, {"from", from}, {"to", to}, {"category", *category}};
        j["result"] = result.text;
        j["number"] = result.ok && !number_formats ? nlohmann::ordered_json(engine::LeadingNumber(result.text))
                                                   : nlohmann::ordered_json(nullptr);
        j["ok"] = result.ok;
        j["explanation"] = explanation;
        j["warnings"] = note.empty() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::array({note});
        j["rates"] = RatesJson(rates);
        if (!scale.empty()) j["scale"] = scale;
        WriteJson(j, io.out);
    } else {
        io.out << result.text << '\n';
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

int Batch(const ParsedArgs& p, Io& io) {
    if (!p.positional.empty()) return UsageError("batch", "reads its conversions from standard input", io.err);
    const auto category = resolve_category("batch", p, io);
    if (!category) return kUsage;
    const bool number_formats = *category == kNumberFormats;

    engine::UnitTable table;
    LoadRates(table, io.env);
    CliContext ctx(io.err);
    ctx.set_category(*category);
    engine::Converter conv(table, ctx);
    const auto scale_settings = ReadScaleOptions("batch", p, conv, io.err);
    if (!scale_settings) return kUsage;
    conv.set_scale_settings(*scale_settings);
    // A batch repeats its unit pairs: each pair the walk cannot convert is read by
    // dimension once (the table stays as it is for the whole batch).
    std::unordered_map<std::string, engine::DimensionalReading> readings;
    std::string key;

    std::string line;
    std::string buffer;
    buffer.reserve(1 << 16);
    long long number = 0;
    bool any_failed = false;
    // Reasons wait with the results before them, so a failing line costs no write of its own.
    std::string reasons;
    const auto flush = [&] {
        io.out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        buffer.clear();
        io.out.flush();
        io.err.write(reasons.data(), static_cast<std::streamsize>(reasons.size()));
        reasons.clear();
    };
    while (std::getline(io.in, line)) {
        ++number;
        if (number == 1) SkipByteOrderMark(line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::optional<BatchLine> fields = SplitBatchLine(line);
        if (!fields) {
            flush();  // the warning follows the lines before it
            io.err << "velmora-cli: line " << number << ": expected VALUE<TAB>FROM<TAB>TO\n";
            buffer += '\n';
            any_failed = true;
            continue;
        }
        const auto [value, from, to] = *fields;
        if (number_formats) ctx.set_texts(std::string(value), std::string(from), std::string(to));
        engine::ConversionResult result = conv.Convert(value, from, to);
        const std::string& scale = conv.scale_note();
        if (!number_formats) {
            // A scale reads its value whole ("4/0" AWG).
            const std::string note = !scale.empty() && result.ok ? std::string() : ValueWarning(value);
            if (!note.empty()) {
                flush();
                io.err << "velmora-cli: line " << number << ": value \"" << value << "\": " << note << '\n';
            }
            if (!scale.empty() && !result.ok) {
                flush();
                io.err << "velmora-cli: line " << number << ": " << scale << '\n';
            }
        }
        if (!result.ok && scale.empty()) {
            std::string why;
            const std::string* reason = &why;
            if (!number_formats) {
                key.assign(from).append(1, '\t').append(to);
                auto it = readings.find(key);
                if (it == readings.end())
                    it = readings.emplace(key, engine::ReadConversion(table, from, to, false)).first;
                const engine::DimensionalReading& d = it->second;
                // A pair that does not read needs no value to say why, unless the value is the reason.
                if (!d.ok && engine::WithPowerOfTen(value).read()) reason = &d.reason;
                else result = engine::ApplyDimensionalReading(value, d, &why);
            } else {
                why = WhyFailed(table, *category, value, from, to);
            }
            if (!result.ok) {
                reasons += "velmora-cli: line ";
                reasons += std::to_string(number);
                reasons += ": ";
                reasons += *reason;
                reasons += '\n';
            }
        }
        any_failed = any_failed || !result.ok;
        buffer += result.text;
        buffer += '\n';
        if (buffer.size() >= (1 << 16) - 256) {
            flush();
            // Output that cannot be written ends the run: main names the reason.
            if (!io.out.flush()) return kUsage;
        }
    }
    flush();
    if (io.in.bad()) {
        io.err << "velmora-cli batch: error reading standard input\n";
        return kUsage;
    }
    return p.has("--strict") && any_failed ? kFailed : kSuccess;
}

}  // namespace velmora::cli
