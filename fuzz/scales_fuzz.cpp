// The scales (wire gauges, decibels, hydrometer scales, gauge pressures) on arbitrary
// texts. Input: value, from, to and the atmosphere text, one per line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/scales.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::UnitTable table;
    const std::vector<std::string> f = fuzz::split_fields(data, size, 4);
    const std::string &value = f[0], &from = f[1], &to = f[2], &atmosphere = f[3];

    engine::FixedContext context;
    engine::Converter converter(table, context);
    engine::ScaleSettings settings;
    if (const auto pa = engine::ReadAtmosphere(converter, atmosphere)) {
        fuzz::require(std::isfinite(*pa) && *pa > 0);
        settings.atmosphere = *pa;
    }
    if (const auto gas = engine::ReadGas(atmosphere)) {
        fuzz::require(gas->molar_mass > 0);
        settings.gas_molar_mass = gas->molar_mass;
        settings.gas = gas->name;
    }
    const std::optional<double> number = engine::StrictValue(value);
    const auto scale = engine::ConvertScale(converter, value, number, from, to, settings);
    if (scale) {
        // A result is a number; a refusal says why.
        if (scale->ok) fuzz::require(!std::isnan(scale->value));
        if (!scale->ok) fuzz::require(!scale->note.empty());
    }
    // Naming a scale is a property of the text alone.
    (void)engine::NamesScale(from);
    return 0;
}
