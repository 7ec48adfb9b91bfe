// GetResult and the bridges over it on arbitrary value, unit and category texts.
// Input: value, from-unit, to-unit and category, one per line.
#include <cstddef>
#include <cstdint>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/dimensional.h"
#include "engine/grammar.h"
#include "engine/temperature.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/result_text.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::UnitTable table;
    const auto [value, from, to, category] = fuzz::conversion_texts(data, size);

    engine::FixedContext context(category);
    context.set_texts(value, from, to);
    engine::Converter converter(table, context);

    const std::string direct = converter.GetResult(value, from, to);
    const engine::ConversionResult checked = converter.Convert(value, from, to);
    // Number formats write digits, in their category and wherever two are named.
    if (category == "Number formats" || checked.road == engine::Road::Radix) {
        fuzz::require(fuzz::is_digit_text(direct));
        return 0;
    }
    fuzz::require(fuzz::is_number_text(direct));
    // Only a temperature writes a non-zero text without a result (the empty
    // value from C to F is " 32"); anything else that failed writes " 0".
    fuzz::require(checked.text == direct);
    // The second time the pair answers from its plan, if it has one: the same text.
    engine::Converter whole(table, context);
    whole.set_plans(false);
    fuzz::require(whole.GetResult(value, from, to) == direct);
    const bool scales = engine::ScaleLetter(engine::ToUpper(from)) && engine::ScaleLetter(engine::ToUpper(to));
    if (!checked.ok && !scales) fuzz::require(direct == " 0");
    // A number and the text of that number convert alike (a power of ten written
    // after the number, 2.5x10^5, is part of it). A text the reader refuses ("-41/0") or
    // computes ("150*1.5") is no number's text: its leading number is not what it says; a
    // number written as people write it ("150¼", "1,000") is the number the reader reads.
    const engine::ValueReading read = converter.ReadValue(value, from);
    const bool written =
        read.kind == engine::ValueReading::Kind::Number || read.kind == engine::ValueReading::Kind::Partial;
    const double number = written ? read.number : engine::WithPowerOfTen(engine::Value(value)).number();
    // A value written with its units ("1m", "5 ft 3 in", "60 mph * 2 h") converts from them:
    // its number alone is another request. A text without a number is no number's text (a
    // scale refuses it where 0 has a reading).
    const bool own_units =
        read.kind == engine::ValueReading::Kind::WithUnits || read.kind == engine::ValueReading::Kind::Quantity;
    const bool no_number = read.kind == engine::ValueReading::Kind::NoNumber;
    if (read.kind != engine::ValueReading::Kind::Refused && !read.computed && !own_units && !no_number)
        fuzz::require(converter.GetResult(number, from, to) == direct);

    // Going on by dimension keeps every result of the walk and turns failures into
    // results or leaves them " 0".
    engine::Converter reaching(table, context);
    reaching.set_by_dimension(true);
    const engine::ConversionResult reached = reaching.Convert(value, from, to);
    fuzz::require(fuzz::is_number_text(reached.text));
    if (checked.ok) fuzz::require(reached.text == checked.text);
    if (!reached.ok && !scales) fuzz::require(reached.text == " 0");
    // Undescribed: the nearest-name search has a target of its own (notation).
    const engine::DimensionalReading reading = engine::ReadConversion(table, from, to, false);
    fuzz::require(reading.ok || !reading.reason.empty());

    fuzz::require(fuzz::is_number_text(converter.getM3PerS(value, from)));
    fuzz::require(fuzz::is_number_text(converter.getmuKgMS(value, from)));
    fuzz::require(fuzz::is_number_text(converter.GetResult2(value, from, "stoke", 1, "cm^2/s", to, "^")));
    fuzz::require(
        fuzz::is_number_text(converter.GetResult2(value, from, "SPEED_OF_LIGHT", 299000000.0, "m/s", to, "/")));
    (void)converter.ResolvePair(from, to);
    return 0;
}
