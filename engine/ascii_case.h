// Letter case of ASCII letters only, the same in every locale; other bytes
// (UTF-8 included) are kept as they are.
#pragma once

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

}  // namespace velmora::engine
