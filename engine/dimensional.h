// Conversions by dimension: any two expressions of the same physical dimension,
// read with the table's names, the SI symbols and the notation engineers write.
// This runs after the described pair walk has failed, never before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dimensions.h"
#include "engine/unit_table.h"

namespace velmora::engine {

// One expression read alone: its factor to coherent SI and its dimension, or why
// it does not read (an unknown name with the nearest names, a name with readings
// of different dimensions).
struct ExpressionQuantity {
    std::optional<Quantity> quantity;
    std::string reason;
};
ExpressionQuantity ReadExpression(const UnitTable& table, std::string_view expression);

// How one expression converts to another: the factor (value x factor gives the
// result), or for two temperature scales the scale letters of the absolute
// conversion, or the reason there is none.
struct DimensionalReading {
    bool ok = false;
    double factor = 0;
    char from_scale = 0;  // both set: absolute temperatures
    char to_scale = 0;
    // Dimensions that are exact reciprocals (L/100 km and mpg, s and Hz): the result is
    // factor / value.
    bool reciprocal = false;
    std::string how;  // the readings taken, for an explanation
    // The reading taken of each name that has several ("C as electric charge"), from then to.
    std::vector<std::string> chosen;
    std::string reason;  // why not, when !ok
    // !ok: the parameter that would bridge the two dimensions, "a density" or "a diameter";
    // empty when none would.
    std::string_view bridge;
};
// Without `describe`, a result leaves `how` empty and an unknown name's reason names no
// nearest names.
DimensionalReading ReadConversion(const UnitTable& table, std::string_view from, std::string_view to,
                                  bool describe = true);

}  // namespace velmora::engine
