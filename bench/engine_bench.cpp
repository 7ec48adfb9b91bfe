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

void BM_CorrosionRate(benchmark::State& state) {
    UnitTable table;
    FixedContext ctx("Corrosion rate");
    Converter conv(table, ctx);
    for (auto _ : state) benchmark::DoNotOptimize(conv.GetResult("1", "milli_g/deci_m^2-day", "mil/year"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CorrosionRate);

void BM_Temperature(benchmark::State& state) {
    UnitTable table;
    FixedContext ctx("Temperature");
    Converter conv(table, ctx);
    for (auto _ : state) benchmark::DoNotOptimize(conv.GetResult("98.6", "F", "C"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Temperature);

void BM_NumberFormat(benchmark::State& state) {
    UnitTable table;
    FixedContext ctx("Number formats");
    ctx.set_texts("1994", "Decimal", "Hexadecimal");
    Converter conv(table, ctx);
    for (auto _ : state) benchmark::DoNotOptimize(conv.GetResult("1994", "Decimal", "Hexadecimal"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberFormat);

}  // namespace

BENCHMARK_MAIN();
