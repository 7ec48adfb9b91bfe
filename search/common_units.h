// The units a bare "VALUE UNIT" offers, by the quantity the unit measures: the coherent SI
// unit, then those people use most for it. A quantity missing here offers the units of the
// unit file's category of its dimension instead.
#pragma once

#include <span>
#include <string_view>

namespace velmora::search {

struct CommonUnits {
    // The unit file's category the units stand for, named in the answers.
    std::string_view category;
    // The coherent SI unit first, then the most used, in the order offered. Names are
    // spelled as the unit lists spell them where a list holds them.
    std::span<const std::string_view> units;
};

// Quantities of one dimension (energy and torque) are told apart by the unit asked about:
// a row that names it is taken before the first row of its dimension.
std::span<const CommonUnits> CommonUnitsByQuantity();

}  // namespace velmora::search
