// The desktop search's answers without the bus: what each query costs the service itself.
#include <benchmark/benchmark.h>

#include "search/answers.h"

namespace {

// The function-local static reads the catalog and builds the Answerer once, on first use, and
// every Answer benchmark shares it, so their timings leave loading out.
const velmora::search::Answerer& answerer() {
    static const velmora::search::Answerer a(velmora::search::ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR));
    return a;
}

void Answer(benchmark::State& state, const char* query) {
    const auto& a = answerer();
    // DoNotOptimize keeps the answer in use, so the call cannot be dropped.
    for (auto _ : state) benchmark::DoNotOptimize(a.answer(query));
}

BENCHMARK_CAPTURE(Answer, conversion, "5 ft to m");
BENCHMARK_CAPTURE(Answer, by_dimension, "60 mph in km/h");
BENCHMARK_CAPTURE(Answer, value_with_units, "5 ft 3 in to cm");
BENCHMARK_CAPTURE(Answer, currency, "100 US Dollar Euro");
BENCHMARK_CAPTURE(Answer, targets, "150 psi");
BENCHMARK_CAPTURE(Answer, targets_unlisted_unit, "100 km/h");
BENCHMARK_CAPTURE(Answer, define, "define Reynolds number");
BENCHMARK_CAPTURE(Answer, define_forgiving, "define reynolds");
BENCHMARK_CAPTURE(Answer, bare_term, "Reynolds number");
BENCHMARK_CAPTURE(Answer, non_query, "firefox");
BENCHMARK_CAPTURE(Answer, no_conversion, "5 ft to kg");
BENCHMARK_CAPTURE(Answer, unit_alone_not_listed, "5 furlongs");

// Each iteration reads the catalog and builds an Answerer anew, which is the cost answerer() pays
// only once.
void Startup(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::search::Answerer(velmora::search::ReadUnitCatalog(VELMORA_SHIPPED_DATA_DIR)));
}
BENCHMARK(Startup);

}  // namespace

// BENCHMARK_MAIN defines main, which reads the benchmark library's command-line flags and runs
// every registered benchmark.
BENCHMARK_MAIN();
