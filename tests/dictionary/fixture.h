// Reading the fixture files of tests/data/dictionary.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/definition_table.h"

namespace velmora::dictionary::testing {

enum class Comments { Skip, Keep };

// The file's lines without their line ends; "#" lines are skipped unless asked for. An
// unreadable file gives no lines, which every caller's size check reports.
inline std::vector<std::string> fixture_lines(std::string_view name, Comments comments = Comments::Skip) {
    std::ifstream in(std::string(VELMORA_TEST_DATA_DIR) + "/dictionary/" + std::string(name), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (comments == Comments::Skip && line.starts_with('#')) continue;
        lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + separator.size();
    }
}

inline std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

inline std::string ascii_upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

// The entry holding the key, found by walking the table; nullptr when no entry has it.
inline const Definition* entry_with_key(std::string_view key) {
    for (const Definition& entry : definition_table()) {
        for (std::string_view k : entry.keys.all()) {
            if (k == key) return &entry;
        }
    }
    return nullptr;
}

}  // namespace velmora::dictionary::testing
