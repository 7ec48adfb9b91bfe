#include "engine/value_reading.h"

#include <algorithm>
#include <charconv>

#include "engine/number_text.h"

namespace velmora::engine {
namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string PartialReadingNote(std::string_view text) {
    if (trim(text).empty() || StrictValue(text)) return {};
    // The longest start that is a number on its own is what the leading-number rule read.
    std::size_t used = 0;
    for (std::size_t n = std::min<std::size_t>(text.size(), 100); n > 0 && used == 0; --n)
        if (StrictValue(text.substr(0, n))) used = n;
    if (used == 0) return "No number at the start: read as 0";
    const std::string_view rest = trim(text.substr(used));
    return "Read as " + PlainNumber(LeadingNumber(text)) + " (\"" + std::string(rest) + "\" ignored)";
}

std::string PlainNumber(double x) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

}  // namespace velmora::engine
