// One value in every unit of its category: the table of the All units window and of
// "velmora-cli all".
#pragma once

#include <string>
#include <vector>

#include "engine/unit_table.h"
#include "window/application.h"

namespace velmora::window {

struct AllUnitsRow {
    std::string unit;
    std::string shown;  // as the result box would show it (the designed display or the chosen digits)
    std::string full;   // the engine's text, at full precision; empty when the conversion failed
    bool ok = false;
};

struct AllUnitsTable {
    std::string category;
    std::string value;
    std::string from;
    // A line over the rows: the rates' date for the currencies, or why there are no rows.
    std::string note;
    std::vector<AllUnitsRow> rows;
};

struct AllUnitsRequest {
    std::string category;
    std::string value;
    std::string from;
    std::vector<std::string> units;  // the category's unit list, in its order
    int digits = 0;                  // 0: the designed display, else 1 to 15 significant digits
    bool scientific = false;
};

// Converts the value to every unit of the list, each on its own, without touching the window.
// A number format shows its digits; a failed conversion a row with ok false and no result.
AllUnitsTable BuildAllUnits(const engine::UnitTable& table, const AllUnitsRequest& request);

// The request the window's inputs make now: the category picked, the value and from-unit of the
// layout on show, and the unit list. In Dictionary mode a table with only a note.
AllUnitsTable AllUnitsForWindow(Application& app);

// Copy texts: "unit<TAB>result" lines; all of them with a header line.
std::string AllUnitsRowText(const AllUnitsRow& row);
std::string AllUnitsText(const AllUnitsTable& t);

}  // namespace velmora::window
