// The eight groups of the definition table, each defined in its own source file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/definition_table.h"
#include "engine/packed_strings.h"

namespace velmora::dictionary::detail {

inline constexpr MatchRule kUpper = MatchRule::upper_case;
inline constexpr MatchRule kExact = MatchRule::exact;

// A group of definitions written as a table and kept packed (engine/packed_strings.h): each
// entry's four key places and its text, and its key count and rule.
template <std::size_t Chars, std::size_t Count>
class PackedDefinitions {
public:
    constexpr explicit PackedDefinitions(std::span<const Definition> group) : texts_(texts_of(group)) {
        for (std::size_t i = 0; i < Count; ++i) {
            key_counts_[i] = static_cast<std::uint8_t>(group[i].keys.all().size());
            rules_[i] = group[i].rule;
        }
    }

    void append_to(std::vector<Definition>& out) const {
        for (std::size_t i = 0; i < Count; ++i) {
            const auto key = [&](std::size_t k) { return texts_[i * kTexts + k]; };
            const KeyList keys = key_counts_[i] == 1   ? KeyList(key(0))
                                 : key_counts_[i] == 2 ? KeyList(key(0), key(1))
                                 : key_counts_[i] == 3 ? KeyList(key(0), key(1), key(2))
                                                       : KeyList(key(0), key(1), key(2), key(3));
            out.push_back({keys, rules_[i], key(kTexts - 1)});
        }
    }

private:
    static constexpr std::size_t kTexts = 5;  // four key places, then the text

    static constexpr std::array<std::string_view, kTexts * Count> texts_of(std::span<const Definition> group) {
        std::array<std::string_view, kTexts * Count> texts{};
        for (std::size_t i = 0; i < Count; ++i) {
            const auto keys = group[i].keys.all();
            for (std::size_t k = 0; k < keys.size(); ++k) texts[i * kTexts + k] = keys[k];
            texts[i * kTexts + kTexts - 1] = group[i].text;
        }
        return texts;
    }

    engine::PackedStrings<Chars, kTexts * Count> texts_;
    std::array<std::uint8_t, Count> key_counts_{};
    std::array<MatchRule, Count> rules_{};
};

// The characters of a group's keys and texts: the first argument of PackedDefinitions.
constexpr std::size_t TotalLength(std::span<const Definition> group) {
    std::size_t n = 0;
    for (const Definition& d : group) {
        for (const std::string_view key : d.keys.all()) n += key.size();
        n += d.text.size();
    }
    return n;
}

// Each appends its group to the table, in table order.
void units_placed_first(std::vector<Definition>& out);     // definitions_first.cpp
void prefix_words(std::vector<Definition>& out);           // definitions_first.cpp
void units(std::vector<Definition>& out);                  // definitions_units.cpp
void dimensionless_numbers(std::vector<Definition>& out);  // definitions_numbers.cpp
void physical_constants(std::vector<Definition>& out);     // definitions_numbers.cpp
void shared_symbols(std::vector<Definition>& out);         // definitions_symbols.cpp
void further_units(std::vector<Definition>& out);          // definitions_symbols.cpp
void prefix_table(std::vector<Definition>& out);           // definitions_symbols.cpp

}  // namespace velmora::dictionary::detail
