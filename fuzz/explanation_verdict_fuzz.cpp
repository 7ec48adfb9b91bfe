// A conversion and its explanation on arbitrary texts: the explanation gives a
// reason exactly when the conversion has no result, both ways round.
// Input: value, from-unit, to-unit and category, one per line.
#include <cstddef>
#include <cstdint>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::UnitTable table;
    const auto [value, from, to, category] = fuzz::conversion_texts(data, size);

    engine::FixedContext context(category);
    context.set_texts(value, from, to);
    engine::Converter converter(table, context);
    const engine::ConversionResult plain = converter.Convert(value, from, to);
    engine::Explanation e;
    const engine::ConversionResult traced = converter.Convert(value, from, to, &e);

    // Recording the steps changes nothing about the result.
    fuzz::require(traced.text == plain.text && traced.ok == plain.ok);
    // A failure always has its reason written down, and a result never has one.
    fuzz::require(e.ok == plain.ok);
    fuzz::require(e.gives_failure() == !plain.ok);
    fuzz::require(engine::ExplainConversion(table, category, value, from, to).ok == plain.ok);

    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    fuzz::require(lines.size() == e.pairs.size() + e.notes.size() + e.failures.size());
    for (const std::string& line : lines) fuzz::require(!line.empty());
    return 0;
}
