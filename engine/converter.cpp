#include "engine/converter.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/grammar.h"
#include "engine/number_formats.h"
#include "engine/number_text.h"
#include "engine/temperature.h"

namespace velmora::engine {
namespace {

constexpr std::string_view kNumberFormats = "Number formats";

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

int count_non_empty(const TokenList& list) {
    int n = 0;
    for (int i = 0; i < list.count; ++i)
        if (!list.tokens[i].empty()) ++n;
    return n;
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
        const bool ok = pb.power.empty() ? from_power_ok && read_power(pa.power, to_power)
                                         : read_power(pb.power, to_power);
        if (!ok) {
            r.status = PairReading::Status::BadPower;
            return r;
        }
        r.to_name = without_first(b, pb.word);
        mb = 1 / std::pow(pb.value, to_power);
    } else {
        r.to_name = b;
    }
    // The power suffix ^2..^9 is read from the from token and stripped from both.
    std::string& fa = r.from_name;
    std::string& fb = r.to_name;
    const std::size_t n = fa.size();
    if (n >= 2 && fa[n - 2] == '^' && fa[n - 1] >= '2' && fa[n - 1] <= '9') {
        r.power = fa[n - 1] - '0';
        fa.resize(n - 2);
        fb.resize(fb.size() >= 2 ? fb.size() - 2 : 0);
    }
    if (a.empty()) {
        r.status = PairReading::Status::EmptyFrom;
        return r;
    }
    if (b.empty()) {
        r.status = PairReading::Status::MissingTo;
        return r;
    }
    if (!table.find_pair(fa, fb, r.place)) {
        const bool has_a = !table.places(fa).empty();
        const bool has_b = !table.places(fb).empty();
        r.status = !has_a ? PairReading::Status::UnknownFrom
                 : !has_b ? PairReading::Status::UnknownTo
                          : PairReading::Status::DifferentGroups;
        return r;
    }
    const double fs = table.factor(r.place.from_slot, r.place.group);
    const double ft = table.factor(r.place.to_slot, r.place.group);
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

ConversionResult Converter::number_format_pair(std::string_view a, std::string_view b) {
    const PairReading r = ReadPair(table_, a, b);
    if (r.status != PairReading::Status::Resolved && r.status != PairReading::Status::ZeroFactor)
        return {};  // no radices to convert between
    const double p = table_.factor(r.place.from_slot, r.place.group);
    const double q = table_.factor(r.place.to_slot, r.place.group);
    std::optional<std::string> digits = ConvertNumberFormat(ctx_.value_text(), p, q, ctx_);
    if (!digits) return {};
    return {std::move(*digits), true};
}

ConversionResult Converter::Convert(Value value, std::string_view from, std::string_view to) {
    ctx_.hide_status();
    const std::string from_upper = ToUpper(from);
    const std::string to_upper = ToUpper(to);
    const SplitExpression f = SplitUnitExpression(from_upper);
    const SplitExpression t = SplitUnitExpression(to_upper);

    if (ctx_.category() == kNumberFormats) {
        ConversionResult last;
        for (int i = 0; i < f.numerator.count; ++i) last = number_format_pair(f.numerator[i], t.numerator[i]);
        return last;
    }

    const std::optional<double> read = value.read();
    const double x = read.value_or(0);
    const bool has_value = read && std::isfinite(x);
    if (const char a = ScaleLetter(from_upper), b = ScaleLetter(to_upper); a && b) {
        std::optional<std::string> text = ConvertTemperature(x, a, b);
        if (!text) return {" 0", false};
        return {std::move(*text), has_value};
    }

    const ConversionResult failed{" 0", false};
    // More named units on the to side than the from side can pair with is no
    // conversion: answering with the paired part alone would be a wrong figure.
    // A from expression whose first token ran past the scan limit has none.
    if (f.numerator.count == 0 || count_non_empty(t.numerator) > f.numerator.count ||
        count_non_empty(t.denominator) > f.denominator.count)
        return failed;

    double product = 1;
    for (int i = 0; i < f.numerator.count; ++i) {
        const double factor = ReadPair(table_, f.numerator[i], t.numerator[i]).factor;
        if (factor == 0) return failed;
        product *= factor;
    }
    for (int i = 0; i < f.denominator.count; ++i) {
        const std::string_view a = f.denominator[i];
        const std::string_view b = t.denominator[i];
        const double factor = ReadPair(table_, a, b).factor;
        if (factor != 0) {
            product /= factor;
        } else if (a != b) {
            // Only the same text on both sides cancels; any other unresolved
            // denominator would leave a quotient unconverted.
            return failed;
        }
    }
    const double y = x * product;
    // Overflow, and a non-zero value whose result underflows to 0, are out of
    // range: no result, though the text is the " 0" of any failure.
    if (!has_value || !std::isfinite(y) || (y == 0 && x != 0)) return failed;
    return {NumberText(y), true};
}

std::string Converter::GetResult2(Value t1, std::string_view c2, std::string_view cA, double cf,
                                  std::string_view cB, std::string_view c4, std::string_view cr) {
    const bool side2 = c2.find(cr) != std::string_view::npos;
    if (cB.find(' ') != std::string_view::npos && !cB.empty()) cB.remove_suffix(1);
    if (!side2) {
        const std::string r = GetResult(t1, c2, cA);
        return GetResult(LeadingNumber(r) * cf, cB, c4);
    }
    const std::string r = GetResult(t1, c2, cB);
    return GetResult(LeadingNumber(r) / cf, cA, c4);
}

std::string Converter::getM3PerS(Value value, std::string_view unit) {
    std::string r = GetResult(value, unit, "m^3/s");
    if (LeadingNumber(r) == 0) r = GetResult2(value, unit, "Lit/s", 0.001, "m^3/s", "m^3/s", "^");
    return r;
}

std::string Converter::getmuKgMS(Value value, std::string_view unit) {
    struct Step {
        std::string_view cr, cA;
        double cf;
        std::string_view cB;
    };
    static constexpr Step kSteps[] = {
        {"^", "kg-m/s", 1, "N-s/m^2"}, {"/", "Poise", 1, "g/cm-s"},  {"^", "Poise", 0.1, "N-s/m^2"},
        {"-", "Poise", 0.1, "Pa-s"},   {"^", "kg/m-s", 1, "N-s/m^2"}, {"/", "Pa-s", 1, "kg/m-s"},
        {"/", "Pa-s", 1, "N-s/m^2"},
    };
    std::string r = GetResult(value, unit, "kg/m-s");
    for (const Step& s : kSteps) {
        if (LeadingNumber(r) != 0) break;
        r = GetResult2(value, unit, s.cA, s.cf, s.cB, "kg/m-s", s.cr);
    }
    return r;
}

}  // namespace velmora::engine
