// Results in several units ("5 ft 8.8976 in", "2 h 18 min") and in inch fractions
// ("≈ 19/64 in (+0.0016 in)").
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value_text.h"

namespace velmora::engine {

// How a result in several units or in inches is written.
struct ListOptions {
    int inch_fraction = 0;  // 0, or 2, 4, 8, 16, 32, 64: inches to the nearest 1/N
    NumberOptions number;
};

// Whether N is a denominator an inch fraction may have: 2, 4, 8, 16, 32 or 64.
bool IsInchFraction(int n);

// One unit of a list: as written and as the engine reads it.
struct ListedUnit {
    std::string label;  // "st"
    std::string unit;   // "stone"
};

// The units of a to-expression that lists several, separated by ";" or "+"
// ("ft;in", "h+min+s"); empty when the expression lists no units that way. A list
// with an empty member ("ft;;in", "ft;") is returned with that member empty.
std::vector<ListedUnit> ParseUnitList(std::string_view to);

// Whether a unit's name is the inch (in, inch, inches, ", ″; any case).
bool IsInch(std::string_view unit);

// A value in the last unit of a list written as whole larger units and the last
// unit's remainder: sizes[i] is how many last units make one unit i (the last
// size is 1). The remainder is rounded to four decimals, or to the nearest 1/N
// inch when the last unit is the inch and a fraction is chosen; a remainder that
// rounds up to a whole larger unit carries. Larger units counting 0 before the
// first that does not are left out; the last unit always shows. One sign in
// front. A fraction that is not exact is marked: "≈ 5 ft 8 57/64 in (+0.0008 in)",
// the figure being how much the shown value exceeds the true one.
std::string FormatInUnits(double value, std::span<const double> sizes, std::span<const std::string> labels,
                          const ListOptions& options);

}  // namespace velmora::engine
