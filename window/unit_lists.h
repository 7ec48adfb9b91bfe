// The unit lists the category combo loads before the unit file's lists replace them.
#pragma once

#include <span>
#include <string_view>

namespace velmora::window {

struct UnitBlock {
    std::string_view name;
    std::string_view second_name;  // "Stress" shares the "Pressure" block
    std::span<const std::string_view> units;

    bool named(std::string_view category) const {
        return category == name || (!second_name.empty() && category == second_name);
    }
};

// Every block in order; "- Miscellaneous -" gathers all but "Number formats" and "Currencies".
std::span<const UnitBlock> BuiltInUnitBlocks();

}  // namespace velmora::window
