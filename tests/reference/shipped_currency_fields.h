// Reads the shipped rates file into its comma/line-end fields for the tests.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::reference::test_support {

// Splits text into fields at commas and line ends. A field in double quotes
// loses its quotes and keeps commas and blanks; others are trimmed of blanks.
// A blank line is one empty field, as it is to the program, where an empty
// name ends the rates list. Enough for the rates file's syntax.
inline std::vector<std::string> split_fields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const auto at_break = [&](std::size_t k) {
        return k >= text.size() || text[k] == ',' || text[k] == '\n' || text[k] == '\r';
    };
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::string field;
        if (i < text.size() && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            field = std::string(text.substr(i + 1, end - i - 1));
            i = end + 1;
            while (!at_break(i)) ++i;
        } else {
            const std::size_t start = i;
            while (!at_break(i)) ++i;
            field = std::string(text.substr(start, i - start));
            while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
        }
        fields.push_back(std::move(field));
        if (i < text.size() && text[i] == ',') ++i;
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] == '\n') ++i;
    }
    return fields;
}

inline std::optional<std::vector<std::string>> read_fields(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return split_fields(text.str());
}

// The whole field as a number, or nullopt.
inline std::optional<double> number_field(std::string_view field) {
    double value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

inline constexpr std::size_t kHeaderFields = 5;  // ignored by the loader; the caption follows

struct RatePair {
    std::string name;
    std::string rate;
};

// The pairs as the loader takes them: from field 7 on, up to the first empty
// name. What follows that point is put into `rest`.
inline std::vector<RatePair> rate_pairs(const std::vector<std::string>& fields, std::vector<std::string>& rest) {
    std::vector<RatePair> pairs;
    std::size_t i = kHeaderFields + 1;
    while (i < fields.size() && !fields[i].empty()) {
        pairs.push_back({fields[i], i + 1 < fields.size() ? fields[i + 1] : std::string()});
        i += 2;
    }
    i = std::min(i, fields.size());
    rest.assign(fields.begin() + static_cast<std::ptrdiff_t>(i), fields.end());
    return pairs;
}

inline std::string shipped_rates_path() { return std::string(VELMORA_SHIPPED_DATA_DIR) + "/Currency.txt"; }

}  // namespace velmora::reference::test_support
