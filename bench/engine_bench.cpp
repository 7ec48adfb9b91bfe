// Conversion speed: run build/bin/engine_bench.
#include <benchmark/benchmark.h>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/unit_table.h"

namespace {

using velmora::engine::Converter;
using velmora::engine::FixedContext;
using velmora::engine::UnitTable;

void BM_DensityThousand(benchmark::State& state) {
    UnitTable table;
    FixedContext ctx("Density");
    Converter conv(table, ctx);
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(conv.GetResult("1000", "kg/m^3", "lb/ft^3"));
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DensityThousand);

// One conversion repeated; the category decides the engine's path.
void convert_one(benchmark::State& state, const char* category, const char* value, const char* from, const char* to) {
    UnitTable table;
    FixedContext ctx(category);
    ctx.set_texts(value, from, to);
    Converter conv(table, ctx);
    for (auto _ : state) benchmark::DoNotOptimize(conv.GetResult(value, from, to));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(convert_one, CorrosionRate, "Corrosion rate", "1", "milli_g/deci_m^2-day", "mil/year");
BENCHMARK_CAPTURE(convert_one, Temperature, "Temperature", "98.6", "F", "C");
BENCHMARK_CAPTURE(convert_one, ScaleApi, "Density", "35", "API", "kg/m^3");
BENCHMARK_CAPTURE(convert_one, ScaleAwg, "Length", "4/0", "AWG", "mm^2");
BENCHMARK_CAPTURE(convert_one, ScaleStandardFlow, "Flowrate", "500", "SCFM", "Nm^3/h");
BENCHMARK_CAPTURE(convert_one, NumberFormat, "Number formats", "1994", "Decimal", "Hexadecimal");

// A conversion the walk cannot make, reached by dimension as convert and batch reach it.
void by_dimension(benchmark::State& state, const char* value, const char* from, const char* to) {
    UnitTable table;
    FixedContext ctx("");
    Converter conv(table, ctx);
    conv.set_by_dimension(true);
    for (auto _ : state) benchmark::DoNotOptimize(conv.GetResult(value, from, to));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(by_dimension, MphToKmh, "60", "mph", "km/h");
BENCHMARK_CAPTURE(by_dimension, CfmToLitresPerSecond, "1", "cubic feet per minute", "L/s");
BENCHMARK_CAPTURE(by_dimension, Refused, "1", "kg", "L");

// Arithmetic in the value: on numbers, which keep the from-unit, and on two quantities,
// which carry their own units (the walk reads them in coherent SI).
BENCHMARK_CAPTURE(by_dimension, ArithmeticQuantitiesQuotient, "5 kg / 2 L", "", "kg/m^3");

}  // namespace

BENCHMARK_MAIN();
