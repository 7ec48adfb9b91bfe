// The written-value reader on arbitrary text: fractions, mixed numbers, powers of ten,
// values with their units. Input: the first byte picks the decimal comma, the rest is
// the value text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/value_text.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    engine::NumberOptions options;
    options.decimal_comma = (data[0] & 1U) != 0;
    const std::string_view text = fuzz::as_text(data + 1, size - 1);

    const engine::ValueReading reading = engine::ReadValueText(text, options);
    // The same text reads the same way every time.
    const engine::ValueReading again = engine::ReadValueText(text, options);
    fuzz::require(engine::ValueNote(reading) == engine::ValueNote(again));
    // A note never grows past its text by more than a fixed wording: no echo without bound.
    fuzz::require(engine::ValueNote(reading).size() <= 4 * text.size() + 400);
    // The quick reading, when it reads a value, reads a number.
    if (const auto plain = engine::PlainValue(text, options)) fuzz::require(!std::isnan(*plain));
    return 0;
}
