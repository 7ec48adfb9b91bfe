// Absolute temperature scales F, C, K and R.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::engine {

// The scale letter of a whole upper-case expression (F, C, K, R, a scale's name such as
// CELSIUS, DEGC, or the letter after a degree sign), or 0 when it is not one.
char ScaleLetter(std::string_view expression_upper);

// Converts x between two scale letters, computed in double and held in single
// precision (7 significant digits). A result beyond the single range is a
// failure: nullopt.
std::optional<std::string> ConvertTemperature(double x, char from, char to);

}  // namespace velmora::engine
