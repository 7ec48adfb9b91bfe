// Unit expressions as engineers write them: superscripts, product signs, "per",
// "square", parenthesised denominators; and values written as 2.5x10^5.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::engine {

// One factor of an expression: a unit name as typed (its case kept) and its power,
// negative in the denominator.
struct Term {
    std::string text;
    int power = 1;
};

struct ParsedExpression {
    std::vector<Term> terms;
    std::string error;  // empty when the text reads as a product of powers
};

// The text with its non-ASCII signs spelled in ASCII: superscript powers as ^n,
// the middle dot, dot operator and multiplication sign as "*", both micro signs
// as "u", the degree and ordinal signs as "deg", both ohm signs as "ohm".
std::string NormaliseNotation(std::string_view text);

// At most this many terms, each with a power of at most 9: exponents stay small.
inline constexpr std::size_t kMaxTerms = 12;

// Reads a normalised text into terms. `known` tells whether an upper-case word or
// run of words names one unit as a whole ("NAUTICAL MILE", "A.U."), so that it is
// kept together rather than read as a product.
ParsedExpression ParseExpression(std::string_view normalised, const std::function<bool(std::string_view)>& known);

// A value written with a power of ten the leading-number rule stops at, or a bare one (10^5, 10⁵):
// "2.5x10^5", "2.5×10^5", "2.5·10⁵", "2.5*10^5" (blanks allowed around the sign);
// nullopt for any other text.
std::optional<double> ReadValueNotation(std::string_view text);

// A to-expression written as words that mean a list of units: "feet and inches" and
// "ft and in" are "ft;in", "pounds and ounces" "lb;oz", "hours and minutes" "h;min";
// empty for any other text.
std::string_view UnitListPhrase(std::string_view to);

// The N of a to-expression "1/N in" (also "1/N inch", "1/Nth in"; N from 2 to 64): the
// nearest 1/N inch is asked for. 0 for any other text.
int InchFractionAsked(std::string_view to);

}  // namespace velmora::engine
