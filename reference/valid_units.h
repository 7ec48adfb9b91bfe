// The text of "validunits.txt": every unit name of the unit table and the prefix words.
#pragma once

#include <string>

#include "engine/unit_table.h"

namespace velmora::reference {

// The whole file: a short explanation, then each filled group of table under a heading, its
// names one a line in slot order, then the twenty prefix words. Lines end with "\n".
std::string valid_units_text(const engine::UnitTable& table);

}  // namespace velmora::reference
