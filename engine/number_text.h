// Numbers as the engine writes and reads them: locale-free, "." always.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::engine {

// A double as result text: a leading blank when not negative, "-" otherwise,
// no "0" before the point, at most 15 significant digits, exponent form
// ("1.5E+20", "1E-07") for very large or very small magnitudes, zero as " 0".
// Non-finite values never reach the text: they are written as " 0".
std::string NumberText(double x);

// LeadingNumber(NumberText(x)) without the text: x rounded to the 15 significant digits the
// result text holds, so that a step that takes another step's number reads what that step
// would have written.
double NumberTextValue(double x);

// The same for a single-precision value: at most 7 significant digits.
std::string SingleText(float x);

// The leading-number rule: blanks skipped anywhere, optional sign, digits with
// at most one ".", optional exponent (E or D, any case). Reading stops at the
// first character that cannot continue the number; no number reads as 0.
// A magnitude beyond the double range reads as infinity with its sign.
double LeadingNumber(std::string_view text);

// The leading number, or nullopt when the text does not start with one (the
// empty text, "abc", "."): what tells a true 0 from no number at all.
std::optional<double> ReadLeadingNumber(std::string_view text);

// The same, telling through `used` how many characters of text the number took
// (0 when there is none).
std::optional<double> ReadLeadingNumber(std::string_view text, std::size_t& used);

// The whole text as a number, surrounding blanks allowed; nullopt when any
// other character is left over or the text holds no number at all.
std::optional<double> StrictValue(std::string_view text);

// Appends NumberText(x) to out without allocating a new string.
void AppendNumberText(std::string& out, double x);

}  // namespace velmora::engine
