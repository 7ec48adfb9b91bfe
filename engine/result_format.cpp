#include "engine/result_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/number_text.h"

namespace velmora::engine {

int DecimalMagnitude(double x) {
    if (x == 0 || !std::isfinite(x)) return 0;
    // A value binary noise short of a power of ten counts as that power, as the cut takes it.
    const double a = std::fabs(x) * (1 + kBinaryNoise);
    int n = 0;
    while (a * std::pow(10.0, n) < 1) ++n;  // ends by n = 324 for the smallest double
    return n;
}

double TruncateDecimals(double x, int d) {
    const double scale = std::pow(10.0, d);
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || !std::isfinite(scale)) return x;
    double cut = std::floor(scaled);
    // Most decimals have no binary double: 18.52 arrives as 18.519999999999996 and would show
    // as 18.519. A value short of the next decimal by no more than binary noise shows it.
    if (scaled != cut && (cut + 1) - scaled <= std::fabs(scaled) * kBinaryNoise) cut += 1;
    return cut / scale;
}

FixedText FormatFixed(double x, int width, int d) {
    if (!std::isfinite(x)) x = 0;  // never "inf" or "nan" in a result box
    x = TruncateDecimals(x, d);
    const double ip = std::floor(std::fabs(x));
    const double fp = TruncateDecimals((std::fabs(x) - ip) + 1E-09, d);
    int pad = width - static_cast<int>(NumberText(ip).size());
    if (fp != 0 && ip == 0) ++pad;  // ".5" has no "0" before its point
    std::string s;
    if (pad > 0) s.assign(static_cast<std::size_t>(pad), ' ');
    AppendNumberText(s, x);
    const bool exponent = s.find('E') != std::string::npos;
    if (exponent) {
        if (fp == 0) s += '.';
        return {s, x};  // exponent form gets no trailing zeros
    }
    // Count the decimals x's text really shows. Past about 1E+07 the 1E-09 nudge is below
    // x's last place, and past 15 digits the fraction is rounded away, so fp alone can
    // disagree with the text (387500775.001 once became " 387500775.001.000").
    std::size_t point = s.find('.');
    if (point == std::string::npos) {
        point = s.size();
        s += '.';
    }
    const int k = static_cast<int>(s.size() - point - 1);
    if (d - k > 0) s.append(static_cast<std::size_t>(d - k), '0');
    return {s, x};
}

std::string FormatResult(double x) { return FormatFixed(x, 1, DecimalMagnitude(x) + 3).text; }

namespace {

// x rounded to `digits` significant digits: its digits without the point, and the
// decimal exponent of the first one (3.28084 -> "328084", 0). Rounding may carry
// into a new leading digit; to_chars has already moved the exponent then.
struct Rounded {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Rounded round_significant(double x, int digits) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, digits - 1);
    const std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    Rounded out;
    std::size_t i = 0;
    if (text[i] == '-') {
        out.negative = true;
        ++i;
    }
    const std::size_t e = text.find('e');
    for (; i < e; ++i)
        if (text[i] != '.') out.digits += text[i];
    out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return out;
}

void append_exponent(std::string& s, int exponent) {
    s += exponent < 0 ? '-' : '+';
    const std::string n = std::to_string(std::abs(exponent));
    if (n.size() < 2) s += '0';
    s += n;
}

int clamp_digits(int digits) { return std::clamp(digits, kMinDigits, kMaxDigits); }

}  // namespace

std::string FormatSignificant(double x, int digits) {
    if (x == 0 || !std::isfinite(x)) return "0";
    Rounded r = round_significant(x, clamp_digits(digits));
    while (r.digits.size() > 1 && r.digits.back() == '0') r.digits.pop_back();
    std::string s = r.negative ? "-" : "";
    if (r.exponent < -4 || r.exponent >= 12) {
        s += r.digits.front();
        if (r.digits.size() > 1) s += '.' + r.digits.substr(1);
        s += 'E';
        append_exponent(s, r.exponent);
        return s;
    }
    if (r.exponent < 0) {
        s += "0.";
        s.append(static_cast<std::size_t>(-r.exponent - 1), '0');
        s += r.digits;
        return s;
    }
    const auto whole = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= whole) {
        s += r.digits;
        s.append(whole - r.digits.size(), '0');
    } else {
        s += r.digits.substr(0, whole) + '.' + r.digits.substr(whole);
    }
    return s;
}

std::string FormatScientificDigits(double x, int digits) {
    if (!std::isfinite(x)) x = 0;
    const int n = clamp_digits(digits);
    std::string s;
    int exponent = 0;
    if (x == 0) {
        s = "0";
        if (n > 1) s += '.' + std::string(static_cast<std::size_t>(n - 1), '0');
    } else {
        const Rounded r = round_significant(x, n);
        if (r.negative) s += '-';
        s += r.digits.front();
        if (r.digits.size() > 1) s += '.' + r.digits.substr(1);
        exponent = r.exponent;
    }
    s += " x E";
    append_exponent(s, exponent);
    return s;
}

}  // namespace velmora::engine
