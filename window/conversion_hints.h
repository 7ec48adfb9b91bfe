// What the view tells beside a conversion, read from the main window's state and never written
// back: why the status label is up, the factor behind a result, how the value was read.
#pragma once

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

ConversionHints ReadConversionHints(const Form2& form, const engine::UnitTable& table,
                                    const reference::SharedValues& shared);

}  // namespace velmora::window
