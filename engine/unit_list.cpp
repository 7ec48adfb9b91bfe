/*
 * Writes a value as a list of units. ParseUnitList splits a to-expression at ";" or "+" into
 * labels and the units the engine reads them as. FormatInUnits spreads the rounded magnitude over
 * the listed sizes, largest first, and leaves the remainder in the last unit. The helpers in the
 * anonymous namespace write whole counts and decimals, inch fractions, and the signed difference
 * that marks an inexact fraction.
 */
#include "engine/unit_list.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/ascii_case.h"
#include "engine/notation.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

// Fixed decimals with trailing zeros (and a bare point) dropped: "8.8976", "18", "0.5".
std::string decimals_text(double x, int decimals, const NumberOptions& o) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    std::string s(buf, r.ptr);
    // Zeros are stripped only after a point, so a whole "18" keeps its zero-free digits and "180"
    // is not cut to "18".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative rounded to zero decimals prints "-0".
    if (s == "-0") s = "0";
    return WithDecimalSeparator(std::move(s), o);
}

double round_to(double x, double steps) { return std::round(x * steps) / steps; }

// "8 7/8", "19/64", "9": a count of 1/n in lowest terms.
std::string fraction_text(double x, int n) {
    // Example: x = 8.890625, n = 64 gives k = 569, w = 8, f = 57, gcd 1, so "8 57/64". For x =
    // 0.5, n = 8, k = 4 reduces to "1/2". When f is 0, gcd(0, n) = n leaves f at 0, so only the
    // whole number shows.
    const long long k = std::llround(x * n);
    const long long w = k / n;
    long long f = k % n;
    long long d = n;
    const long long g = std::gcd(f, d);
    if (g > 0) {
        f /= g;
        d /= g;
    }
    std::string s;
    if (w != 0 || f == 0) s = std::to_string(w);
    if (f != 0) {
        if (!s.empty()) s += ' ';
        s += std::to_string(f) + "/" + std::to_string(d);
    }
    return s;
}

// The signed difference, four decimals; finer when those would show nothing.
std::string difference_text(double d, const NumberOptions& o) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::fixed, 4);
    std::string s(buf, r.ptr);
    // Four decimals that round to nothing switch to two significant digits, so a tiny difference
    // still shows a figure.
    if (s == "0.0000") {
        r = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::general, 2);
        s.assign(buf, r.ptr);
    }
    return (d < 0 ? "-" : "+") + WithDecimalSeparator(std::move(s), o);
}

}  // namespace

bool IsInchFraction(int n) { return n == 2 || n == 4 || n == 8 || n == 16 || n == 32 || n == 64; }

std::vector<ListedUnit> ParseUnitList(std::string_view to) {
    std::vector<ListedUnit> list;
    if (const std::string_view phrase = UnitListPhrase(to); !phrase.empty()) to = phrase;
    // One pass for both marks (find_first_of searches the text once per mark).
    if (std::none_of(to.begin(), to.end(), [](char c) { return c == ';' || c == '+'; })) return list;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = to.find_first_of(";+", start);
        const std::string_view label = Trimmed(to.substr(start, end == std::string_view::npos ? end : end - start));
        list.push_back({std::string(label), std::string(UnitForName(label))});
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

bool IsInch(std::string_view unit) {
    const std::string u = ToLower(Trimmed(unit));
    return u == "in" || u == "inch" || u == "inches" || u == "\"" || u == "\u2033";
}

std::string FormatInUnits(double value, std::span<const double> sizes, std::span<const std::string> labels,
                          const ListOptions& o) {
    const std::size_t n = sizes.size();
    // Any N from 2 to 64 when asked for by name ("1/10 in"); --fraction offers the powers of two.
    const int fraction = o.inch_fraction >= 2 && o.inch_fraction <= 64 && IsInch(labels[n - 1]) ? o.inch_fraction : 0;
    // 10000 steps round to four decimals. A fraction rounds to 1/N instead, which needs the last
    // label to be an inch.
    const double steps = fraction != 0 ? fraction : 10000;
    const double magnitude = std::fabs(value);
    // The magnitude is rounded before splitting, so a remainder that rounds up carries. At 64ths,
    // 11.999 in becomes 12 and reads "1 ft 0 in" when sizes are {12, 1}.
    const double shown = round_to(magnitude, steps);

    std::vector<double> counts(n, 0);
    double rest = shown;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A hair of slack, so that a remainder equal to the unit counts it whole.
        counts[i] = std::floor(rest / sizes[i] * (1 + 1e-12));
        // Example: sizes {12, 1} and 68.8976 give 5 ft and a rest of 8.8976.
        rest = round_to(std::max(0.0, rest - counts[i] * sizes[i]), steps);
    }
    counts[n - 1] = rest;

    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        if (!last && counts[i] == 0 && s.empty()) continue;
        if (!s.empty()) s += ' ';
        if (!last)
            s += decimals_text(counts[i], 0, o.number);
        else if (fraction != 0)
            s += fraction_text(counts[i], fraction);
        else
            s += decimals_text(counts[i], 4, o.number);
        s += ' ' + labels[i];
    }
    // The sign is dropped when everything rounds to zero, avoiding "-0 in".
    if (value < 0 && shown != 0) s = "-" + s;
    if (fraction != 0 && std::fabs(shown - magnitude) > 1e-12 * std::max(1.0, magnitude)) {
        // The difference is the shown value minus the true one, with the value's sign. 0.2953 in
        // at 64ths shows 19/64 = 0.296875, so +0.0016.
        const double difference = value < 0 ? magnitude - shown : shown - magnitude;
        s = "\u2248 " + s + " (" + difference_text(difference, o.number) + " " + labels[n - 1] + ")";
    }
    return s;
}

}  // namespace velmora::engine
