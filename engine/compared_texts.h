// Texts the program compares as well as shows. Compare through these names, so a
// text and the behaviour that hangs on it are changed together.
#pragma once

#include <string_view>

namespace velmora::engine {

// Number formats convert digits between radices instead of units; the currencies
// take their units and rates from the rates file instead of the unit file.
inline constexpr std::string_view kNumberFormats = "Number formats";
inline constexpr std::string_view kCurrencies = "Currencies";

// The status label's caption after a conversion or a definition that failed.
inline constexpr std::string_view kErrorCaption = "Error !";

}  // namespace velmora::engine
