// Shape checks on the texts the engine hands to the window.
#pragma once

#include <cctype>
#include <cmath>
#include <string_view>

#include "engine/number_text.h"

namespace velmora::fuzz {

inline bool all_digits(std::string_view s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A result number text: a blank or "-", digits with at most one point, an optional
// "E+dd"/"E-dd"; finite, never "inf" or "nan".
inline bool is_number_text(std::string_view s) {
    if (s.size() < 2 || (s[0] != ' ' && s[0] != '-')) return false;
    std::string_view body = s.substr(1);
    std::string_view exponent;
    if (const auto e = body.find('E'); e != std::string_view::npos) {
        exponent = body.substr(e + 1);
        body = body.substr(0, e);
        if (exponent.size() < 2 || (exponent[0] != '+' && exponent[0] != '-') || !all_digits(exponent.substr(1)))
            return false;
    }
    const auto point = body.find('.');
    const std::string_view whole = body.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    if (whole.empty() && fraction.empty()) return false;
    if (!all_digits(whole) || !all_digits(fraction)) return false;
    const auto value = engine::StrictValue(s);
    return value && std::isfinite(*value);
}

// A number-format result: digits of some radix or a Roman numeral, upper case.
inline bool is_digit_text(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

}  // namespace velmora::fuzz
