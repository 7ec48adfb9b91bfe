#include "dictionary/lookup.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>

#include "dictionary/definition_table.h"
#include "engine/ascii_case.h"

namespace velmora::dictionary {
namespace {

// Key -> position in the table, one map per match rule. Built in table order, so a key
// given twice keeps its last entry, as a full scan of the table would.
struct KeyIndex {
    std::unordered_map<std::string_view, std::size_t> upper_case;
    std::unordered_map<std::string_view, std::size_t> exact;
    std::size_t longest_key = 0;
};

const KeyIndex& key_index() {
    static const KeyIndex index = [] {
        KeyIndex built;
        const auto table = definition_table();
        for (std::size_t i = 0; i < table.size(); ++i) {
            auto& map = table[i].rule == MatchRule::exact ? built.exact : built.upper_case;
            for (std::string_view key : table[i].keys.all()) {
                map.insert_or_assign(key, i);
                built.longest_key = std::max(built.longest_key, key.size());
            }
        }
        return built;
    }();
    return index;
}

}  // namespace

std::optional<std::string_view> FindDefinition(std::string_view term) {
    const KeyIndex& index = key_index();
    if (term.size() > index.longest_key) return std::nullopt;

    const std::size_t none = static_cast<std::size_t>(-1);
    std::size_t found = none;
    // Only a..z change: keys are ASCII, and other bytes stay as typed so they never match.
    if (auto it = index.upper_case.find(engine::ToUpper(term)); it != index.upper_case.end()) {
        found = it->second;
    }
    if (auto it = index.exact.find(term); it != index.exact.end() && (found == none || it->second > found)) {
        found = it->second;
    }
    if (found == none) return std::nullopt;
    return definition_table()[found].text;
}

}  // namespace velmora::dictionary
