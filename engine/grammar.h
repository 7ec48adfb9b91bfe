// The unit expression grammar: splitting into tokens, prefix words, powers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/ascii_case.h"
#include "engine/inline_text.h"

namespace velmora::engine {

inline constexpr int kMaxTokens = 10;      // per token list
inline constexpr int kMaxScanChars = 100;  // per scanned part

// One side of an expression: its tokens in order, the first at index 0.
struct TokenList {
    std::array<std::string_view, kMaxTokens> tokens{};
    int count = 0;
    std::string_view operator[](int i) const { return i < count ? tokens[i] : std::string_view{}; }
};

struct SplitExpression {
    TokenList numerator;
    TokenList denominator;  // count 0 when the expression has no "/"
};

// Splits an expression into numerator and denominator tokens. The views point
// into `expression`, which must outlive the result. "-" separates tokens;
// the first "/" starts the denominator, where only "-" separates (a further
// "/" stays inside a token). Each part is scanned for at most 100 characters
// and each list holds at most 10 tokens; the split stops at a limit, and a
// stop in the numerator leaves the denominator unread.
SplitExpression SplitUnitExpression(std::string_view expression);

struct PrefixWord {
    InlineText<8> word;  // "KILO_"
    double value;        // 1E+03
};
inline constexpr std::array<PrefixWord, 20> kPrefixWords{{
    {"DECI_", 1E-01}, {"CENTI_", 1E-02}, {"MILLI_", 1E-03}, {"MICRO_", 1E-06}, {"NANO_", 1E-09},
    {"PICO_", 1E-12}, {"FEMTO_", 1E-15}, {"ATTO_", 1E-18},  {"ZEPTO_", 1E-21}, {"YOCTO_", 1E-24},
    {"DECA_", 1E+01}, {"HECTO_", 1E+02}, {"KILO_", 1E+03},  {"MEGA_", 1E+06},  {"GIGA_", 1E+09},
    {"TERA_", 1E+12}, {"PETA_", 1E+15},  {"EXA_", 1E+18},   {"ZETTA_", 1E+21}, {"YOTTA_", 1E+24},
}};

static_assert([] {
    for (const PrefixWord& p : kPrefixWords)
        if (p.word.empty() || p.word.back() != '_') return false;
    return true;
}());

struct PrefixMatch {
    bool found = false;
    std::string_view word;   // the prefix word found, empty when none
    double value = 1;        // its value, 1 when none
    std::string_view power;  // the characters after "^", possibly empty
};

// Finds a prefix word by containment anywhere in an upper-case token (the
// last of the twenty tested wins) and the power text after "^". The scan for
// "^" starts at the prefix word's length (0 without prefix), stopping at "^",
// "_", "/" or the end.
PrefixMatch FindPrefix(std::string_view token_upper);

// All three texts upper-cased; the first occurrence of find replaced.
std::string ReplaceFirst(std::string_view text, std::string_view find, std::string_view replacement);

// Occurrences of pattern in text, overlapping ones included, ignoring case.
int CountOccurrences(std::string_view text, std::string_view pattern);

}  // namespace velmora::engine
