// The forms a result box may show, as the window writes them.
#pragma once

#include <string_view>

namespace velmora::test {

// FormatResult's fixed text (" 1000.000", "-.5000", " 1.5E+20.", " 1E+20.") or the "#.####" pattern
// ("2.", ".5"): optional blanks, optional "-", digits around at most one point, an optional
// exponent; some digit or a point must be there.
bool is_fixed_text(std::string_view s);

// "0.000 x E+00": one digit, three decimals, " x E", a sign and at least two digits.
bool is_scientific_text(std::string_view s);

// A number-format result: digits of a radix or a Roman numeral, upper case; may be empty.
bool is_digit_text(std::string_view s);

// Any definition the dictionary holds.
bool is_definition_text(std::string_view s);

}  // namespace velmora::test
