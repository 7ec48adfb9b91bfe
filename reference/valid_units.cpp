// The valid-units text, built from the unit table so the shipped file cannot drift from it.
#include "reference/valid_units.h"

#include <charconv>
#include <string_view>

#include "engine/grammar.h"

namespace velmora::reference {
namespace {

constexpr std::string_view kPreamble =
    "Valid unit names\n"
    "\n"
    "Every unit name the converter knows, group by group, followed by the\n"
    "prefix words. Letter case does not matter: kg, KG and Kg are the same.\n"
    "Two names convert into each other when they stand in the same group.\n"
    "\n"
    "A unit expression is built from these names:\n"
    "  a prefix word before a name        milli_g, kilo_Pa\n"
    "  a power 2 to 9 after a name        m^2, ft^3\n"
    "  a product, joined with \"-\"         N-m, kg-m/s\n"
    "  a quotient, after one \"/\"          kg/m^3, milli_g/deci_m^2-day\n"
    "Every name after the \"/\" divides.\n"
    "\n"
    "This file is made from the program's own unit table; editing it changes\n"
    "nothing.\n";

// Twelve bytes hold the longest 32-bit int text, "-2147483648", which is eleven characters, so
// to_chars has room.
void append_number(std::string& out, int n) {
    char buffer[12];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, n).ptr;
    out.append(std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

}  // namespace

std::string valid_units_text(const engine::UnitTable& table) {
    std::string out(kPreamble);
    // Groups follow the order of kUnitGroups. A group of size 0 gets no heading at all, but a
    // group whose slots all have empty names still gets its heading with no names under it.
    for (const engine::UnitGroup& group : engine::kUnitGroups) {
        const int size = table.group_size(group.number);
        if (size == 0) continue;
        out += "\nGroup ";
        append_number(out, group.number);
        out += ": ";
        out += group.title;
        out += '\n';
        for (int slot = 1; slot <= size; ++slot) {
            const std::string& name = table.name(group.number, slot);
            // Empty slots are skipped, so the names keep slot order without blank lines between
            // them.
            if (name.empty()) continue;
            out += name;
            out += '\n';
        }
    }
    // The prefix words follow the last group after a blank line, one a line, in the order of
    // kPrefixWords.
    out += "\nPrefix words\n";
    for (const engine::PrefixWord& prefix : engine::kPrefixWords) {
        out += prefix.word;
        out += '\n';
    }
    return out;
}

}  // namespace velmora::reference
