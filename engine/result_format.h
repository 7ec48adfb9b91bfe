// Fixed-decimal result texts with points lined up; decimals are cut toward
// negative infinity, never rounded.
#pragma once

#include <string>

namespace velmora::engine {

// The smallest n >= 0 with |x| * 10^n >= 1; 0 for 0 and for non-finite x.
int DecimalMagnitude(double x);

// Int(x * 10^d) / 10^d with Int the floor. When x * 10^d leaves the double
// range, x has no decimals to cut and comes back unchanged.
double TruncateDecimals(double x, int d);

// x cut to d decimals, padded so the integer part fills `width` characters,
// with exactly d decimals. Hands the cut value back through x.
std::string FormatFixed(double& x, int width, int d);

// FormatFixed(x, 1, DecimalMagnitude(x) + 3).
std::string FormatResult(double x);

}  // namespace velmora::engine
