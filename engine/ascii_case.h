// Letter case of ASCII letters only, the same in every locale; other bytes
// (UTF-8 included) are kept as they are. Every comparison of names that ignores
// letter case goes through these.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace velmora::engine {

constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline void ToUpperInPlace(std::string& text) {
    for (char& c : text) c = AsciiUpper(c);
}

inline std::string ToUpper(std::string_view text) {
    std::string out(text);
    ToUpperInPlace(out);
    return out;
}

inline std::string ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Byte order after folding, bytes compared unsigned: blanks and punctuation keep their
// code order, and UTF-8 sorts after every ASCII character.
constexpr bool LessIgnoringCase(std::string_view a, std::string_view b) noexcept {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
    });
}

// Whether text holds fragment in any letter case; an empty fragment is in every text.
constexpr bool ContainsIgnoringCase(std::string_view text, std::string_view fragment) noexcept {
    return std::search(text.begin(), text.end(), fragment.begin(), fragment.end(),
                       [](char x, char y) { return AsciiLower(x) == AsciiLower(y); }) != text.end() ||
           fragment.empty();
}

}  // namespace velmora::engine
