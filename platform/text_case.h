// Letter-case-blind comparison of texts, ASCII letters only, independent of the locale.
#pragma once

#include <algorithm>
#include <string_view>

namespace velmora::platform {

constexpr unsigned char fold_case(char c) noexcept {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return fold_case(x) == fold_case(y); });
}

// Byte order after folding; other bytes (blanks, punctuation, UTF-8) keep their code order.
constexpr bool less_ignoring_case(std::string_view a, std::string_view b) noexcept {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return fold_case(x) < fold_case(y); });
}

}  // namespace velmora::platform
