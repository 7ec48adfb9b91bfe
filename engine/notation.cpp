#include "engine/notation.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "engine/ascii_case.h"
#include "engine/inline_text.h"
#include "engine/number_text.h"
#include "engine/text_match.h"

namespace velmora::engine {
namespace {

struct Spelling {
    InlineText<4> utf8;
    InlineText<8> ascii;
    bool superscript = false;
};

// UTF-8 signs and what they read as.
constexpr Spelling kSpellings[] = {
    {"\xE2\x81\xB0", "0", true},
    {"\xC2\xB9", "1", true},
    {"\xC2\xB2", "2", true},
    {"\xC2\xB3", "3", true},
    {"\xE2\x81\xB4", "4", true},
    {"\xE2\x81\xB5", "5", true},
    {"\xE2\x81\xB6", "6", true},
    {"\xE2\x81\xB7", "7", true},
    {"\xE2\x81\xB8", "8", true},
    {"\xE2\x81\xB9", "9", true},
    {"\xE2\x81\xBB", "-", true},
    {"\xE2\x81\xBA", "+", true},
    {"\xC2\xB7", "*"},             // middle dot
    {"\xE2\x8B\x85", "*"},         // dot operator
    {"\xC3\x97", "*"},             // multiplication sign
    {"\xE2\x80\xA2", "*"},         // bullet
    {"\xC2\xB5", "u"},             // micro sign
    {"\xCE\xBC", "u"},             // Greek small mu
    {"\xC2\xB0", "deg"},           // degree sign
    {"\xC2\xBA", "deg"},           // masculine ordinal, typed for the degree sign
    {"\xCE\xA9", "ohm"},           // Greek capital omega
    {"\xE2\x84\xA6", "ohm"},       // ohm sign
    {"\xE2\x84\xAB", "angstrom"},  // angstrom sign
    {"\xC3\x85", "angstrom"},      // A with ring
    {"\xE2\x88\x92", "-"},         // minus sign
    {"\xC2\xA0", " "},             // no-break space
};

// A power text: digits with an optional sign.
std::optional<int> read_power(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc{} || r.ptr != s.data() + s.size() || v < -9 || v > 9) return std::nullopt;
    return v;
}

enum class Kind { Word, Star, Slash, Open, Close, Blank };
struct Token {
    Kind kind;
    std::string text;
};

std::vector<Token> lex(std::string_view s) {
    std::vector<Token> out;
    out.reserve(8);
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == ' ' || c == '\t') {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            out.push_back({Kind::Blank, {}});
            continue;
        }
        if (c == '*') {
            out.push_back({Kind::Star, {}});
            ++i;
            continue;
        }
        if (c == '/') {
            out.push_back({Kind::Slash, {}});
            ++i;
            continue;
        }
        if (c == ')') {
            out.push_back({Kind::Close, {}});
            ++i;
            continue;
        }
        if (c == '(') {
            out.push_back({Kind::Open, {}});
            ++i;
            continue;
        }
        std::string word;
        while (i < s.size()) {
            const char d = s[i];
            if (d == ' ' || d == '\t' || d == '*' || d == '/' || d == ')') break;
            if (d == '(') {
                // Attached to a word, a parenthesis is part of a name: "HP(METRIC)".
                const std::size_t close = s.find(')', i);
                if (word.empty() || close == std::string_view::npos) break;
                word.append(s.substr(i, close + 1 - i));
                i = close + 1;
                continue;
            }
            word += d;
            ++i;
        }
        out.push_back({Kind::Word, std::move(word)});
    }
    return out;
}

// Splits a word that is not a name as a whole into its factors: "-" and "." between
// units are products, "s-1" and "s^-1" negative powers, "m2" and "m^2" powers.
bool split_word(const std::string& word, const std::function<bool(std::string_view)>& known, std::vector<Term>& out) {
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i <= word.size(); ++i) {
        const char c = i < word.size() ? word[i] : '\0';
        const bool minus_power = c == '-' && i > 0 && word[i - 1] == '^';
        // A dot inside a number ("1.5") is no product.
        const bool decimal = c == '.' && i > 0 && i + 1 < word.size() &&
                             std::isdigit(static_cast<unsigned char>(word[i - 1])) &&
                             std::isdigit(static_cast<unsigned char>(word[i + 1]));
        if (c == '\0' || ((c == '-' || c == '.') && !minus_power && !decimal)) {
            if (c == '-' && !part.empty()) {
                // "s-1": the digits after the dash are a negative power of the unit before.
                std::size_t j = i + 1;
                while (j < word.size() && std::isdigit(static_cast<unsigned char>(word[j]))) ++j;
                if (j > i + 1 && (j == word.size() || word[j] == '-' || word[j] == '.') &&
                    !std::isdigit(static_cast<unsigned char>(part.back()))) {
                    part += "^-" + word.substr(i + 1, j - i - 1);
                    i = j - 1;
                    continue;
                }
            }
            if (part.empty() && c != '\0') return false;
            if (!part.empty()) parts.push_back(std::move(part));
            part.clear();
            continue;
        }
        part += c;
    }
    // "m2K", "m^2K" and "m²K": a power between two units, as in W/m2K. A power is one
    // digit, so the letter after it starts the next unit.
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const std::string& p = parts[k];
        if (p.empty() || !std::isalpha(static_cast<unsigned char>(p[0])) || known(ToUpper(p))) continue;
        if (const std::size_t caret = p.find('^'); caret != std::string::npos) {
            std::size_t j = caret + 1;
            if (j < p.size() && (p[j] == '-' || p[j] == '+')) ++j;
            if (j < p.size() && std::isdigit(static_cast<unsigned char>(p[j])) && j + 1 < p.size() &&
                std::isalpha(static_cast<unsigned char>(p[j + 1]))) {
                std::string tail = p.substr(j + 1);
                parts[k].resize(j + 1);
                parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(tail));
            }
            continue;
        }
        for (std::size_t i = 1; i < p.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(p[i - 1])) && std::isalpha(static_cast<unsigned char>(p[i])) &&
                p.find('^') == std::string::npos) {
                std::string tail = p.substr(i);
                parts[k].resize(i);
                parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(k) + 1, std::move(tail));
                break;
            }
    }
    for (const std::string& p : parts) {
        Term t;
        const std::size_t caret = p.find('^');
        if (caret != std::string::npos) {
            const auto power = read_power(std::string_view(p).substr(caret + 1));
            if (!power || caret == 0) return false;
            t.text = p.substr(0, caret);
            t.power = *power;
        } else if (!known(ToUpper(p))) {
            // Trailing digits of a name that is not a name with them: a power ("m2", "ft3").
            std::size_t d = p.size();
            while (d > 0 && std::isdigit(static_cast<unsigned char>(p[d - 1]))) --d;
            if (d > 0 && d < p.size()) {
                const auto power = read_power(std::string_view(p).substr(d));
                if (!power) return false;
                t.text = p.substr(0, d);
                t.power = *power;
            } else {
                t.text = p;
            }
        } else {
            t.text = p;
        }
        out.push_back(std::move(t));
    }
    return true;
}

}  // namespace

std::string NormaliseNotation(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 4);
    bool in_superscript = false;
    for (std::size_t i = 0; i < text.size();) {
        const Spelling* hit = nullptr;
        // The first bytes of the spellings, to pass over any other character at once.
        static constexpr std::array<bool, 256> kFirstByte = [] {
            std::array<bool, 256> first{};
            for (const Spelling& s : kSpellings) first[static_cast<unsigned char>(s.utf8.front())] = true;
            return first;
        }();
        if (kFirstByte[static_cast<unsigned char>(text[i])])
            for (const Spelling& s : kSpellings)
                if (text.substr(i, s.utf8.size()) == s.utf8) {
                    hit = &s;
                    break;
                }
        if (!hit) {
            out += text[i++];
            in_superscript = false;
            continue;
        }
        if (hit->superscript && !in_superscript) out += '^';
        in_superscript = hit->superscript;
        out += hit->ascii;
        i += hit->utf8.size();
    }
    return out;
}

ParsedExpression ParseExpression(std::string_view normalised, const std::function<bool(std::string_view)>& known) {
    ParsedExpression r;
    // One plain word is one term whether or not it is a name (split_word keeps it whole), so
    // the commonest text, and every unknown word, asks no name of the table.
    const bool letters = !normalised.empty() && std::all_of(normalised.begin(), normalised.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (letters) {
        const std::string upper = ToUpper(normalised);
        if (upper != "PER" && upper != "SQUARE" && upper != "SQ" && upper != "CUBIC" && upper != "CU") {
            r.terms.push_back({std::string(normalised), 1});
            return r;
        }
    }
    const std::vector<Token> tokens = lex(normalised);
    // Words joined by single blanks into the longest run that names one unit.
    struct Item {
        Kind kind;
        std::string text;
    };
    std::vector<Item> items;
    items.reserve(tokens.size());
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].kind != Kind::Word) {
            items.push_back({tokens[i].kind, {}});
            ++i;
            continue;
        }
        std::size_t best_end = i + 1;
        std::string best = tokens[i].text;
        std::string phrase = tokens[i].text;
        for (std::size_t j = i + 1; j + 1 < tokens.size() && j < i + 10; j += 2) {
            if (tokens[j].kind != Kind::Blank || tokens[j + 1].kind != Kind::Word) break;
            phrase += ' ' + tokens[j + 1].text;
            if (known(ToUpper(phrase))) {
                best = phrase;
                best_end = j + 2;
            }
        }
        items.push_back({Kind::Word, std::move(best)});
        i = best_end;
    }

    int sign = 1;                // -1 in the denominator
    int open_depth = 0;          // parentheses open
    int denominator_depth = -1;  // depth of a parenthesised denominator, -1 when none
    bool sticky = false;         // after a "/" without parenthesis, all that follows is below
    int pending_power = 1;       // "square", "cubic" before a unit
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        switch (it.kind) {
            case Kind::Blank:
            case Kind::Star: continue;
            case Kind::Open: ++open_depth; continue;
            case Kind::Close:
                if (open_depth == 0) {
                    r.error = "a \")\" without its \"(\"";
                    return r;
                }
                if (denominator_depth == open_depth) {
                    denominator_depth = -1;
                    if (!sticky) sign = 1;
                }
                --open_depth;
                continue;
            case Kind::Slash: {
                std::size_t j = i + 1;
                while (j < items.size() && items[j].kind == Kind::Blank) ++j;
                if (j < items.size() && items[j].kind == Kind::Open && !sticky && denominator_depth < 0) {
                    denominator_depth = open_depth + 1;
                } else {
                    sticky = true;
                }
                sign = -1;
                continue;
            }
            case Kind::Word: break;
        }
        const std::string upper = ToUpper(it.text);
        const bool is_name = known(upper);
        if (!is_name) {
            if (upper == "PER") {
                sticky = true;
                sign = -1;
                continue;
            }
            if (upper == "SQUARE" || upper == "SQ") {
                pending_power = 2;
                continue;
            }
            if (upper == "CUBIC" || upper == "CU") {
                pending_power = 3;
                continue;
            }
            if ((upper == "SQUARED" || upper == "CUBED") && !r.terms.empty()) {
                r.terms.back().power *= upper == "SQUARED" ? 2 : 3;
                continue;
            }
        }
        std::vector<Term> terms;
        if (is_name)
            terms.push_back({it.text, 1});
        else if (!split_word(it.text, known, terms)) {
            r.error = "\"" + it.text + "\" does not read as units and powers";
            return r;
        }
        for (Term& t : terms) {
            t.power *= sign * pending_power;
            pending_power = 1;
            r.terms.push_back(std::move(t));
        }
    }
    if (open_depth != 0) r.error = "a \"(\" without its \")\"";
    if (r.terms.size() > kMaxTerms) r.error = "more than " + std::to_string(kMaxTerms) + " units";
    if (r.terms.empty() && r.error.empty()) r.error = "no unit";
    return r;
}

std::optional<double> ReadValueNotation(std::string_view text) {
    // Only a text with a times sign or a power can hold a power of ten.
    bool sign = false;
    for (char c : text)
        sign = sign || c == 'x' || c == 'X' || c == '*' || c == '^' || static_cast<unsigned char>(c) >= 0x80;
    // The base is written "10" in ASCII digits, whatever the signs around it.
    if (!sign || text.find("10") == std::string_view::npos) return std::nullopt;
    const std::string s = NormaliseNotation(text);
    // mantissa, optional blanks, a times sign (x, X or *), blanks, "10", a power
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t m_end = i;
    while (m_end < s.size() && (std::isdigit(static_cast<unsigned char>(s[m_end])) || s[m_end] == '.' ||
                                ((s[m_end] == '-' || s[m_end] == '+') && m_end == i)))
        ++m_end;
    const std::optional<double> mantissa = StrictValue(s.substr(i, m_end - i));
    if (!mantissa) return std::nullopt;
    std::size_t k = m_end;
    // A bare power of ten (10^5, 10⁵) is the number it writes, as 1E5 is.
    std::string_view digits = std::string_view(s).substr(i, m_end - i);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    const bool bare = digits == "10" && k < s.size() && s[k] == '^';
    if (bare) {
        ++k;
    } else {
        while (k < s.size() && s[k] == ' ') ++k;
        if (k >= s.size() || (s[k] != 'x' && s[k] != 'X' && s[k] != '*')) return std::nullopt;
        ++k;
        while (k < s.size() && s[k] == ' ') ++k;
        if (s.compare(k, 3, "10^") != 0) return std::nullopt;
        k += 3;
    }
    std::size_t e_end = s.size();
    while (e_end > k && s[e_end - 1] == ' ') --e_end;
    std::string exponent_text(s.substr(k, e_end - k));
    if (!exponent_text.empty() && exponent_text.front() == '+') exponent_text.erase(0, 1);
    int e = 0;
    const auto r = std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), e);
    if (r.ec != std::errc{} || r.ptr != exponent_text.data() + exponent_text.size()) return std::nullopt;
    // Through the number text, so that 2.5x10^5 is exactly the double 2.5E5 is.
    if (bare) return StrictValue(std::string(negative ? "-1" : "1") + "E" + std::to_string(e));
    return StrictValue(std::string(s.substr(i, m_end - i)) + "E" + std::to_string(e));
}

std::string_view UnitListPhrase(std::string_view to) {
    static constexpr std::pair<std::string_view, std::string_view> kPhrases[] = {
        {"feet and inches", "ft;in"},    {"foot and inches", "ft;in"},
        {"ft and in", "ft;in"},          {"pounds and ounces", "lb;oz"},
        {"lb and oz", "lb;oz"},          {"lbs and oz", "lb;oz"},
        {"hours and minutes", "h;min"},  {"h and min", "h;min"},
        {"hr and min", "h;min"},         {"hours, minutes and seconds", "h;min;s"},
        {"minutes and seconds", "min;s"}};
    // Every phrase has blanks: "kg/m^3" is none, and is told so before any copying.
    if (to.find(' ') == std::string_view::npos) return {};
    std::string t;
    for (char c : ToLower(Trimmed(to))) {
        if (c == ' ' && (t.empty() || t.back() == ' ')) continue;
        t += c;
    }
    for (const auto& [phrase, list] : kPhrases)
        if (t == phrase) return list;
    return {};
}

int InchFractionAsked(std::string_view to) {
    if (!Trimmed(to).starts_with("1/")) return 0;
    std::string t = ToLower(Trimmed(to));
    std::size_t i = 2;
    int n = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])) && n <= 64) n = n * 10 + (t[i++] - '0');
    if (i == 2 || n < 2 || n > 64) return 0;
    for (std::string_view ordinal : {"th", "nd", "rd"})
        if (t.compare(i, ordinal.size(), ordinal) == 0) i += ordinal.size();
    while (i < t.size() && t[i] == ' ') ++i;
    const std::string_view unit = std::string_view(t).substr(i);
    return unit == "in" || unit == "inch" || unit == "inches" || unit == "\"" ? n : 0;
}

}  // namespace velmora::engine
