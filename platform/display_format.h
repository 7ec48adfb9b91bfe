// The display patterns "0.000 x E+00", "#.####" and "MMM YYYY", independent of the locale.
#pragma once

#include <chrono>
#include <string>

namespace velmora::platform {

// "0.000 x E+00": one integer digit, three decimals rounded to nearest, " x E", the exponent's
// sign always and at least two exponent digits (12345.678 -> "1.235 x E+04"). A mantissa that
// rounds up to 10 moves to the next power (9.9996 -> "1.000 x E+01"). Zero, -0, infinities
// and NaN all give the zero form "0.000 x E+00".
std::string format_scientific(double value);

// "#.####": the integer digits without a leading zero, always the point, up to four decimals
// rounded to nearest with trailing zeros dropped (2 -> "2.", 0.5 -> ".5", -0.5 -> "-.5").
// Zero, values that round to zero, infinities and NaN give the zero form ".", without sign.
std::string format_four_decimals(double value);

// "MMM YYYY": English three-letter month and the year in at least four digits ("Mar 2004").
// An invalid month gives the empty text.
std::string format_month_year(std::chrono::year_month_day date);

}  // namespace velmora::platform
