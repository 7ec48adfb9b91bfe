// The built-in definition table: 287 entries, each with its keys, match rule and text.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace velmora::dictionary {

// How a term is compared with an entry's keys.
enum class MatchRule {
    upper_case,  // the term, upper-cased, equals a key
    exact,       // the term as typed equals the key: symbols whose meaning changes with case
};

// The one to four keys of an entry.
class KeyList {
public:
    template <typename... Keys>
    requires(sizeof...(Keys) >= 1 && sizeof...(Keys) <= 4) constexpr KeyList(const Keys&... keys)
        : keys_{std::string_view(keys)...}, count_(sizeof...(Keys)) {}

    constexpr std::span<const std::string_view> all() const { return {keys_.data(), count_}; }

private:
    std::array<std::string_view, 4> keys_{};
    std::size_t count_;
};

struct Definition {
    KeyList keys;
    MatchRule rule;
    std::string_view text;  // printable ASCII; lines separated by CR LF
};

// Every entry in table order: units and constants placed first, the SI prefix words, units,
// dimensionless numbers, physical constants, shared symbols, further units, the prefix table.
std::span<const Definition> definition_table();

}  // namespace velmora::dictionary
