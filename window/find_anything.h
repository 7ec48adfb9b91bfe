// Find anything: one search over the categories, the units and the dictionary terms, and
// opening a hit in the main window as a user would.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_table.h"

namespace velmora::window {

class Form2;

enum class FindKind { Category, Unit, Term };
// How a hit matched the query, best first; letter case never matters.
enum class MatchRank { Exact, Prefix, Contains };

struct FindHit {
    FindKind kind = FindKind::Category;
    MatchRank rank = MatchRank::Contains;
    std::string text;      // the category, the unit text or the term, as the program spells it
    std::string category;  // a unit's category; empty for the other kinds
};

struct FindGroup {
    FindKind kind = FindKind::Category;
    std::vector<FindHit> hits;  // exact hits first, then prefixes, then the rest; each in source order
};

struct UnitEntry {
    std::string unit;
    std::string category;
    std::string words = {};  // what a list of units is called ("feet and inches"), found too
};

class FindIndex {
public:
    FindIndex() = default;
    FindIndex(std::vector<std::string> categories, std::vector<UnitEntry> units, std::vector<std::string> terms);

    // The categories of the category combo, every unit text of the unit file and every name of
    // the unit table (in the category whose listed units use its group), the currencies by name
    // and by code, the lists of units a result may be written in ("ft;in", found as "feet and
    // inches" too), and the term list.
    static FindIndex Build(const Form2& form, const engine::UnitTable& table);

    // Every entry containing the query (blanks around it ignored), grouped by kind and ranked.
    // Groups without hits are left out; first names the group that leads. An empty query
    // finds nothing.
    std::vector<FindGroup> Search(std::string_view query, FindKind first = FindKind::Category) const;

    std::size_t size() const { return categories_.size() + units_.size() + terms_.size(); }

private:
    std::vector<std::string> categories_;
    std::vector<UnitEntry> units_;
    std::vector<std::string> terms_;
};

// The heading of a group as the window shows it ("Categories", "Units", "Dictionary terms").
std::string_view FindGroupTitle(FindKind kind);

// Opens a hit in the main window through its controls, so each handler runs as after a user's
// pick. A category is picked in the side list. A unit picks its category and goes into the
// from box, or into the to box when its category was already picked (a list of units always
// goes into the to box: it is a way to write a result); then Calculate runs.
// A term switches to Dictionary mode (and to the normal layout) and shows its definition.
// Returns false when the hit is no longer in the window's lists.
bool OpenFindHit(Form2& form, const FindHit& hit);

}  // namespace velmora::window
