// Readings worked out from a text and a unit table alone, kept for that table's revision:
// the same few expressions come back on every line of a batch and on every keystroke.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/unit_table.h"

namespace velmora::engine {

template <class Reading>
class KeptReadings {
public:
    // At most `most` readings are kept; past that the memory starts afresh.
    explicit KeptReadings(std::size_t most) : most_(most) {}

    // The reading kept for `key` under this table's revision, or nullptr. A change of the
    // table forgets every reading.
    const Reading* find(const UnitTable& table, std::string_view key) {
        if (table_ != &table || revision_ != table.revision()) {
            readings_.clear();
            table_ = &table;
            revision_ = table.revision();
        }
        const auto it = readings_.find(key);
        return it == readings_.end() ? nullptr : &it->second;
    }

    // Keeps a reading made since find (a reading may use the table, never change it).
    void keep(std::string key, Reading reading) {
        if (readings_.size() >= most_) readings_.clear();
        readings_.insert_or_assign(std::move(key), std::move(reading));
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::size_t most_;
    const UnitTable* table_ = nullptr;
    std::uint64_t revision_ = 0;
    std::unordered_map<std::string, Reading, Hash, std::equal_to<>> readings_;
};

}  // namespace velmora::engine
