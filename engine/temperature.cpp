/*
 * Recognizes a temperature scale written alone and converts a value between the four absolute
 * scales. ScaleLetter yields the letter, or 0, that ConvertTemperature takes as its from and to
 * scales. Conversion runs in double, then the result is checked, narrowed to float and formatted
 * by SingleText.
 */
#include "engine/temperature.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/number_text.h"

namespace velmora::engine {

char ScaleLetter(std::string_view e) {
    // A lone letter is checked before the name table, so "K" never has to appear as a table entry.
    if (e.size() == 1 && (e[0] == 'F' || e[0] == 'C' || e[0] == 'K' || e[0] == 'R')) return e[0];
    // The scales by name and with the degree sign (UTF-8), as engineers type them; none of these
    // is a name of the unit table, so no conversion that worked before changes.
    static constexpr std::pair<std::string_view, char> kNames[] = {{"KELVIN", 'K'},
                                                                   {"KELVINS", 'K'},
                                                                   {"CELSIUS", 'C'},
                                                                   {"CELSIUSES", 'C'},
                                                                   {"FAHRENHEIT", 'F'},
                                                                   {"FAHRENHEITS", 'F'},
                                                                   {"RANKINE", 'R'},
                                                                   {"RANKINES", 'R'},
                                                                   {"DEGC", 'C'},
                                                                   {"DEGF", 'F'},
                                                                   {"\xC2\xB0"
                                                                    "C",
                                                                    'C'},
                                                                   {"\xC2\xB0"
                                                                    "F",
                                                                    'F'},
                                                                   {"\xC2\xB0"
                                                                    "R",
                                                                    'R'}};
    // Only exact matches count, so lower-case or spaced text such as "deg c" or "DEG C" yields 0.
    for (const auto& [name, letter] : kNames)
        if (e == name) return letter;
    return 0;
}

std::optional<std::string> ConvertTemperature(double x, char from, char to) {
    // y starts as x, so equal letters, or a letter outside F, C, K and R, return the value
    // unchanged.
    double y = x;
    // Each formula evaluated left to right as written.
    switch (from) {
        case 'F':
            // For example, 212 F gives ((212 - 32) * 5) / 9 = 100 C.
            if (to == 'C')
                y = ((x - 32) * 5) / 9;
            else if (to == 'K')
                y = ((x - 32) * 5) / 9 + 273.15;
            else if (to == 'R')
                y = x + 459.67;
            break;
        case 'C':
            // Rankine is reached through Fahrenheit: 0 C becomes 32 F, then 32 + 459.67 = 491.67
            // R.
            if (to == 'F')
                y = (x * 9) / 5 + 32;
            else if (to == 'K')
                y = x + 273.15;
            else if (to == 'R')
                y = (x * 9) / 5 + 32 + 459.67;
            break;
        case 'K':
            if (to == 'F')
                y = ((x - 273.15) * 9) / 5 + 32;
            else if (to == 'C')
                y = x - 273.15;
            else if (to == 'R')
                y = ((x - 273.15) * 9) / 5 + 32 + 459.67;
            break;
        case 'R':
            // Rankine to C and K first returns to Fahrenheit by subtracting 459.67: 491.67 R gives
            // 32 F, then 0 C.
            if (to == 'F')
                y = x - 459.67;
            else if (to == 'C')
                y = ((x - 459.67 - 32) * 5) / 9;
            else if (to == 'K')
                y = ((x - 459.67 - 32) * 5) / 9 + 273.15;
            break;
        default: break;
    }
    // Narrowing an out-of-range double to float is undefined: fail instead.
    if (!std::isfinite(y) || std::fabs(y) > std::numeric_limits<float>::max()) return std::nullopt;
    // For example, 1e39 K to C stays near 1e39, above the float maximum of about 3.4e38, so the
    // call returns nullopt.
    return SingleText(static_cast<float>(y));
}

}  // namespace velmora::engine
