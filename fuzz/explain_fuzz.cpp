// The explanation of a conversion on arbitrary unit and category texts.
// Input: from-unit, to-unit and category, one per line.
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
    const auto f = fuzz::split_fields(data, size, 3);
    const std::string& from = f[0];
    const std::string& to = f[1];
    const std::string& category = f[2];

    const engine::Explanation e = engine::ExplainConversion(table, category, from, to);
    const std::vector<std::string> lines = engine::ExplanationLines(table, e);
    fuzz::require(lines.size() == e.pairs.size() + e.notes.size() + e.failures.size());
    for (const std::string& line : lines) fuzz::require(!line.empty());

    // The explanation is of the value typed as "1", and says it fails exactly when that
    // conversion does. The text, not the number 1: a gauge written in the unit ("SWG1") is
    // refused beside a typed value as "given twice", and taken alone beside a number.
    engine::FixedContext context(category);
    context.set_texts("1", from, to);
    engine::Converter converter(table, context);
    const engine::ConversionResult r = converter.Convert("1", from, to);
    fuzz::require(e.ok == r.ok);
    fuzz::require(e.gives_failure() == !r.ok);
    return 0;
}
