#include "engine/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velmora::engine {
namespace {

// Formats |x| with the given significant digits the way %G would, then
// rewrites it into the result form: "E" upper case, no leading "0.".
template <typename Float>
void append_text(std::string& out, Float x, int digits) {
    if (!std::isfinite(x) || x == 0) {
        out += " 0";
        return;
    }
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
    // The powers of ten a double holds exactly.
    static constexpr std::array<double, 23> kTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double m = std::fabs(x);
    // The 15 digits as a whole number M of [1e14, 1e15], with m ~ M x 10^-k. Scaling by an
    // exact power of ten rounds once, by at most half a unit in the last place, 1/16 at that size: unless the digits
    // after M lie near one half, M is the rounding of the exact value, and M / 10^k (or M x 10^-k) is one correctly
    // rounded operation on exact numbers, as reading the text would give.
    int k = 14 - static_cast<int>(std::floor(std::log10(m)));
    const auto scaled = [&](int power) { return power >= 0 ? m * kTen[power] : m / kTen[-power]; };
    if (k >= -22 && k <= 22) {
        double s = scaled(k);
        if (s >= 1e15 && k > -22) s = scaled(--k);
        if (s < 1e14 && k < 22) s = scaled(++k);
        const double whole = std::floor(s);
        const double part = s - whole;
        if (s >= 1e14 && s < 1e15 && std::fabs(part - 0.5) > 0.0625) {
            const double digits = part > 0.5 ? whole + 1 : whole;
            const double value = k >= 0 ? digits / kTen[k] : digits * kTen[-k];
            return x < 0 ? -value : value;
        }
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
