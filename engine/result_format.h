// Fixed-decimal result texts with points lined up; decimals are cut toward
// negative infinity, never rounded.
#pragma once

#include <string>

namespace velmora::engine {

// How far below a decimal, relative to the value, a double still counts as that decimal:
// 16 x 2^-52 (3.6E-15), 16 to 32 units in the last place. A few roundings of a conversion
// stay inside it; a true value shown with its 15 significant digits stays outside.
inline constexpr double kBinaryNoise = 16 * 0x1p-52;

// The smallest n >= 0 with |x| * 10^n >= 1, a value short of that by no more than
// kBinaryNoise counting as reaching it; 0 for 0 and for non-finite x.
int DecimalMagnitude(double x);

// Int(x * 10^d) / 10^d with Int the floor, except that an x * 10^d short of the next whole
// number by at most kBinaryNoise of itself counts as that number. When x * 10^d leaves the
// double range, x has no decimals to cut and comes back unchanged.
double TruncateDecimals(double x, int d);

// A number cut to fixed decimals: its text and the value the text shows.
struct FixedText {
    std::string text;
    double value = 0;
};

// x cut to d decimals, padded so the integer part fills `width` characters,
// with exactly d decimals; a non-finite x shows as 0.
FixedText FormatFixed(double x, int width, int d);

// FormatFixed(x, 1, DecimalMagnitude(x) + 3).
std::string FormatResult(double x);

// The fewest and most significant digits a chosen precision may ask for.
inline constexpr int kMinDigits = 1;
inline constexpr int kMaxDigits = 15;

// x rounded to nearest at `digits` significant digits (1 to 15), trailing zeros
// dropped, no leading blank, "0" before a point: plain decimals from 1E-4 up to
// below 1E+12 ("3.28084", "-6.35", "0.000123"), exponent form outside
// ("1.23457E+14", "6.21371E-07"). Zero and non-finite values give "0".
std::string FormatSignificant(double x, int digits);

// The scientific display with a chosen precision: a mantissa of exactly `digits`
// significant digits, " x E", the exponent's sign and at least two exponent
// digits ("7.87402 x E-02" at 6 digits). Zero and non-finite values give zeros.
std::string FormatScientificDigits(double x, int digits);

}  // namespace velmora::engine
