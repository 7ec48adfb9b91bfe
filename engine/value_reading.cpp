/*
 * Gives people the note for a value text's reading and writes a double with up to 15 significant
 * digits.
 */
#include "engine/value_reading.h"

#include <algorithm>
#include <charconv>

#include "engine/number_text.h"
#include "engine/value_text.h"

namespace velmora::engine {
std::string PartialReadingNote(std::string_view text) { return ValueNote(ReadValueText(text, {})); }

std::string PlainNumber(double x) {
    char buf[64];
    // General form with precision 15 gives printf %.15g output, so 0.001 prints as "0.001" and
    // 1e20 as "1e+20".
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    return std::string(buf, r.ptr);
}

}  // namespace velmora::engine
