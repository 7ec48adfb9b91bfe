// What the view tells beside a conversion, read from the main window's state and never written
// back: why the status label is up, the factor behind a result, how the value was read.
#pragma once

#include <optional>
#include <string>

#include "engine/unit_table.h"
#include "reference/shared_values.h"
#include "window/form2.h"

namespace velmora::window {

struct ConversionHints {
    std::string status;  // for the status label's tool tip
    std::string result;  // for the result box's tool tip: "1 km = 1000 m; 1 m = 0.001 km"
    std::string value;   // shown under the value: what the value box was read as
};

// The hints of the inputs on show. What the engine tells of them comes from the facts Calculate
// kept; only a unit or value box edited since Calculate is read again.
ConversionHints ReadConversionHints(const Form2& form, const engine::UnitTable& table,
                                    const reference::SharedValues& shared);

// Works out, once Calculate has finished, what the result box's tip and the value's note need
// of the engine for the inputs as Calculate left them; one unit's factor is taken from kept,
// when given, and left there.
void DescribeHints(const Form2& form, const engine::UnitTable& table, CalculationFacts& facts,
                   KeptForUnits<std::optional<double>>* kept = nullptr);

}  // namespace velmora::window
