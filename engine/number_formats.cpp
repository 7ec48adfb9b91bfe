#include "engine/number_formats.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/grammar.h"
#include "engine/number_text.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

std::string roman_of(int a) {
    const int th = a / 1000;
    const int h = (a - 1000 * th) / 100;
    const int t = (a - 1000 * th - 100 * h) / 10;
    const int u = a - 1000 * th - 100 * h - 10 * t;
    std::string s(th, 'M');
    s.append(h, 'C');
    s = ReplaceFirst(s, "CCCCC", "D");
    s = ReplaceFirst(s, "CCCC", "CD");
    s.append(t, 'X');
    s = ReplaceFirst(s, "XXXXX", "L");
    s = ReplaceFirst(s, "XXXX", "XL");
    s.append(u, 'I');
    s = ReplaceFirst(s, "IIIII", "V");
    s = ReplaceFirst(s, "IIII", "IV");
    s = ReplaceFirst(s, "DCD", "CM");
    s = ReplaceFirst(s, "LXL", "XC");
    s = ReplaceFirst(s, "VIV", "IX");
    return s;
}

// Bytes of the UTF-8 character that starts with c (1 for a stray byte).
std::size_t utf8_length(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u & 0xE0) == 0xC0) return 2;
    if ((u & 0xF0) == 0xE0) return 3;
    if ((u & 0xF8) == 0xF0) return 4;
    return 1;
}

bool is_radix(double b) { return b >= 2 && b <= 36 && b == std::floor(b); }

}  // namespace

std::string StripBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out += c;
    ToUpperInPlace(out);
    return out;
}

std::optional<int> DigitValue(char ch, double b) {
    int d = -1;
    if (ch >= '0' && ch <= '9')
        d = ch - '0';
    else if (ch >= 'A' && ch <= 'Z')
        d = ch - 'A' + 10;
    else if (ch >= 'a' && ch <= 'z')
        d = ch - 'a' + 10;
    if (d < 0 || d >= b) return std::nullopt;
    return d;
}

int CharToDigit(char ch, double b) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (b == 16 || b == 12) return DigitValue(ch, b).value_or(0);
    return 0;
}

std::string_view FormatName(double b) {
    if (b == 2) return "Binary";
    if (b == 8) return "Octal";
    if (b == 10) return "Decimal";
    if (b == 12) return "Duodecimal";
    if (b == 16) return "Hexadecimal";
    return "number format";
}

std::optional<double> ReadWholeNumber(std::string_view s, double b, ConversionContext& ctx) {
    s = Trimmed(s, kSpaces);
    if (s.empty()) return std::nullopt;  // nothing typed: no message
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (!DigitValue(s[i], b)) {
            // A point, an exponent or a sign is as foreign to a whole number
            // in this radix as a digit beyond it: reading it as 0 gave a
            // plausible but wrong number.
            const std::string_view name = FormatName(b);
            std::string message = "'";
            message += s.substr(i, utf8_length(s[i]));  // the whole character, not its first byte
            message += name.front() == 'O' ? "' is not an " : "' is not a ";
            message += name;
            message += " digit";
            ctx.show_message(message);
            ctx.focus_value();
            return std::nullopt;
        }
    }
    return BaseToDecimalValue(s, b);
}

std::string DigitToChar(double d, double b) {
    if (b == 16 && d >= 10 && d <= 15) return std::string(1, static_cast<char>('A' + (d - 10)));
    if (b == 12 && (d == 10 || d == 11)) return std::string(1, static_cast<char>('A' + (d - 10)));
    return StripBlanks(NumberText(d));
}

double BaseToDecimalValue(std::string_view s, double b) {
    double acc = 0;
    double weight = 1;  // b^(i-1), from the last character backwards
    for (std::size_t i = s.size(); i-- > 0;) {
        const int d = CharToDigit(s[i], b);
        // Zero digits add nothing; skipping them keeps inf * 0 out of the sum.
        if (d != 0) acc += weight * d;
        weight *= b;
    }
    return acc;
}

std::string BaseToDecimal(std::string_view s, double b) { return NumberText(BaseToDecimalValue(s, b)); }

std::string DecimalToBase(double x, double b) {
    // Radix 0 or 1 (an unresolved pair, or "ROMAN" in capitals) has no digits.
    if (!is_radix(b) || !std::isfinite(x) || x < 0 || x > kMaxExactWhole) return {};
    std::uint64_t n = static_cast<std::uint64_t>(std::floor(x));
    const auto radix = static_cast<std::uint64_t>(b);
    // Whole-number arithmetic gives the digits the positional algorithm means,
    // with as many positions as the value needs.
    std::string digits;
    while (n > 0) {
        const auto d = static_cast<double>(n % radix);
        digits.insert(0, DigitToChar(d, b));
        n /= radix;
    }
    return digits;
}

std::optional<std::string> ToRoman(double n, ConversionContext& ctx) {
    const double a = std::fabs(n);
    if (!(a <= 9999)) {  // NaN lands here too
        ctx.show_message(kRomanLimitMessage);
        ctx.focus_value();
        return std::nullopt;
    }
    return roman_of(static_cast<int>(a));
}

std::optional<int> FromRoman(std::string_view s) {
    static const std::unordered_map<std::string, int> numerals = [] {
        std::unordered_map<std::string, int> m;
        for (int i = 1; i <= 9999; ++i) m.emplace(roman_of(i), i);
        return m;
    }();
    const auto it = numerals.find(ToUpper(s));
    if (it == numerals.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ConvertNumberFormat(std::string_view v, double p, double q, ConversionContext& ctx) {
    if (ctx.from_text() == "Roman") {
        // Roman input always yields the decimal value, whatever the to format.
        const auto value = FromRoman(v);
        if (!value) return std::nullopt;
        return std::to_string(*value);
    }
    // Radix 1 ("ROMAN" in capitals) has no digits to check: read as before.
    const std::optional<double> t =
        is_radix(p) ? ReadWholeNumber(v, p, ctx) : std::optional<double>(BaseToDecimalValue(v, p));
    if (!t) return std::nullopt;
    if (ctx.to_text() == "Roman") return ToRoman(*t, ctx);
    if (!is_radix(q) || !(*t <= kMaxExactWhole)) return std::nullopt;
    return DecimalToBase(*t, q);
}

}  // namespace velmora::engine
