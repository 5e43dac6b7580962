#include <benchmark/benchmark.h>

#include "data/tables/CodeTables.h"

namespace {

/// From the files to all 23 parsed tables; start-up allows this 50 ms.
void LoadAllTables(benchmark::State& state) {
    for (auto round : state) {
        CodeTables tables;
        tables.LoadAllTextAssets();
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
