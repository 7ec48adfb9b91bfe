// Texts packed at compile time into one character array with their offsets.
//
// A table of string_views holds a pointer per text, and in a position-independent program
// every such pointer is relocated, and its page copied, at every start, whether or not the
// table is ever read. Packed, a table holds no pointer: it stays in the read-only file image
// until a lookup reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace velmora::engine {

template <std::size_t Chars, std::size_t Count>
class PackedStrings {
public:
    constexpr explicit PackedStrings(std::span<const std::string_view> texts) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < Count; ++i) {
            starts_[i] = static_cast<std::uint32_t>(at);
            for (const char c : texts[i]) chars_[at++] = c;
        }
        starts_[Count] = static_cast<std::uint32_t>(at);
    }

    static constexpr std::size_t size() { return Count; }
    constexpr std::string_view operator[](std::size_t i) const {
        return {chars_.data() + starts_[i], starts_[i + 1] - starts_[i]};
    }

private:
    // One more than needed, so that a table of empty texts still has an array to point into.
    std::array<char, Chars + 1> chars_{};
    std::array<std::uint32_t, Count + 1> starts_{};
};

// The characters of all the texts together: the first argument of PackedStrings.
constexpr std::size_t TotalLength(std::span<const std::string_view> texts) {
    std::size_t n = 0;
    for (const std::string_view t : texts) n += t.size();
    return n;
}

}  // namespace velmora::engine
