// The valid-units file: made from the unit table, and the shipped copy kept up to date.
#include "reference/valid_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/grammar.h"
#include "platform/std_file_system.h"

namespace velmora::reference {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every name of every group is a line of its own, and so is every prefix word.
TEST(ValidUnitsTest, ListsEveryNameAndPrefixWord) {
    engine::UnitTable table;
    table.set_unit(engine::kCurrencyGroup, 3, "Test Crown", 2);
    const auto lines = lines_of(valid_units_text(table));
    const std::multiset<std::string> listed(lines.begin(), lines.end());
    int names = 0;
    for (int group = 1; group <= engine::kGroupCount; ++group) {
        for (int slot = 1; slot <= table.group_size(group); ++slot) {
            const std::string& name = table.name(group, slot);
            if (name.empty()) continue;
            ++names;
            EXPECT_TRUE(listed.contains(name)) << "group " << group << " slot " << slot;
        }
    }
    for (const auto& prefix : engine::kPrefixWords)
        EXPECT_TRUE(listed.contains(std::string(prefix.word))) << prefix.word;
    EXPECT_TRUE(listed.contains("TEST CROWN"));
    EXPECT_FALSE(listed.contains("BAHRAINI DINAR")) << "slot 3 was rewritten";
    // One line per name, however often a name stands in the table ("MIN" in time and angle).
    int name_lines = 0;
    bool in_group = false;
    for (const auto& line : lines) {
        if (line.rfind("Group ", 0) == 0) {
            in_group = true;
        } else if (line.empty() || line == "Prefix words") {
            in_group = false;
        } else if (in_group) {
            ++name_lines;
        }
    }
    EXPECT_EQ(name_lines, names);
}

// Names stay in slot order within their group: the first and last of a few groups.
TEST(ValidUnitsTest, GroupsInTableOrder) {
    const engine::UnitTable table;
    const auto lines = lines_of(valid_units_text(table));
    const auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) - lines.begin();
    };
    EXPECT_LT(at("Group 1: Length"), at("IN"));
    EXPECT_LT(at("IN"), at("PICA"));
    EXPECT_LT(at("PICA"), at("Group 2: Mass"));
    EXPECT_LT(at("AUSTRALIAN DOLLAR"), at("SAUDI RIYAL"));
    EXPECT_LT(at("ROMAN"), at("Prefix words"));
    EXPECT_LT(at("DECI_"), at("YOTTA_"));
    EXPECT_EQ(lines.back(), "YOTTA_");
}

TEST(ValidUnitsTest, ShippedFileIsCurrent) {
    const std::string path = std::string(VELMORA_SHIPPED_DATA_DIR) + "/validunits.txt";
    const auto shipped = platform::read_whole_file(path);
    ASSERT_TRUE(shipped.has_value()) << "data/validunits.txt is missing";
    const std::string made = valid_units_text(engine::UnitTable{});
    if (*shipped == made) return;
    const auto old_lines = lines_of(*shipped);
    const auto new_lines = lines_of(made);
    std::size_t i = 0;
    while (i < old_lines.size() && i < new_lines.size() && old_lines[i] == new_lines[i]) ++i;
    ADD_FAILURE() << "data/validunits.txt no longer matches the unit table (first difference at "
                  << "line " << i + 1 << ": shipped \"" << (i < old_lines.size() ? old_lines[i] : "<end>")
                  << "\", table \"" << (i < new_lines.size() ? new_lines[i] : "<end>") << "\").\n"
                  << "Regenerate it: build the target velmora-validunits (tools/) and run\n"
                  << "  velmora-validunits > data/validunits.txt";
}

}  // namespace
}  // namespace velmora::reference
