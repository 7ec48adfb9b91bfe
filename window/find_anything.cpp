#include "window/find_anything.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "dictionary/term_list.h"
#include "engine/ascii_case.h"
#include "engine/currency_codes.h"
#include "engine/text_match.h"
#include "reference/compared_texts.h"
#include "reference/unit_file.h"
#include "window/form2.h"

namespace velmora::window {
namespace {

// The rank of text for a folded query, or nothing when it does not contain it.
std::optional<MatchRank> rank_of(std::string_view text, const std::string& query) {
    const std::string t = engine::ToLower(text);
    const auto at = t.find(query);
    if (at == std::string::npos) return std::nullopt;
    if (t.size() == query.size()) return MatchRank::Exact;
    return at == 0 ? MatchRank::Prefix : MatchRank::Contains;
}

// A table name as the unit file writes it: the name itself ("Pa"), or an SI prefix letter
// before a name the file writes ("KPA" -> "kPa"); else in small letters.
std::string as_written(const std::string& name, const std::map<std::string, std::string>& spelled) {
    if (const auto it = spelled.find(name); it != spelled.end()) return it->second;
    static constexpr std::pair<char, char> kPrefixes[] = {{'K', 'k'}, {'M', 'M'}, {'G', 'G'}, {'T', 'T'},
                                                          {'C', 'c'}, {'D', 'd'}, {'N', 'n'}, {'U', 'u'}};
    if (name.size() > 1) {
        for (const auto& [letter, written] : kPrefixes) {
            if (name.front() != letter) continue;
            if (const auto it = spelled.find(name.substr(1));
                it != spelled.end() && it->second != engine::ToLower(it->second))
                return std::string(1, written) + it->second;
        }
    }
    return engine::ToLower(name);
}

void rank_hits(std::vector<FindHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const FindHit& a, const FindHit& b) { return a.rank < b.rank; });
}

// Selects the side-list entry spelled text: as written first, then in any letter case.
bool select_in_side_list(Form2& f, std::string_view text) {
    const std::vector<std::string>& items = f.List1.items();
    auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end())
        it = std::find_if(items.begin(), items.end(),
                          [text](const std::string& s) { return engine::EqualIgnoringCase(s, text); });
    if (it == items.end()) return false;
    f.List1.set_list_index(static_cast<int>(it - items.begin()));
    return true;
}

// The lists of units a result may be written in, by the category they belong to.
struct UnitListEntry {
    const char* list;
    const char* category;
    const char* words;
};
constexpr UnitListEntry kUnitLists[] = {
    {"ft;in", "Length", "feet and inches"},
    {"lb;oz", "Mass", "pounds and ounces"},
    {"st;lb", "Mass", "stones and pounds"},
    {"h;min", "Time", "hours and minutes"},
    {"h;min;s", "Time", "hours, minutes and seconds"},
    {"d;h", "Time", "days and hours"},
    {"deg;arcmin;arcsec", "Angle", "degrees, minutes and seconds of arc"},
};

}  // namespace

FindIndex::FindIndex(std::vector<std::string> categories, std::vector<UnitEntry> units, std::vector<std::string> terms)
    : categories_(std::move(categories)), units_(std::move(units)), terms_(std::move(terms)) {}

FindIndex FindIndex::Build(const Form2& form, const engine::UnitTable& table) {
    std::vector<std::string> categories = form.Combo5.items();

    std::vector<UnitEntry> units;
    std::set<std::pair<std::string, std::string>> seen;  // (upper-case unit, category)
    std::map<int, std::string> group_category;           // a table group -> the first category listing a name of it
    std::map<std::string, std::string> spelled;          // upper-case unit -> as the unit file first writes it
    const reference::UnitCatalog catalog = reference::UnitCatalog::Read(form.files(), form.data_folder());
    for (const reference::UnitRecord& r : catalog.records()) {
        const std::string key = engine::ToUpper(r.unit);
        spelled.try_emplace(key, r.unit);
        if (!seen.insert({key, r.category}).second) continue;
        units.push_back({r.unit, r.category});
        if (!r.listed) continue;
        // A name of several groups ("mil" in Angle is also a length) says nothing of any one.
        const auto places = table.places(key);
        if (places.size() == 1) group_category.try_emplace(places.front().first, r.category);
    }
    // Table names no unit text spells, in the category of their group.
    for (const auto& [group, category] : group_category) {
        for (int slot = 1; slot <= table.group_size(group); ++slot) {
            const std::string& name = table.name(group, slot);
            if (name.empty() || !seen.insert({name, category}).second) continue;
            units.push_back({as_written(name, spelled), category});
        }
    }

    // The currencies, by name and by ISO 4217 code, in the category that converts them.
    for (const reference::UnitCategory& c : catalog.categories(table)) {
        if (c.name != reference::kCurrencies) continue;
        for (const std::string& name : c.units) {
            if (seen.insert({name, c.name}).second) units.push_back({engine::ToLower(name), c.name});
            if (const auto code = engine::CurrencyCodeOf(name);
                code && seen.insert({std::string(*code), c.name}).second)
                units.push_back({std::string(*code), c.name});
        }
    }
    for (const UnitListEntry& l : kUnitLists)
        if (std::find(categories.begin(), categories.end(), l.category) != categories.end())
            units.push_back({l.list, l.category, l.words});

    std::vector<std::string> terms;
    for (std::string_view t : dictionary::DictionaryTerms()) terms.emplace_back(t);
    return FindIndex(std::move(categories), std::move(units), std::move(terms));
}

std::vector<FindGroup> FindIndex::Search(std::string_view query, FindKind first) const {
    const std::string q = engine::ToLower(engine::Trimmed(query));
    std::vector<FindGroup> groups;
    if (q.empty()) return groups;

    FindGroup categories{FindKind::Category, {}};
    for (const std::string& c : categories_)
        if (auto r = rank_of(c, q)) categories.hits.push_back({FindKind::Category, *r, c, {}});
    FindGroup units{FindKind::Unit, {}};
    for (const UnitEntry& u : units_) {
        std::optional<MatchRank> r = rank_of(u.unit, q);
        if (!r && !u.words.empty()) r = rank_of(u.words, q);
        if (r) units.hits.push_back({FindKind::Unit, *r, u.unit, u.category});
    }
    FindGroup terms{FindKind::Term, {}};
    for (const std::string& t : terms_)
        if (auto r = rank_of(t, q)) terms.hits.push_back({FindKind::Term, *r, t, {}});

    for (FindGroup* g : {&categories, &units, &terms}) {
        rank_hits(g->hits);
        if (!g->hits.empty()) groups.push_back(std::move(*g));
    }
    // The kind asked for leads, unless only another kind holds the very text typed: "pa"
    // finds the unit Pa before the category "Electric capacitance".
    std::stable_partition(groups.begin(), groups.end(), [first](const FindGroup& g) { return g.kind == first; });
    const auto exact = [](const FindGroup& g) { return g.hits.front().rank == MatchRank::Exact; };
    if (!groups.empty() && !exact(groups.front())) std::stable_partition(groups.begin(), groups.end(), exact);
    return groups;
}

std::string_view FindGroupTitle(FindKind kind) {
    switch (kind) {
        case FindKind::Category: return "Categories";
        case FindKind::Unit: return "Units";
        case FindKind::Term: return "Dictionary terms";
    }
    return {};
}

bool OpenFindHit(Form2& f, const FindHit& hit) {
    switch (hit.kind) {
        case FindKind::Category:
            if (!f.converter_mode()) f.Option1[0].set_value(true);
            return select_in_side_list(f, hit.text);
        case FindKind::Unit: {
            if (!f.converter_mode()) f.Option1[0].set_value(true);
            const bool picked_before = f.Combo5.text() == hit.category;
            if (!picked_before && !select_in_side_list(f, hit.category)) return false;
            const bool to_box = picked_before || hit.text.find(';') != std::string::npos;
            if (f.compact_layout())
                (to_box ? f.Combo8 : f.Combo7).set_text(hit.text);
            else
                (to_box ? f.Text4 : f.Text2).set_text(hit.text);
            f.Command1.press();
            return true;
        }
        case FindKind::Term:
            // A definition runs to several lines: the normal layout's result box shows them.
            if (f.compact_layout()) f.Command2.press();
            if (!f.dictionary_mode()) f.Option1[1].set_value(true);
            return select_in_side_list(f, hit.text);
    }
    return false;
}

}  // namespace velmora::window
