// velmora-validunits: prints data/validunits.txt as the engine's unit table makes it.
#include <cstdio>
#include <string>

#include "engine/unit_table.h"
#include "reference/valid_units.h"

int main() {
    const velmora::engine::UnitTable table;
    const std::string text = velmora::reference::valid_units_text(table);
    const bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return ok && std::fflush(stdout) == 0 ? 0 : 1;
}
