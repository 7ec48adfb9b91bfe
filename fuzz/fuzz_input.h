// Splitting a fuzz input into the texts a target needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::fuzz {

// The input cut at line feeds into exactly `count` texts: missing ones are empty and
// the last keeps any further line feeds, so every byte sequence is a valid input.
inline std::vector<std::string> split_fields(const std::uint8_t* data, std::size_t size, std::size_t count) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    fields.reserve(count);
    while (fields.size() + 1 < count) {
        const std::size_t cut = rest.find('\n');
        if (cut == std::string_view::npos) break;
        fields.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    fields.emplace_back(rest);
    fields.resize(count);
    return fields;
}

// The texts of a conversion: value, from-unit, to-unit and category, one per line.
struct ConversionTexts {
    std::string value;
    std::string from;
    std::string to;
    std::string category;
};

inline ConversionTexts conversion_texts(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> f = split_fields(data, size, 4);
    return {std::move(f[0]), std::move(f[1]), std::move(f[2]), std::move(f[3])};
}

inline std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken property is a finding: abort so that libFuzzer (or the replay) keeps the input.
inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace velmora::fuzz
