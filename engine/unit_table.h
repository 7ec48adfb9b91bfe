// The unit table: names and factors by unit group and slot, with a name index.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/unit_groups.h"

namespace velmora::engine {

inline constexpr int kSlotCount = 100;  // slots 1..100; slot 0 is never filled

// Where a pair of names resolved: the group and the two slots.
struct PairPlace {
    int group = 0;
    int from_slot = 0;
    int to_slot = 0;
};

// UnitNames/UnitFactors as one object. A factor is how many of that unit make
// one base unit of its group; an empty slot has the empty name and factor 0.
class UnitTable {
public:
    UnitTable();  // filled: InitUnitTable has run

    // Refills every group with the built-in content.
    void InitUnitTable();

    // One slot of a group, in the order the table stores them. Outside the
    // groups and slots a slot reads as empty: the empty name and factor 0.
    const std::string& name(int group, int slot) const;
    double factor(int group, int slot) const;
    int group_size(int group) const;  // the last filled slot of the group

    // Writes one slot of a group, as the rates loader does for the currencies; the
    // name is stored upper-cased and the index follows.
    // Outside the groups and slots, nothing is written.
    void set_unit(int group, int slot, std::string_view name, double factor);

    // A number no other content of any table had: it changes with every change of the
    // table, so a reading kept for one revision is the table's reading.
    std::uint64_t revision() const { return revision_; }

    // The pair search: the first group, in increasing number, holding both
    // upper-case names; nullopt when no group holds both. A currency is found by its
    // name and by its ISO 4217 code ("USD").
    std::optional<PairPlace> find_pair(std::string_view from_upper, std::string_view to_upper) const;

    // Every (group, slot) a name stands in, in scan order.
    std::vector<std::pair<int, int>> places(std::string_view name_upper) const;

    // A stamp unique in the process, renewed whenever a slot's name changes: what is built
    // from the names alone (the nearest-name index) is rebuilt only when it changes.
    std::uint64_t names_stamp() const { return names_stamp_; }

    // A slot's place in the table; lists of places are kept in scan order (group, slot).
    struct Place {
        std::uint8_t group;
        std::uint8_t slot;
    };

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // A group set_unit has written into: the table's own factors, and the names of the slots
    // renamed away from the built-in content. Every other name is the built-in one, indexed
    // at compile time.
    struct OwnGroup {
        std::array<double, kSlotCount + 1> factors{};
        std::array<bool, kSlotCount + 1> renamed{};
        std::array<std::string, kSlotCount + 1> names{};  // a renamed slot's name
    };
    class PlaceCursor;
    static bool in_table(int group, int slot) {
        return group >= 1 && group <= kGroupCount && slot >= 1 && slot <= kSlotCount;
    }
    const OwnGroup* own_group(int group) const;
    OwnGroup& own(int group);
    PlaceCursor cursor(std::string_view name_upper) const;
    bool renamed(int group, int slot) const;
    std::string_view name_view(int group, int slot) const;
    std::vector<std::string_view> keys(int group, int slot) const;
    void add_to_index(int group, int slot);
    void remove_from_index(int group, int slot);

    std::vector<OwnGroup> own_;
    std::array<std::int8_t, kGroupCount + 1> own_at_{};  // index into own_, -1 for a built-in group
    // Upper-case name -> its places in renamed slots, in scan order.
    std::unordered_map<std::string, std::vector<Place>, Hash, std::equal_to<>> index_;
    std::uint64_t revision_ = 0;
    std::uint64_t names_stamp_ = 0;
};

// The built-in rate of a currency given by its upper-case name or ISO 4217 code, as a
// table fresh from InitUnitTable holds it, without building one.
std::optional<double> BuiltInCurrencyRate(std::string_view name_upper);

}  // namespace velmora::engine
