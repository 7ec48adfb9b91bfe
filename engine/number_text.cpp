#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

namespace velmora::engine {
namespace {

// The powers of ten a double holds exactly.
constexpr std::array<double, 23> kTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A magnitude's first 15 significant digits, rounded, as the whole number `digits` of
// [1e14, 1e15]: the magnitude is about digits x 10^-k.
struct Fifteen {
    std::uint64_t digits;
    int k;
};

// Scaling by an exact power of ten rounds once, by at most half a unit in the last place:
// unless the digits after the fifteenth lie that near one half, rounding the scaled number
// rounds the exact value. Then digits / 10^k (or x 10^-k) is one correctly rounded operation
// on exact numbers, as reading the text back would give. nullopt where this does not decide
// (the power of ten is not exact, or the digits lie near one half): the caller takes the long
// way.
std::optional<Fifteen> fifteen_digits(double m) {
    // m lies in [2^(e-1), 2^e): its decimal exponent is floor((e - 1) log10 2) or one more,
    // which the scaling below corrects.
    int e = 0;
    std::frexp(m, &e);
    int k = 14 - static_cast<int>(std::floor((e - 1) * 0.30102999566398120));
    const auto scaled = [&](int power) { return power >= 0 ? m * kTen[power] : m / kTen[-power]; };
    if (k < -22 || k > 22) return std::nullopt;
    double s = scaled(k);
    if (s >= 1e15 && k > -22) s = scaled(--k);
    if (s < 1e14 && k < 22) s = scaled(++k);
    const double whole = std::floor(s);
    const double part = s - whole;
    // Half a unit in the last place of s: 1/128 near 1e14, 1/16 near 1e15.
    const double half_ulp = s < 0x1p47 ? 0x1p-7 : s < 0x1p48 ? 0x1p-6 : s < 0x1p49 ? 0x1p-5 : 0x1p-4;
    if (!(s >= 1e14 && s < 1e15) || std::fabs(part - 0.5) <= half_ulp) return std::nullopt;
    return Fifteen{static_cast<std::uint64_t>(part > 0.5 ? whole + 1 : whole), k};
}

// NumberText from fifteen digits, as %.15G writes them and append_text rewrites them: fixed
// from 1E-04 to below 1E+15, else exponent form; no trailing zeros; no "0" before the point.
void append_fifteen(std::string& out, bool negative, Fifteen f) {
    if (f.digits == 1000000000000000ULL) {  // rounded up to the next power of ten
        f.digits /= 10;
        --f.k;
    }
    // Two digits at a time from a table, in two 32-bit halves: seven digits and eight.
    static constexpr std::array<char, 200> kPairs = [] {
        std::array<char, 200> t{};
        for (int i = 0; i < 100; ++i) {
            t[2 * i] = static_cast<char>('0' + i / 10);
            t[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
        return t;
    }();
    char d[16];
    const auto put = [&](std::uint32_t v, int end, int count) {  // count digits ending before d[end]
        for (; count >= 2; count -= 2, end -= 2, v /= 100) {
            d[end - 2] = kPairs[2 * (v % 100)];
            d[end - 1] = kPairs[2 * (v % 100) + 1];
        }
        if (count == 1) d[end - 1] = static_cast<char>('0' + v);
    };
    put(static_cast<std::uint32_t>(f.digits % 100000000), 15, 8);
    put(static_cast<std::uint32_t>(f.digits / 100000000), 7, 7);
    int last = 14;  // the last digit that is not a trailing zero
    while (last > 0 && d[last] == '0') --last;
    const int exponent = 14 - f.k;  // of the first digit
    char buf[32];
    int n = 0;
    buf[n++] = negative ? '-' : ' ';
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            buf[n++] = '.';
            for (int i = -1; i > exponent; --i) buf[n++] = '0';
            for (int i = 0; i <= last; ++i) buf[n++] = d[i];
        } else {
            for (int i = 0; i <= exponent; ++i) buf[n++] = d[i];
            if (last > exponent) {
                buf[n++] = '.';
                for (int i = exponent + 1; i <= last; ++i) buf[n++] = d[i];
            }
        }
    } else {
        buf[n++] = d[0];
        if (last > 0) {
            buf[n++] = '.';
            for (int i = 1; i <= last; ++i) buf[n++] = d[i];
        }
        buf[n++] = 'E';
        buf[n++] = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e >= 100) buf[n++] = static_cast<char>('0' + e / 100);
        buf[n++] = static_cast<char>('0' + e / 10 % 10);
        buf[n++] = static_cast<char>('0' + e % 10);
    }
    out.append(buf, static_cast<std::size_t>(n));
}

// Formats |x| with the given significant digits the way %G would, then
// rewrites it into the result form: "E" upper case, no leading "0.".
template <typename Float>
void append_text(std::string& out, Float x, int digits) {
    if (!std::isfinite(x) || x == 0) {
        out += " 0";
        return;
    }
    if constexpr (std::is_same_v<Float, double>)
        if (digits == 15)
            if (const std::optional<Fifteen> f = fifteen_digits(x < 0 ? -x : x)) return append_fifteen(out, x < 0, *f);
    std::array<char, 64> buf;
    const Float magnitude = x < 0 ? -x : x;
    auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude, std::chars_format::general, digits);
    if (ec != std::errc{}) {
        out += " 0";
        return;
    }
    // Rewritten in place and appended at once.
    char* p = buf.data();
    if (p[0] == '0' && p + 1 < end && p[1] == '.') ++p;  // ".5", not "0.5"
    for (char* c = p; c != end; ++c)
        if (*c == 'e') *c = 'E';
    out += x < 0 ? '-' : ' ';
    out.append(p, static_cast<std::size_t>(end - p));
}

bool is_blank(char c) { return c == ' '; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Collects the characters of a number starting at text[pos] (blanks skipped)
// into buf; returns how many characters of text were consumed.
std::size_t collect_number(std::string_view text, std::size_t pos, std::string& buf) {
    const std::size_t n = text.size();
    auto skip = [&] {
        while (pos < n && is_blank(text[pos])) ++pos;
    };
    skip();
    if (pos < n && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') buf += '-';
        ++pos;
    }
    bool any_digit = false;
    bool seen_point = false;
    std::size_t last_good = pos;
    for (;;) {
        skip();
        if (pos >= n) break;
        const char c = text[pos];
        if (is_digit(c)) {
            buf += c;
            any_digit = true;
        } else if (c == '.' && !seen_point) {
            seen_point = true;
            buf += c;
        } else {
            break;
        }
        ++pos;
        last_good = pos;
    }
    if (!any_digit) {
        buf.clear();
        return 0;
    }
    // Optional exponent; taken only when digits follow.
    std::size_t p = pos;
    if (p < n && (text[p] == 'E' || text[p] == 'e' || text[p] == 'D' || text[p] == 'd')) {
        ++p;
        std::string exp = "e";
        while (p < n && is_blank(text[p])) ++p;
        if (p < n && (text[p] == '+' || text[p] == '-')) exp += text[p++];
        bool exp_digit = false;
        int significant = 0;  // exponent digits after its leading zeros
        for (;;) {
            while (p < n && is_blank(text[p])) ++p;
            if (p < n && is_digit(text[p])) {
                // Leading zeros carry no value ("e0000000000000000002" is e2);
                // past seven significant digits the exponent saturates, the
                // value being out of range anyway.
                if (significant > 0 || text[p] != '0') {
                    if (significant < 7)
                        exp += text[p];
                    else
                        exp.back() = '9';
                    ++significant;
                }
                exp_digit = true;
                ++p;
            } else {
                break;
            }
        }
        if (exp_digit) {
            if (significant == 0) exp += '0';
            buf += exp;
            last_good = p;
        }
    }
    return last_good;
}

double parse_collected(const std::string& buf) {
    double value = 0;
    const char* first = buf.data();
    const char* last = buf.data() + buf.size();
    const bool negative = !buf.empty() && buf[0] == '-';
    if (negative) ++first;
    // A lone "." with digits ("5." or ".5") is fine for from_chars; "." alone never gets here.
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Either overflow or underflow: tell them apart by the exponent sign.
        const auto e = buf.find('e');
        const bool tiny = e != std::string::npos && e + 1 < buf.size() && buf[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc{}) {
        value = 0;
    }
    (void)ptr;
    return negative ? -value : value;
}

}  // namespace

void AppendNumberText(std::string& out, double x) { append_text(out, x, 15); }

std::string NumberText(double x) {
    std::string s;
    append_text(s, x, 15);
    return s;
}

double NumberTextValue(double x) {
    if (!std::isfinite(x) || x == 0) return 0;
    if (const std::optional<Fifteen> f = fifteen_digits(std::fabs(x))) {
        const double digits = static_cast<double>(f->digits);
        const double value = f->k >= 0 ? digits / kTen[f->k] : digits * kTen[-f->k];
        return x < 0 ? -value : value;
    }
    return LeadingNumber(NumberText(x));
}

std::string SingleText(float x) {
    std::string s;
    append_text(s, x, 7);
    return s;
}

double LeadingNumber(std::string_view text) { return ReadLeadingNumber(text).value_or(0); }

std::optional<double> ReadLeadingNumber(std::string_view text) {
    std::string buf;
    if (collect_number(text, 0, buf) == 0) return std::nullopt;
    return parse_collected(buf);
}

std::optional<double> ReadLeadingNumber(std::string_view text, std::size_t& used) {
    std::string buf;
    used = collect_number(text, 0, buf);
    if (used == 0) return std::nullopt;
    return parse_collected(buf);
}

std::optional<double> StrictValue(std::string_view text) {
    std::string buf;
    std::size_t used = collect_number(text, 0, buf);
    if (used == 0) return std::nullopt;
    while (used < text.size() && is_blank(text[used])) ++used;
    if (used != text.size()) return std::nullopt;
    return parse_collected(buf);
}

}  // namespace velmora::engine
