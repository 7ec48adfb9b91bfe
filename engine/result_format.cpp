#include "engine/result_format.h"

#include <cmath>

#include "engine/number_text.h"

namespace velmora::engine {

int DecimalMagnitude(double x) {
    if (x == 0 || !std::isfinite(x)) return 0;
    const double a = std::fabs(x);
    int n = 0;
    while (a * std::pow(10.0, n) < 1) ++n;  // ends by n = 324 for the smallest double
    return n;
}

double TruncateDecimals(double x, int d) {
    const double scale = std::pow(10.0, d);
    const double scaled = x * scale;
    if (!std::isfinite(scaled) || !std::isfinite(scale)) return x;
    return std::floor(scaled) / scale;
}

std::string FormatFixed(double& x, int width, int d) {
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
        return s;  // exponent form gets no trailing zeros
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
    return s;
}

std::string FormatResult(double x) { return FormatFixed(x, 1, DecimalMagnitude(x) + 3); }

}  // namespace velmora::engine
