// Built-in material densities offered by the density prompt's material list.
#pragma once

#include <span>
#include <string_view>

#include "engine/inline_text.h"

namespace velmora::reference {

// One row of a density table: the display name and its density in kg/m^3,
// kept as the decimal text the prompt puts into its amount field ("2700",
// "0.0851"). The text is converted only when the prompt's OK runs.
struct MaterialDensity {
    engine::InlineText<24> name;
    engine::InlineText<8> density;
};

// The unit every density text is written in; a material pick puts it into the
// prompt's unit field.
inline constexpr std::string_view kDensityUnit = "kg/m^3";

// The solids (chemical elements, for corrosion rates), in display order.
// Names are not unique keys and the order is not alphabetical by contract:
// the prompt pairs its name list and density column by index.
std::span<const MaterialDensity> SolidDensities();

// The fluids (for flow rates and viscosities), in display order.
std::span<const MaterialDensity> FluidDensities();

}  // namespace velmora::reference
