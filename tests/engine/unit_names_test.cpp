// The names of the unit table: the first names keep their places, and the further names
// convert as engineers write them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/unit_table.h"

namespace velmora::engine {
namespace {

// group -> its first names in slot order
std::map<int, std::vector<std::string>> load_first_names() {
    // Reads the test data file line by line, skipping blank lines and lines starting with '#'.
    // Each other line splits at its first tab: the number before the tab is the group (std::stoi
    // throws if it is not a number) and the rest is the name. Names are appended in file order, so
    // names[g][i] is the name expected in slot i + 1. A line with no tab is reported as a failure
    // and skipped. A missing file leaves the map empty.
    std::map<int, std::vector<std::string>> names;
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/engine/first_names.tsv");
    EXPECT_TRUE(in) << "first_names.tsv is missing";
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        if (tab == std::string::npos) continue;
        names[std::stoi(line.substr(0, tab))].push_back(line.substr(tab + 1));
    }
    return names;
}

// Compares every name from the file with the table slot by slot, so reordering, renaming or
// dropping a first name fails here. The count assertion below also fails if a whole group is added
// to or removed from the file.
TEST(UnitNamesTest, FirstNamesKeepTheirGroupsAndSlots) {
    const UnitTable table;
    const auto first = load_first_names();
    ASSERT_EQ(first.size(), 34u);  // groups 1..35 without the currencies
    for (const auto& [group, names] : first) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int slot = static_cast<int>(i) + 1;
            EXPECT_EQ(table.name(group, slot), names[i]) << "group " << group << " slot " << slot;
        }
    }
}

// No further name was a name before: adding it cannot change where any pair of first
// names resolves, nor make one of them mean something else.
TEST(UnitNamesTest, NoFurtherNameAlreadyResolvedSomewhere) {
    const UnitTable table;
    const auto first = load_first_names();
    std::set<std::string> first_names;
    for (const auto& [group, names] : first) first_names.insert(names.begin(), names.end());
    // Counts the slots after each group's first names. A group missing from the file has
    // first_count 0, so all of its slots count as further names.
    int further = 0;
    for (int group = 1; group <= kGroupCount; ++group) {
        if (group == kCurrencyGroup) continue;
        const auto it = first.find(group);
        const int first_count = it == first.end() ? 0 : static_cast<int>(it->second.size());
        for (int slot = first_count + 1; slot <= table.group_size(group); ++slot) {
            const std::string& name = table.name(group, slot);
            // An empty name inside group_size is a hole in the group. ASSERT stops the test here
            // rather than piling up follow-on failures.
            ASSERT_FALSE(name.empty()) << "group " << group << " has a gap at slot " << slot;
            EXPECT_FALSE(first_names.contains(name)) << name << " (group " << group << ") was already a name";
            ++further;
        }
    }
    // This floor keeps the test meaningful: if the further names were missing, the loop above
    // would check nothing and still pass.
    EXPECT_GT(further, 200);
}

// A further name is unique within its group, and a name standing in two groups is a symbol
// of two units whose other name of the pair decides.
TEST(UnitNamesTest, NamesAreUniqueWithinAGroup) {
    const UnitTable table;
    // Within each non-currency group, a repeated name makes set::insert return false on its second
    // slot. The message names the unit and the group. The same name in two different groups is
    // allowed here.
    for (int group = 1; group <= kGroupCount; ++group) {
        if (group == kCurrencyGroup) continue;
        std::set<std::string> seen;
        for (int slot = 1; slot <= table.group_size(group); ++slot)
            EXPECT_TRUE(seen.insert(table.name(group, slot)).second)
                << table.name(group, slot) << " in group " << group;
    }
}

// One conversion: the value text, the from and to unit names as written, and the number expected
// at the start of the result.
struct Case {
    const char* value;
    const char* from;
    const char* to;
    double want;
};

class FurtherNamesTest : public ::testing::Test {
protected:
    // Hands the context the same three texts before asking the converter, then keeps only the
    // number the result text starts with.
    double convert(const Case& c) {
        context.set_texts(c.value, c.from, c.to);
        return LeadingNumber(converter.GetResult(c.value, c.from, c.to));
    }
    UnitTable table;
    // Members are constructed in declaration order, so table and context exist before converter is
    // built from them.
    FixedContext context{"Length"};
    Converter converter{table, context};
};

TEST_F(FurtherNamesTest, ConvertAsWritten) {
    // pi is needed where a factor is defined through it. For example, 1 pc = 648000 / pi au, about
    // 206264.8.
    const double pi = 3.14159265358979323846;
    // Shared symbols appear here with a partner that picks their unit: "T" to "Gs" reads as tesla,
    // "t" to "kg" as tonne, and "L" to "nit" uses the L of group 22 rather than litres.
    const Case cases[] = {
        // SI-prefixed symbols
        {"1", "kPa", "Pa", 1000},
        {"1", "MPa", "psi", 1e6 / 6894.757293168361},
        {"1", "GPa", "MPa", 1000},
        {"1", "hPa", "mbar", 1},
        {"1", "mbar", "Pa", 100},
        {"1", "kJ", "J", 1000},
        {"1", "MJ", "kWh", 1 / 3.6},
        {"1", "kWh", "MJ", 3.6},
        {"1", "kW", "W", 1000},
        {"1", "MW", "kW", 1000},
        {"1", "GW", "MW", 1000},
        {"1", "mA", "A", 0.001},
        {"1", "kV", "V", 1000},
        {"1", "mV", "V", 0.001},
        {"1", "kHz", "Hz", 1000},
        {"1", "MHz", "kHz", 1000},
        {"1", "GHz", "MHz", 1000},
        {"1", "L", "mL", 1000},
        {"1", "mL", "cc", 1},
        {"1", "um", "mm", 0.001},
        {"1", "nm", "um", 0.001},
        {"1", "km/h", "m/s", 1 / 3.6},
        {"1", "km/h", "km/hr", 1},
        {"1", "m/s", "km/h", 3.6},
        // names and plurals
        {"1", "meter", "feet", 1 / 0.3048},
        {"1", "metres", "inches", 1 / 0.0254},
        {"1", "miles", "km", 1.609344},
        {"1", "pounds", "kg", 0.45359237},
        {"1", "ounces", "g", 28.349523125},
        {"1", "gallons", "litres", 3.785411784},
        {"1", "liters", "gallon", 1 / 3.785411784},
        {"1", "hours", "seconds", 3600},
        {"1", "minutes", "sec", 60},
        {"1", "days", "hours", 24},
        {"1", "years", "days", 365.25},
        {"1", "hour", "minutes", 60},
        {"1", "inch", "cm", 2.54},
        {"1", "foot", "m", 0.3048},
        {"1", "pound", "ounce", 16},
        {"1", "newton", "dyn", 1e5},
        {"1", "joule", "erg", 1e7},
        {"1", "watt", "kW", 0.001},
        {"1", "pascal", "Pa", 1},
        {"1", "tesla", "gauss", 1e4},
        {"1", "T", "Gs", 1e4},
        {"1", "t", "kg", 1000},
        {"1", "weber", "Mx", 1e8},
        {"1", "henry", "H", 1},
        {"1", "h", "min", 60},
        {"1", "L", "gal", 1 / 3.785411784},
        {"1", "L", "nit", 1e4 / pi},
        {"1", "hertz", "kHz", 0.001},
        {"1", "becquerel", "Ci", 1 / 3.7e10},
        {"1", "gray", "rad(dose)", 100},
        {"1", "sievert", "rem", 100},
        {"1", "Gy", "gray", 1},
        {"1", "curie", "Bq", 3.7e10},
        {"1", "parsec", "ly", 3.261563777167433},
        {"1", "pc", "au", 648000 / pi},
        {"1", "league", "mile", 3},
        {"1", "chain", "ft", 66},
        {"1", "bushel", "L", 35.23907016688},
        {"1", "peck", "bushel", 0.25},
        {"1", "hogshead", "gal", 63},
        {"1", "section", "acre", 640},
        {"1", "span", "in", 9},
        {"1", "bolt", "yard", 40},
        {"1", "skein", "yard", 120},
        {"1", "jar", "pico_farad", 1e6 / 900},
        {"1", "dalton", "kg", 1.66053906660e-27},
        {"1", "baryl", "Pa", 0.1},
        {"1", "centrad", "rad", 0.01},
        {"1", "octant", "deg", 45},
        {"1", "octant", "degrees", 45},
        {"1", "radian", "deg", 180 / pi},
        {"1", "oersted", "Oe", 1},
        {"1", "rhe", "milli_rhe", 1000},
        {"1", "debye", "debye", 1},
        {"1", "galileo", "milli_galileo", 1000},
        {"1", "byte", "bit", 8},
        {"1", "dioptre", "diopter", 1},
        // NIST units
        {"1", "ton(short)", "lb", 2000},
        {"1", "shortton", "kg", 907.18474},
        {"1", "ton(long)", "lb", 2240},
        {"1", "longton", "kg", 1016.0469088},
        {"1", "cwt(short)", "lb", 100},
        {"1", "cwt(long)", "lb", 112},
        {"1", "ozt", "g", 31.1034768},
        {"1", "oz(troy)", "grain", 480},
        {"1", "lb(troy)", "ozt", 12},
        {"1", "ft(us)", "m", 1200 / 3937.0},
        {"1", "surveymile", "ft(us)", 5280},
        {"1", "mile(us)", "mile", 1.000002},
        {"1", "acrefoot", "m3", 1233.48183754752},
        {"1", "cmil", "m2", 5.067074790974977e-10},
        {"1", "hp(metric)", "W", 735.49875},
        {"1", "hp(boiler)", "W", 9809.5},
        {"1", "tonf", "lbf", 2000},
        {"1", "ounceforce", "lbf", 1.0 / 16},
        {"1", "footlambert", "nit", 3.4262590996353905},
        {"1", "cord", "cft", 128},
        {"1", "ukgal", "ukozf", 160},
        {"1", "ukpint", "ukozf", 20},
        {"1", "ukquart", "ukpint", 2},
        {"1", "ukbushel", "ukgal", 8},
        {"1", "cusec", "cumec", 0.028316846592},
        {"1", "a.u.", "km", 149597870.7},
        {"1", "mile (nautical)", "nmi", 1},
        {"1", "acc. due to gravity", "galileo", 980.665},
        {"1", "tea spoon", "ml", 5},
        {"1", "table spoon", "tsp", 3},
        {"1", "couloumb", "coulomb", 1},
        {"1", "e.m.u.", "kg", 9.1093837015e-31},
        {"1", "a.m.u.", "dalton", 1},
        {"1", "speed of light", "knot", 299792458.0 * 3600 / 1852},
        {"1", "acoustic velocity", "mach", 331 / 331.46},
        {"1", "stokes", "stoke", 1},
        {"1", "cSt", "stoke", 0.01},
        {"1", "kn", "knot", 1},
        {"1", "mph", "knot", 0.44704 * 3600 / 1852},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " -> " + c.to);
        const double got = convert(c);
        // The tolerance is relative: for want = 1000 it is ±0.001. For a want of 0 the result
        // would have to be exact.
        EXPECT_NEAR(got, c.want, std::abs(c.want) * 1e-6) << "got " << got;
    }
}

// A symbol of two units resolves in the group of the name it is paired with; every
// pair of first names still resolves where it did.
TEST_F(FurtherNamesTest, SharedSymbolsFollowTheirPartner) {
    // Upper-case from and to names and the group where the pair is expected to resolve.
    struct Partner {
        const char* from;
        const char* to;
        int group;
    };
    // T appears twice, resolving to group 2 beside KG and to group 19 beside GAUSS. H, L and MIL
    // likewise land in different groups depending on the partner.
    const Partner cases[] = {{"T", "KG", 2},  {"T", "GAUSS", 19}, {"H", "S", 3},    {"H", "HENRY", 14},
                             {"L", "ML", 10}, {"L", "NIT", 22},   {"MIL", "PT", 1}, {"MIN", "S", 3}};
    for (const Partner& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const std::optional<PairPlace> place = table.find_pair(c.from, c.to);
        ASSERT_TRUE(place);
        EXPECT_EQ(place->group, c.group);
        // Checks that the slots returned hold exactly the two names asked for, not just some slot
        // of the right group.
        EXPECT_EQ(table.name(place->group, place->from_slot), c.from);
        EXPECT_EQ(table.name(place->group, place->to_slot), c.to);
    }
    // No group holds both DEGREE and DEG, so find_pair gives nullopt.
    EXPECT_EQ(table.find_pair("DEGREE", "DEG"), std::nullopt);  // the square degree stays a solid angle
}

// Slots are addressed group first, as stored; outside the table a slot reads as
// empty and takes no unit, so a wrong number can neither read nor write past it.
TEST(UnitTableSlots, AreAddressedGroupFirstAndCheckedForBounds) {
    UnitTable table;
    EXPECT_EQ(table.name(1, 4), "FT");
    EXPECT_EQ(table.factor(1, 4), 1.0 / 12);
    EXPECT_EQ(table.name(2, 1), "LB");
    // Each entry falls outside the table on one side: group 0, one group past the end, slot 0, one
    // slot past the end, and both indices negative.
    const std::pair<int, int> outside[] = {{0, 1}, {kGroupCount + 1, 1}, {1, 0}, {1, kSlotCount + 1}, {-1, -1}};
    for (const auto& [group, slot] : outside) {
        SCOPED_TRACE(std::to_string(group) + ", " + std::to_string(slot));
        EXPECT_EQ(table.name(group, slot), "");
        EXPECT_EQ(table.factor(group, slot), 0);
        // Writing outside the table must leave nothing behind. The check is that OUTSIDER cannot
        // be found afterwards.
        table.set_unit(group, slot, "OUTSIDER", 1);
        EXPECT_TRUE(table.places("OUTSIDER").empty());
    }
    // The last valid cell does take a write. Reading it back shows that names are stored in upper
    // case ("Last" becomes "LAST").
    table.set_unit(kCurrencyGroup, kSlotCount, "Last", 2);
    EXPECT_EQ(table.name(kCurrencyGroup, kSlotCount), "LAST");
    EXPECT_EQ(table.places("LAST"), (std::vector<std::pair<int, int>>{{kCurrencyGroup, kSlotCount}}));
}

// A written slot is found by its new name alone, in scan order among the built-in places of
// that name, until it is given its old name back; a copy made before keeps what it had.
TEST(UnitTableSlots, ARenamedSlotIsFoundByItsNewNameUntilItGetsItsOldOneBack) {
    // A pair's place as (group, from slot, to slot); (0, 0, 0) for none.
    const auto at = [](std::optional<PairPlace> p) {
        return p ? std::tuple{p->group, p->from_slot, p->to_slot} : std::tuple{0, 0, 0};
    };
    // FT sits in group 1, slot 4 and IN in slot 1 of the same group.
    const std::tuple<int, int, int> feet_to_inches{1, 4, 1}, none{0, 0, 0};
    UnitTable table;
    const auto feet = table.places("FT");
    const auto metres = table.places("M");
    ASSERT_EQ(at(table.find_pair("FT", "IN")), feet_to_inches);
    // Two counters are checked below. names_stamp moves only when a slot's name changes, while
    // revision moves on any write, including a factor-only one.
    const std::uint64_t names = table.names_stamp();
    const std::uint64_t revision = table.revision();

    // "ft" is upper-cased to the FT already there, so this counts as the same name: only the
    // factor becomes 0.5.
    table.set_unit(1, 4, "ft", 0.5);  // the same name: only the factor changes
    EXPECT_EQ(table.names_stamp(), names);
    EXPECT_NE(table.revision(), revision);
    EXPECT_EQ(table.factor(1, 4), 0.5);
    EXPECT_EQ(table.places("FT"), feet);

    // The copy is taken before the rename. It must keep FT and its pair, which shows the copy does
    // not share the renamed state.
    const UnitTable before = table;
    table.set_unit(1, 4, "Pes", 1.0 / 12);
    EXPECT_NE(table.names_stamp(), names);
    EXPECT_EQ(table.name(1, 4), "PES");
    // Under the new name, the pair resolves to the same slots as FT did. The old name no longer
    // resolves at all.
    EXPECT_EQ(at(table.find_pair("PES", "IN")), feet_to_inches);
    EXPECT_EQ(at(table.find_pair("FT", "IN")), none);
    EXPECT_EQ(table.places("PES"), (std::vector<std::pair<int, int>>{{1, 4}}));
    // A rename reuses the slot, so the group's size is unchanged.
    EXPECT_EQ(table.group_size(1), before.group_size(1));
    EXPECT_EQ(before.name(1, 4), "FT");
    EXPECT_EQ(at(before.find_pair("FT", "IN")), feet_to_inches);

    // A currency slot named like a length: both places, the length's group first.
    table.set_unit(kCurrencyGroup, 1, "m", 2);
    // The expected list is metres' places plus the currency slot, sorted. Sorting pairs orders
    // them by group first, which matches the order places is expected to return.
    auto both = metres;
    both.emplace_back(kCurrencyGroup, 1);
    std::sort(both.begin(), both.end());
    EXPECT_EQ(table.places("M"), both);
    // With a currency partner, M resolves in the currency group rather than as a length.
    EXPECT_EQ(std::get<0>(at(table.find_pair("M", "US DOLLAR"))), kCurrencyGroup);

    // Giving slot 4 its old name back restores FT's places and its pair with IN, and PES can no
    // longer be found.
    table.set_unit(1, 4, "FT", 1.0 / 12);
    EXPECT_EQ(table.places("FT"), feet);
    EXPECT_TRUE(table.places("PES").empty());
    EXPECT_EQ(at(table.find_pair("FT", "IN")), feet_to_inches);
}

}  // namespace
}  // namespace velmora::engine
