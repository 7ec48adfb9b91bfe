#include "engine/dimensional.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ascii_case.h"
#include "engine/kept_readings.h"
#include "engine/notation.h"
#include "engine/number_text.h"
#include "engine/symbols.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

// The products a side may read as, at most: past it the expression is refused as
// having too many readings.
constexpr std::size_t kMaxCombinations = 1024;

struct TermReadings {
    std::string text;
    int power = 1;
    // The first readings, and all of them: a name written in mixed case that is an
    // SI symbol reads first as that symbol, any other first case-blind.
    std::vector<Candidate> first;
    std::vector<Candidate> all;  // filled by complete()
    bool complete = false;
    bool compound = false;  // one of several terms
    const std::vector<Candidate>& tier(int t) const { return t == 0 ? first : all; }
};

struct SideReading {
    std::string text;
    std::vector<TermReadings> terms;
    std::string reason;  // empty when every term has a reading
};

bool mixed_case(std::string_view s) {
    bool upper = false, lower = false;
    for (char c : s) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lower = lower || (c >= 'a' && c <= 'z');
    }
    return upper && lower;
}

bool is_pound(std::string_view upper) {
    return upper == "LB" || upper == "LBS" || upper == "POUND" || upper == "POUNDS";
}

void append_unique(std::vector<Candidate>& to, const std::vector<Candidate>& from) {
    for (const Candidate& c : from) {
        bool seen = false;
        for (const Candidate& o : to)
            seen = seen || (o.quantity.dimension == c.quantity.dimension &&
                            std::fabs(o.quantity.factor - c.quantity.factor) <= 1E-12 * std::fabs(o.quantity.factor));
        if (!seen) to.push_back(c);
    }
}

std::string quoted(std::string_view s) { return QuotedName(s); }

// All readings of a term, after the case-blind ones in `first`.
void complete(const UnitTable& table, TermReadings& t) {
    if (t.complete) return;
    t.complete = true;
    std::vector<Candidate> symbols;
    SymbolReadings(t.text, symbols);
    for (Candidate& c : symbols) c.quantity = Quantity{}.times(c.quantity, t.power);
    if (mixed_case(t.text) && !symbols.empty()) {
        t.all = symbols;
        append_unique(t.all, t.first);
        t.first = std::move(symbols);
    } else {
        t.all = t.first;
        append_unique(t.all, symbols);
    }
    // In a compound that agrees only so, a pound is a pound-force: pounds per
    // square inch, lb-ft.
    if (t.compound && is_pound(ToUpper(t.text)))
        for (const auto& [g, s] : table.places("LBF"))
            if (const auto q = SlotQuantity(table, g, s))
                append_unique(t.all, {{Quantity{}.times(*q, t.power), GroupQuantityName(g)}});
}

// A term that starts with a positive number: the number alone, or the number times the
// one reading of the unit after it; nullopt for any other term.
std::optional<Candidate> count_term(const UnitTable& table, std::string_view text, int power) {
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    std::size_t end = 0;
    while (end < text.size() && ((text[end] >= '0' && text[end] <= '9') || text[end] == '.')) ++end;
    const std::optional<double> count = StrictValue(text.substr(0, end));
    if (!count || !(*count > 0) || !std::isfinite(*count)) return std::nullopt;
    Quantity q{*count, {}};
    std::string_view what = "count";
    if (end < text.size()) {
        std::vector<Candidate> unit;
        CaseBlindReadings(table, ToUpper(text.substr(end)), unit);
        if (unit.size() != 1) return std::nullopt;
        q = q.times(unit[0].quantity);
        what = unit[0].what;
    }
    return Candidate{Quantity{}.times(q, power), what};
}

SideReading read_side(const UnitTable& table, std::string_view expression, bool nearest) {
    SideReading side;
    side.text = std::string(expression);
    const ParsedExpression parsed = ParseExpression(NormaliseNotation(expression),
                                                    [&](std::string_view upper) { return IsKnownName(table, upper); });
    if (!parsed.error.empty()) {
        side.reason = quoted(expression) + ": " + parsed.error;
        return side;
    }
    const bool compound = parsed.terms.size() > 1;
    // A degree beside a scale letter is a temperature written in a way no name here
    // reads ("deg. F"): read by dimension it would be an angle times an interval.
    for (std::size_t i = 0; i + 1 < parsed.terms.size(); ++i) {
        if (parsed.terms[i].text.empty() || AsciiUpper(parsed.terms[i].text.front()) != 'D') continue;
        const std::string deg = ToUpper(parsed.terms[i].text);
        const std::string scale = ToUpper(parsed.terms[i + 1].text);
        const bool degree = deg == "DEG" || deg == "DEGS" || deg == "DEGREE" || deg == "DEGREES";
        const bool letter = scale == "C" || scale == "F" || scale == "K" || scale == "R" || ScaleOfName(scale) != 0;
        if (degree && letter && parsed.terms[i].power == parsed.terms[i + 1].power) {
            side.reason = quoted(expression) + ": \"" + parsed.terms[i].text + "\" and \"" + parsed.terms[i + 1].text +
                          "\" name no temperature this program reads (write degF, deg F or \xC2\xB0"
                          "F)";
            return side;
        }
    }
    for (const Term& term : parsed.terms) {
        TermReadings t;
        t.text = term.text;
        t.power = term.power;
        t.compound = compound;
        // A count written in the expression (L/100 km, kWh/100km): a pure number, or one
        // glued to the unit it counts.
        if (const std::optional<Candidate> counted = count_term(table, term.text, term.power)) {
            t.first = {*counted};
            t.all = t.first;
            t.complete = true;
            side.terms.push_back(std::move(t));
            continue;
        }
        std::vector<Candidate> blind;
        // A word whose exact case names its unit reads as that unit alone.
        const std::string_view exact = ExactCaseName(term.text);
        CaseBlindReadings(table, exact.empty() ? ToUpper(term.text) : std::string(exact), blind);
        for (Candidate& c : blind) c.quantity = Quantity{}.times(c.quantity, term.power);
        t.first = std::move(blind);
        if (!exact.empty() && !t.first.empty()) {
            t.all = t.first;
            t.complete = true;
        }
        // The other readings wait until the first ones fail, unless the case as written
        // asks for the SI symbol first or nothing read case-blind.
        if (mixed_case(term.text) || t.first.empty()) complete(table, t);
        if (t.complete && t.all.empty()) {
            // The nearest names cost a search: only a reason someone reads names them.
            const std::vector<std::string> near = nearest ? NearestNames(table, term.text) : std::vector<std::string>{};
            side.reason = "unknown unit " + quoted(term.text);
            for (std::size_t i = 0; i < near.size(); ++i) side.reason += (i == 0 ? " (nearest: " : ", ") + near[i];
            if (!near.empty()) side.reason += ")";
            return side;
        }
        side.terms.push_back(std::move(t));
    }
    return side;
}

void complete(const UnitTable& table, SideReading& side) {
    for (TermReadings& t : side.terms) complete(table, t);
}

// Every product of one reading per term at a tier; the index of a product spells its
// choices in mixed radix. Empty when some term has no reading at the tier or past the cap.
std::vector<Quantity> combinations(const SideReading& side, int tier) {
    std::size_t n = 1;
    for (const TermReadings& t : side.terms) {
        n *= t.tier(tier).size();
        if (n == 0 || n > kMaxCombinations) return {};
    }
    std::vector<Quantity> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t rest = i;
        Quantity q;
        for (const TermReadings& t : side.terms) {
            const auto& list = t.tier(tier);
            q = q.times(list[rest % list.size()].quantity);
            rest /= list.size();
        }
        out[i] = q;
    }
    return out;
}

// The readings a product took, each "C as electric charge", for the names that have more
// than one; added to out.
void chosen_readings(const SideReading& side, int tier, std::size_t index, std::vector<std::string>& out) {
    for (const TermReadings& t : side.terms) {
        const auto& list = t.tier(tier);
        if (list.size() > 1) out.push_back(t.text + " as " + std::string(list[index % list.size()].what));
        index /= list.size();
    }
}

// The readings a product took, for the names that have more than one.
std::string choices(const SideReading& side, int tier, std::size_t index) {
    std::string out;
    for (const TermReadings& t : side.terms) {
        const auto& list = t.tier(tier);
        if (list.size() > 1) {
            if (!out.empty()) out += ", ";
            out += t.text + " as " + std::string(list[index % list.size()].what);
        }
        index /= list.size();
    }
    return out;
}

// "C reads as temperature interval or electric charge"; empty when every name has one reading.
std::string several_readings(const SideReading& side) {
    std::string out;
    for (const TermReadings& t : side.terms) {
        if (t.all.size() < 2) continue;
        if (!out.empty()) out += "; ";
        out += t.text + " reads as ";
        for (std::size_t i = 0; i < t.all.size(); ++i) {
            out += i == 0 ? "" : (i + 1 == t.all.size() ? " or " : ", ");
            out += std::string(t.all[i].what) + " (" + t.all[i].quantity.dimension.text() + ")";
        }
    }
    return out;
}

bool same_factor(double a, double b) { return std::fabs(a - b) <= 1E-9 * std::fabs(a); }

// A turning rate against a plain rate: rev/min, rad/s against Hz, 1/s. Nothing else
// drops or gains an angle: not a squared angle, not an angle below the line.
bool rotation(const Dimension& a, const Dimension& b) {
    const int da = a[Base::Angle];
    const int db = b[Base::Angle];
    if (!a.same_but_angle(b) || !((da == 1 && db == 0) || (da == 0 && db == 1))) return false;
    Dimension rate = a;
    rate.exponent[static_cast<int>(Base::Angle)] = 0;
    return rate == Dimension::Of({{Base::Time, -1}});
}

struct Match {
    double factor;
    std::size_t from_index;
    std::size_t to_index;
};

// The pairs of readings whose dimensions agree, one per distinct factor; with
// `angle`, the pairs that differ only in the plane angle, a revolution to a cycle.
std::vector<Match> agreeing(const std::vector<Quantity>& f, const std::vector<Quantity>& t, bool angle) {
    std::vector<Match> out;
    for (std::size_t i = 0; i < f.size(); ++i)
        for (std::size_t j = 0; j < t.size(); ++j) {
            const Dimension& a = f[i].dimension;
            const Dimension& b = t[j].dimension;
            double factor = 0;
            if (!angle && a == b) {
                factor = f[i].factor / t[j].factor;
            } else if (angle && rotation(a, b)) {
                factor = f[i].factor / t[j].factor / std::pow(kRadiansPerCycle, a[Base::Angle] - b[Base::Angle]);
            } else {
                continue;
            }
            bool seen = false;
            for (const Match& m : out) seen = seen || same_factor(m.factor, factor);
            if (!seen) out.push_back({factor, i, j});
        }
    return out;
}

char scale_of(std::string_view expression) {
    // Every way of writing a scale starts with its letter, "deg" or a degree sign.
    const std::string_view written = Trimmed(expression, kSpaces);
    if (written.empty()) return 0;
    const char c = AsciiUpper(written.front());
    if (c != 'C' && c != 'F' && c != 'K' && c != 'R' && c != 'D' && static_cast<unsigned char>(c) < 0x80) return 0;
    const std::string s(Trimmed(ToUpper(NormaliseNotation(expression)), kSpaces));
    if (s.size() == 1 && (s[0] == 'C' || s[0] == 'F' || s[0] == 'K' || s[0] == 'R')) return s[0];
    return ScaleOfName(s);
}

}  // namespace

ExpressionQuantity ReadExpression(const UnitTable& table, std::string_view expression) {
    ExpressionQuantity r;
    SideReading side = read_side(table, expression, true);
    if (!side.reason.empty()) {
        r.reason = side.reason;
        return r;
    }
    for (int tier = 0; tier < 2; ++tier) {
        if (tier == 1) complete(table, side);
        const std::vector<Quantity> all = combinations(side, tier);
        if (all.empty()) continue;
        bool one = true;
        for (const Quantity& q : all)
            one = one && q.dimension == all[0].dimension && same_factor(all[0].factor, q.factor);
        if (one) {
            r.quantity = all[0];
            return r;
        }
        break;
    }
    complete(table, side);
    r.reason = quoted(expression) + " has several readings: " + several_readings(side);
    return r;
}

namespace {

// read_side, kept per text and table: the same few expressions come back on every line of a
// batch and on every keystroke, while a text no name reads is read once. Shared, so that a
// reading that only tells why it fails is never copied.
std::shared_ptr<const SideReading> kept_side(const UnitTable& table, std::string_view expression, bool nearest) {
    thread_local KeptReadings<std::shared_ptr<const SideReading>> kept(1024);
    if (expression.size() > 64) return std::make_shared<const SideReading>(read_side(table, expression, nearest));
    std::string key(expression);
    key += nearest ? '\x01' : '\x02';
    if (const std::shared_ptr<const SideReading>* side = kept.find(table, key)) return *side;
    auto side = std::make_shared<const SideReading>(read_side(table, expression, nearest));
    // A text no name reads is rarely typed twice: keeping it would only churn the memory.
    if (side->reason.empty()) kept.keep(std::move(key), side);
    return side;
}

}  // namespace

DimensionalReading ReadConversion(const UnitTable& table, std::string_view from, std::string_view to, bool describe) {
    DimensionalReading r;
    if (const char a = scale_of(from), b = scale_of(to); a && b) {
        r.ok = true;
        r.from_scale = a;
        r.to_scale = b;
        r.how = std::string("absolute temperature ") + a + " -> " + b;
        return r;
    }
    const std::shared_ptr<const SideReading> from_side = kept_side(table, from, describe);
    if (!from_side->reason.empty()) {
        r.reason = from_side->reason;
        return r;
    }
    const std::shared_ptr<const SideReading> to_side = kept_side(table, to, describe);
    if (!to_side->reason.empty()) {
        r.reason = to_side->reason;
        return r;
    }
    // Copies: the later tier completes the readings.
    SideReading f = *from_side;
    SideReading t = *to_side;
    // Each tier in turn: dimensions that agree, then those apart only by the angle.
    for (int tier = 0; tier < 2; ++tier) {
        if (tier == 1) {
            complete(table, f);
            complete(table, t);
        }
        const std::vector<Quantity> fq = combinations(f, tier);
        const std::vector<Quantity> tq = combinations(t, tier);
        for (const bool angle : {false, true}) {
            const std::vector<Match> m = agreeing(fq, tq, angle);
            if (m.empty()) continue;
            if (m.size() == 1) {
                r.ok = true;
                r.factor = m[0].factor;
                chosen_readings(f, tier, m[0].from_index, r.chosen);
                chosen_readings(t, tier, m[0].to_index, r.chosen);
                if (!describe) return r;
                std::string how = choices(f, tier, m[0].from_index);
                const std::string to_how = choices(t, tier, m[0].to_index);
                if (!to_how.empty()) how += (how.empty() ? "" : ", ") + to_how;
                r.how = "by dimension (" + fq[m[0].from_index].dimension.text() + ")" +
                        (how.empty() ? "" : ": " + how) + (angle ? "; a revolution counts as one cycle" : "");
                return r;
            }
            r.reason = "ambiguous: ";
            for (std::size_t i = 0; i < m.size(); ++i) {
                std::string how = choices(f, tier, m[i].from_index);
                const std::string to_how = choices(t, tier, m[i].to_index);
                if (!to_how.empty()) how += (how.empty() ? "" : ", ") + to_how;
                r.reason += (i == 0 ? "" : " or ") + how;
            }
            r.reason += " all make the dimensions agree";
            return r;
        }
    }
    // No reading agrees: name both dimensions, the readings tried, or the bridge needed.
    const std::vector<Quantity> fq = combinations(f, 1);
    const std::vector<Quantity> tq = combinations(t, 1);
    // Dimensions that are exact reciprocals, one reading each way: value' = k / value.
    // A temperature has none: the reciprocal of a scale's zero is no quantity.
    {
        std::vector<Match> m;
        for (std::size_t i = 0; i < fq.size(); ++i)
            for (std::size_t j = 0; j < tq.size(); ++j) {
                const Dimension& a = fq[i].dimension;
                const Dimension& b = tq[j].dimension;
                if (a.dimensionless() || !a.times(b).dimensionless() || a[Base::Temperature] != 0) continue;
                const double k = 1 / (fq[i].factor * tq[j].factor);
                bool seen = false;
                for (const Match& o : m) seen = seen || same_factor(o.factor, k);
                if (!seen) m.push_back({k, i, j});
            }
        if (m.size() == 1 && std::isfinite(m[0].factor) && m[0].factor != 0 && !scale_of(from) && !scale_of(to)) {
            r.ok = true;
            r.reciprocal = true;
            r.factor = m[0].factor;
            if (describe)
                r.how = "reciprocal conversion (" + fq[m[0].from_index].dimension.text() + " against " +
                        tq[m[0].to_index].dimension.text() + "): the result is " +
                        std::string(Trimmed(NumberText(m[0].factor))) + " / value";
            return r;
        }
    }
    const std::string several = several_readings(f) +
                                (several_readings(f).empty() || several_readings(t).empty() ? "" : "; ") +
                                several_readings(t);
    if (fq.empty() || tq.empty()) {
        r.reason = "too many readings";
        return r;
    }
    // A pair of readings a density or a diameter would bridge says which one is needed.
    for (const Quantity& a : fq)
        for (const Quantity& b : tq)
            if (const std::string_view bridge = MissingBridge(a.dimension, b.dimension); !bridge.empty()) {
                r.reason = quoted(from) + " is " + a.dimension.text() + " and " + quoted(to) + " is " +
                           b.dimension.text() + ": converting them needs " + std::string(bridge);
                r.bridge = bridge;
                return r;
            }
    // Both dimensions as the first readings make them, then the other readings tried.
    const Dimension& a = fq[0].dimension;
    const Dimension& b = tq[0].dimension;
    r.reason = quoted(from) + " is " + a.text() + " and " + quoted(to) + " is " + b.text();
    r.reason += ": different dimensions";
    if (!several.empty()) r.reason += ", whatever the reading (" + several + ")";
    return r;
}

}  // namespace velmora::engine
